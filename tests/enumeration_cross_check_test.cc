// The enumeration against an independent brute force, and on its largest case.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dialogue/find_timetables.h"
#include "dialogue/place_fixed_lectures.h"
#include "test_support.h"

namespace {

struct Sets {
  std::vector<int> fixed, alternative;
};

// Every combination of one alternative slot per choice that has alternatives,
// in lexicographic order, kept when all its slots are free and distinct.
// Returns false when the fixed lectures clash.
bool brute_force(const std::vector<Sets>& table, const std::string& keys, std::string& rows,
                 long& count) {
  std::string cells(10, ' ');
  for (char key : keys)
    for (int j : table[key].fixed) {
      if (j == 0) continue;
      if (cells[j] != ' ') return false;
      cells[j] = key;
    }
  std::vector<char> chosen;
  for (char key : keys)
    if (!table[key].alternative.empty()) chosen.push_back(key);
  std::vector<int> pick(chosen.size(), 1);
  for (;;) {
    std::string timetable = cells;
    bool fits = true;
    for (std::size_t i = 0; i < chosen.size() && fits; ++i) {
      const auto& alt = table[chosen[i]].alternative;
      fits = std::find(alt.begin(), alt.end(), pick[i]) != alt.end() && timetable[pick[i]] == ' ';
      timetable[pick[i]] = chosen[i];
    }
    if (fits) {
      rows += expected_row(timetable.substr(1));
      ++count;
    }
    // Next combination: the last choice's slot counts fastest.
    std::size_t i = chosen.size();
    while (i > 0 && pick[i - 1] == 9) pick[--i] = 1;
    if (i == 0) return true;
    ++pick[i - 1];
  }
}

TEST(EnumerationCrossCheck, MatchesBruteForceOnRandomTimetables) {
  std::mt19937 random(20261222);
  const std::string known = "ABCDEF";
  for (int round = 0; round < 400; ++round) {
    std::vector<Sets> table(128);
    std::string file;
    for (char key : known) {
      Sets& sets = table[key];
      std::string line(1, key);
      for (int j = 0; j <= 9; ++j) {
        if (random() % 100 < 12) {
          sets.fixed.push_back(j);
          line += ' ' + std::to_string(j);
        }
        if (random() % 100 < 35) {
          sets.alternative.push_back(j);
          line += " A" + std::to_string(j);
        }
      }
      file += line + ".\n";
    }
    file += ".\n";
    std::string keys;
    const int length = 1 + static_cast<int>(random() % 5);
    for (int i = 0; i < length; ++i) keys += "ABCDEFX"[random() % 7];

    std::string expected_rows;
    long expected_count = 0;
    const bool fits = brute_force(table, keys, expected_rows, expected_count);

    const std::int16_t choice_count = load_and_read(file, keys + ".\n");
    CapturedOutput out;
    std::int16_t fixed_ok = 0;
    place_fixed_lectures(choice_count, fixed_ok);
    ASSERT_EQ(fixed_ok == 1, fits) << file << keys;
    if (!fits) continue;
    const std::string fixed = slot_cells();
    const std::size_t before = out.text().size();
    long count = 0;
    find_timetables(1, choice_count, count);
    ASSERT_EQ(out.text().substr(before), expected_rows) << file << keys;
    ASSERT_EQ(count, expected_count) << file << keys;
    ASSERT_EQ(slot_cells(), fixed) << file << keys;
  }
}

// Nine subjects, each offered every slot: one timetable per order of the
// subjects over the slots, 9! in all.
const char* const nine_over_nine =
    "A A1A2A3A4A5A6A7A8A9.\nB A1A2A3A4A5A6A7A8A9.\nC A1A2A3A4A5A6A7A8A9.\n"
    "D A1A2A3A4A5A6A7A8A9.\nE A1A2A3A4A5A6A7A8A9.\nF A1A2A3A4A5A6A7A8A9.\n"
    "G A1A2A3A4A5A6A7A8A9.\nH A1A2A3A4A5A6A7A8A9.\nI A1A2A3A4A5A6A7A8A9.\n.\n";

// The rows are checked as they stream past, without keeping them.
TEST(EnumerationWorstCase, NineSubjectsOverNineSlotsGiveNineFactorialRows) {
  const std::int16_t choice_count = load_and_read(nine_over_nine, "ABCDEFGHI.\n");

  RowWatcher rows;
  long count = 0;
  find_timetables(1, choice_count, count);
  rows.finish();
  EXPECT_EQ(count, 362880);
  EXPECT_EQ(rows.rows(), 362880);
  EXPECT_EQ(rows.malformed(), 0);
  EXPECT_EQ(rows.first(), expected_row("ABCDEFGHI"));
  EXPECT_EQ(rows.last(), expected_row("IHGFEDCBA"));
  EXPECT_EQ(slot_cells(), std::string(9, ' '));
}

// The rows leave in buffer-sized writes, not a write or two for each batch:
// three such answers, 50 MB of rows, fit in fewer than 800 writes of the
// writer's buffer, and must not take more than a few thousand.
TEST(EnumerationWorstCase, RowsLeaveInFewLargeWrites) {
  const std::int16_t choice_count = load_and_read(nine_over_nine, "ABCDEFGHI.\n");
  RowWatcher rows;
  long count = 0;
  for (int answer = 0; answer < 3; ++answer) find_timetables(1, choice_count, count);
  rows.finish();
  EXPECT_EQ(rows.rows(), 3 * 362880);
  EXPECT_LE(rows.writes(), 2000);
}

}  // namespace
