// What --explain adds to each answer, and the count and the group it rests
// on, against the enumeration itself and a brute force over groups.
#include "dialogue/explain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dialogue/count_timetables.h"
#include "dialogue/crowded_group.h"
#include "dialogue/dialogue.h"
#include "dialogue/find_timetables.h"
#include "dialogue/place_fixed_lectures.h"
#include "test_support.h"

namespace {

// The answer of one turn to `line` after the prompt, with or without the
// explanation.
std::string answer(const std::string& file, const std::string& line, bool explain) {
  reset_tables();
  Input data(file);
  load_timetable(data);
  Input in(line + "\n");
  CapturedOutput out;
  std::int16_t choice_count = 0;
  LineEnd line_end = LineEnd::full_stop;
  AnswerOptions answering;
  answering.explain = explain;
  take_turn(in, choice_count, line_end, answering);
  return out.text().substr(std::string(prompt).size());
}

struct ExplainCase {
  const char* name;
  const char* file;
  const char* line;
  const char* explanation;  // what follows the plain answer
};

void PrintTo(const ExplainCase& c, std::ostream* os) { *os << c.name; }

class ExplainAnswer : public ::testing::TestWithParam<ExplainCase> {};

TEST_P(ExplainAnswer, FollowsThePlainAnswerUnchanged) {
  const ExplainCase& c = GetParam();
  EXPECT_EQ(answer(c.file, c.line, true), answer(c.file, c.line, false) + c.explanation);
}

const char* const week =
    "M 1 2 A3 A4. Maths\nP 5 A3 A4. Physics\nC 7 A3 A4. Chem\nH 1. History\n"
    "B A5.\nD A5.\nE A6 A8 A9.\nG A6 A8 A9.\nI A6 A8 A9.\nJ A6 A8 A9.\n"
    "F 1 2 3 4 5 6 7 8 9 A1.\nZ A0.\n.\n";
// Two groups of the same size, and a larger one that comes earlier by slot.
const char* const rivals = "R A4.\nS A4.\nT A3.\nU A3.\nV A1 A2.\nW A1 A2.\nY A1 A2.\n.\n";

const ExplainCase explain_cases[] = {
    {"three_keys_two_free_slots", week, "mpc.",
     "\nNo timetable: M, P and C need 3 slots for their alternatives, and only 3 and 4 are free.\n"
     "Leaving out one subject:\n  M: 2 possible timetables\n  P: 2 possible timetables\n"
     "  C: 2 possible timetables\n"},
    {"clash_with_its_leaving_out_list", week, "mh.",
     "Leaving out one subject:\n  M: 1 possible timetables\n  H: 2 possible timetables\n"},
    {"a_clash_names_no_group_though_one_would_be_crowded", week, "fh.",
     "Leaving out one subject:\n  F: 1 possible timetables\n  H: 0 possible timetables\n"},
    {"key_without_lectures", week, "mpx.", "\nX has no lectures in the timetable file.\n"},
    {"five_keys_without_lectures", week, "x?q1y.",
     "\nX, ?, Q, 1 and Y have no lectures in the timetable file.\n"},
    {"nothing_to_explain_still_ends_the_line", week, "mp.", "\n"},
    {"one_key_no_free_slot", week, "f.",
     "\nNo timetable: F needs 1 slot for its alternatives, and none is free.\n"},
    {"slot_zero_is_never_free", week, "zm.",
     "\nNo timetable: Z needs 1 slot for its alternatives, and none is free.\n"
     "Leaving out one subject:\n  Z: 2 possible timetables\n  M: 0 possible timetables\n"},
    {"two_keys_one_free_slot", week, "bd.",
     "\nNo timetable: B and D need 2 slots for their alternatives, and only 5 is free.\n"
     "Leaving out one subject:\n  B: 1 possible timetables\n  D: 1 possible timetables\n"},
    {"four_keys_three_free_slots", week, "egij.",
     "\nNo timetable: E, G, I and J need 4 slots for their alternatives, and only 6, 8 and 9 "
     "are free.\n"
     "Leaving out one subject:\n  E: 6 possible timetables\n  G: 6 possible timetables\n"
     "  I: 6 possible timetables\n  J: 6 possible timetables\n"},
    {"repeated_key_counts_as_often_as_typed", "A A3 A4.\n.\n", "aaa.",
     "\nNo timetable: A needs 3 slots for its alternatives, and only 3 and 4 are free.\n"},
    {"repeated_key_in_a_group_is_named_once", week, "bmb.",
     "\nNo timetable: B needs 2 slots for its alternatives, and only 5 is free.\n"
     "Leaving out one subject:\n  B: 2 possible timetables\n  M: 0 possible timetables\n"},
    {"keys_without_lectures_and_a_clash", week, "mhxqx.",
     "X and Q have no lectures in the timetable file.\n"
     "Leaving out one subject:\n  M: 1 possible timetables\n  H: 2 possible timetables\n"
     "  X: 0 possible timetables\n  Q: 0 possible timetables\n"},
    {"lower_slots_first_among_groups_of_a_size", rivals, "rstu.",
     "\nNo timetable: T and U need 2 slots for their alternatives, and only 3 is free.\n"
     "Leaving out one subject:\n  R: 0 possible timetables\n  S: 0 possible timetables\n"
     "  T: 0 possible timetables\n  U: 0 possible timetables\n"},
    {"fewest_choices_before_lower_slots", rivals, "vwyrs.",
     "\nNo timetable: R and S need 2 slots for their alternatives, and only 4 is free.\n"
     "Leaving out one subject:\n  V: 0 possible timetables\n  W: 0 possible timetables\n"
     "  Y: 0 possible timetables\n  R: 0 possible timetables\n  S: 0 possible timetables\n"},
    {"first_choices_in_typed_order_make_the_group", rivals, "ywvw.",
     "\nNo timetable: Y, W and V need 3 slots for their alternatives, and only 1 and 2 are "
     "free.\n"
     "Leaving out one subject:\n  Y: 0 possible timetables\n  W: 2 possible timetables\n"
     "  V: 0 possible timetables\n"},
    {"a_line_of_one_key_has_no_leaving_out_list", week, "mm.", ""},
    {"groups_that_share_their_lowest_slot_go_by_the_next",
     "U A3 A5.\nV A3 A5.\nW A3 A5.\nX A3 A4.\nY A3 A4.\nZ A3 A4.\n.\n", "uvwxyz.",
     "\nNo timetable: X, Y and Z need 3 slots for their alternatives, and only 3 and 4 are free.\n"
     "Leaving out one subject:\n  U: 0 possible timetables\n  V: 0 possible timetables\n"
     "  W: 0 possible timetables\n  X: 0 possible timetables\n  Y: 0 possible timetables\n"
     "  Z: 0 possible timetables\n"},
    {"a_group_holds_a_choice_that_lacks_one_of_its_slots", "A A1 A2.\nB A1 A2.\nC A2.\n.\n", "abc.",
     "\nNo timetable: A, B and C need 3 slots for their alternatives, and only 1 and 2 are free.\n"
     "Leaving out one subject:\n  A: 1 possible timetables\n  B: 1 possible timetables\n"
     "  C: 2 possible timetables\n"},
};

INSTANTIATE_TEST_SUITE_P(Lines, ExplainAnswer, ::testing::ValuesIn(explain_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExplainAnswer, AddsNothingToTheTooManyRefusal) {
  const std::string line(max_choices + 1, 'x');
  EXPECT_EQ(answer(week, line + ".", true), answer(week, line + ".", false));
}

// Nine subjects offered every slot, 98 choices of them: the slowest line
// that has no timetable. The group is its first ten choices.
TEST(ExplainAnswer, NamesTheFirstTenOfNinetyEightChoicesOverNineSlots) {
  std::string file, line;
  for (char key = 'A'; key <= 'I'; ++key) file += std::string(1, key) + " A1A2A3A4A5A6A7A8A9.\n";
  for (int i = 0; i < max_choices; ++i) line += static_cast<char>('A' + i % 9);
  std::string expected =
      "\nNo timetable: A, B, C, D, E, F, G, H and I need 10 slots for their alternatives, and only "
      "1, 2, 3, 4, 5, 6, 7, 8 and 9 are free.\nLeaving out one subject:\n";
  for (char key = 'A'; key <= 'I'; ++key)
    expected += "  " + std::string(1, key) + ": 0 possible timetables\n";
  EXPECT_EQ(answer(file + ".\n", line + ".", true),
            answer(file + ".\n", line + ".", false) + expected);
}

// The keys after the line (its full stop, or what a longer line left
// behind) are not part of it.
TEST(CountAndGroup, ReadOnlyTheKeysOfTheLine) {
  reset_tables();
  Input data(week);
  load_timetable(data);
  EXPECT_EQ(count_timetables("MH", 1), 2);  // H's fixed lecture clashes with M's
  EXPECT_EQ(count_timetables("BD", 1), 1);  // D needs B's one free slot
  CrowdedGroup group;
  EXPECT_FALSE(find_crowded_group("BF", 1, group));  // F's fixed lectures take B's slot
  EXPECT_FALSE(find_crowded_group("BD", 1, group));
}

// As many choices with alternatives as free slots still fit.
TEST(CountTimetables, FillsEveryFreeSlot) {
  reset_tables();
  Input data("K 1 2 3 4 6 7 8 9.\nL A5 A6.\nN 1 2 3 4 6 7 8.\nO A5 A9.\nQ A5 A9.\n.\n");
  load_timetable(data);
  EXPECT_EQ(count_timetables("KL", 2), 1);
  EXPECT_EQ(count_timetables("NOQ", 3), 2);
}

// ---- The count and the group, on generated files and lines.

struct Sets {
  unsigned fixed = 0, alternative = 0;  // slot j as bit j, slot 0 included
  bool has_alternatives() const { return alternative != 0; }
};

int size_of(unsigned mask) { return static_cast<int>(__builtin_popcount(mask)); }

// What the enumeration writes for the line `keys` with the timetable file
// loaded: its count, or 0 when their fixed lectures clash.
long enumerated(const std::string& keys) {
  // The choice list and slot table as read_choices leaves them.
  const auto choice_count = static_cast<std::int16_t>(keys.size());
  keys.copy(choices + 1, keys.size());
  choices[choice_count + 1] = '.';
  std::fill(slots + 1, slots + 1 + slot_count, blank);
  if (choice_count == 0) return 1;  // an empty line: the one empty timetable
  CapturedOutput out;
  std::int16_t fixed_ok = 0;
  place_fixed_lectures(choice_count, fixed_ok);
  if (fixed_ok == 0) return 0;
  long count = 0;
  find_timetables(1, choice_count, count);
  return count;
}

TEST(ExplainProperties, CountsMatchTheEnumerationAndTheGroupIsTheSmallest) {
  std::mt19937 random(20261222);
  const std::string known = "ABCDEF";
  int groups = 0;
  for (int round = 0; round < 1500; ++round) {
    std::vector<Sets> table(128);
    std::string file;
    for (char key : known) {
      Sets& sets = table[key];
      std::string line(1, key);
      for (int j = 0; j <= 9; ++j) {
        if (random() % 100 < 10) {
          sets.fixed |= 1u << j;
          line += ' ' + std::to_string(j);
        }
        if (random() % 100 < 22) {
          sets.alternative |= 1u << j;
          line += " A" + std::to_string(j);
        }
      }
      file += line + ".\n";
    }
    file += ".\n";
    std::string keys;
    const int length = 1 + static_cast<int>(random() % 7);
    for (int i = 0; i < length; ++i) keys += "ABCDEFAX"[random() % 8];
    const std::string where = file + keys;

    // The count of the line, and of the line without each of its keys.
    load_and_read(file, keys + ".\n");
    const long count = enumerated(keys);
    ASSERT_EQ(count_timetables(keys.data(), length), count) << where;
    for (char key : keys) {
      std::string rest = keys;
      rest.erase(std::remove(rest.begin(), rest.end(), key), rest.end());
      const long rest_count = enumerated(rest);
      ASSERT_EQ(count_timetables(rest.data(), static_cast<int>(rest.size())), rest_count)
          << where << " without " << key;
    }

    unsigned taken = 0;
    bool clash = false;
    for (char key : keys) {
      clash = clash || (table[key].fixed & taken & ~1u) != 0;
      taken |= table[key].fixed;
    }
    if (clash) continue;
    const unsigned free_slots = 0x3FEu & ~taken;
    std::vector<int> with_alternatives;  // positions in the line
    for (int i = 0; i < length; ++i)
      if (table[keys[i]].has_alternatives()) with_alternatives.push_back(i);
    auto free_of = [&](int i) { return table[keys[i]].alternative & free_slots; };

    // Brute force over every subset of the choices with alternatives: the
    // smallest crowded one, and the first slots such a subset shares.
    int smallest = 0;
    unsigned first_slots = 0;
    const int n = static_cast<int>(with_alternatives.size());
    for (unsigned subset = 1; subset < 1u << n; ++subset) {
      unsigned shared = 0;
      for (int b = 0; b < n; ++b)
        if ((subset >> b & 1u) != 0) shared |= free_of(with_alternatives[b]);
      const int size = size_of(subset);
      if (size_of(shared) >= size) continue;
      auto digits = [](unsigned mask) {
        std::string text;
        for (int j = 1; j <= 9; ++j)
          if ((mask >> j & 1u) != 0) text += static_cast<char>('0' + j);
        return text;
      };
      const bool better = smallest == 0 || size < smallest ||
                          (size == smallest && digits(shared) < digits(first_slots));
      if (better) {
        smallest = size;
        first_slots = shared;
      }
    }

    CrowdedGroup group;
    const bool found = find_crowded_group(keys.data(), length, group);
    ASSERT_EQ(found, count == 0) << where;
    if (!found) continue;
    ++groups;
    ASSERT_EQ(group.size, smallest) << where;
    ASSERT_EQ(group.slots, first_slots) << where;
    ASSERT_EQ(size_of(group.slots), group.size - 1) << where;
    // Its choices: the first ones, in typed order, whose free alternatives
    // all lie in its slots.
    std::vector<int> expected;
    for (int i : with_alternatives)
      if ((free_of(i) & ~group.slots) == 0 && static_cast<int>(expected.size()) < group.size)
        expected.push_back(i);
    ASSERT_EQ(std::vector<int>(group.positions, group.positions + group.size), expected) << where;
  }
  EXPECT_GT(groups, 100) << "the generated lines should often have no timetable";
}

}  // namespace
