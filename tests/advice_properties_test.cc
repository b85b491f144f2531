// The advice against the enumeration itself, on generated files, lines and
// kept-free slots: every count it writes, which keys it offers, which slots
// it names, and the group it rests on, found again by brute force.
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

struct Sets {
  unsigned fixed = 0, alternative = 0;  // slot j as bit j, slot 0 included
  bool has_alternatives() const { return alternative != 0; }
};

int size_of(unsigned mask) { return static_cast<int>(__builtin_popcount(mask)); }

// What the enumeration writes for the line `keys` with the timetable file
// loaded and the slots `kept_free` kept free: its count, or 0 when the fixed
// lectures clash.
long enumerated(const std::string& keys, unsigned kept_free) {
  // The choice list and slot table as read_choices leaves them.
  const auto choice_count = static_cast<std::int16_t>(keys.size());
  keys.copy(choices + 1, keys.size());
  choices[choice_count + 1] = '.';
  for (int j = 1; j <= slot_count; ++j) slots[j] = (kept_free >> j & 1u) != 0 ? '-' : blank;
  CapturedOutput out;
  std::int16_t fixed_ok = 1;
  if (choice_count > 0) place_fixed_lectures(choice_count, fixed_ok);
  if (fixed_ok == 0) return 0;
  long count = 0;
  find_timetables(1, choice_count, count);
  return count;
}

// A random file of the subjects A to F, as their sets and as text.
struct GeneratedFile {
  std::vector<Sets> table = std::vector<Sets>(128);
  std::string text;
};

GeneratedFile generate_file(std::mt19937& random) {
  GeneratedFile file;
  for (char key : std::string("ABCDEF")) {
    Sets& sets = file.table[key];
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
    file.text += line + ".\n";
  }
  file.text += ".\n";
  return file;
}

// No slot kept free half the time, else one to three slots.
unsigned generate_kept_free(std::mt19937& random) {
  unsigned kept = 0;
  if (random() % 2 == 0) return kept;
  const int n = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < n; ++i) kept |= 1u << (1 + random() % 9);
  return kept;
}

std::string without(std::string keys, char a, char b) {
  keys.erase(std::remove_if(keys.begin(), keys.end(), [&](char c) { return c == a || c == b; }),
             keys.end());
  return keys;
}

TEST(AdviceProperties, CountsMatchTheEnumerationAndTheGroupIsTheSmallest) {
  std::mt19937 random(20261222);
  int groups = 0;
  for (int round = 0; round < 1500; ++round) {
    const GeneratedFile file = generate_file(random);
    const unsigned kept_free = generate_kept_free(random);
    std::string keys;
    const int length = 1 + static_cast<int>(random() % 7);
    for (int i = 0; i < length; ++i) keys += "ABCDEFAX"[random() % 8];
    const std::string where = file.text + keys + " kept free " + std::to_string(kept_free);

    // The count of the line, and of the line without each of its keys.
    load_and_read(file.text, keys + ".\n");
    const long count = enumerated(keys, kept_free);
    ASSERT_EQ(count_timetables(keys.data(), length, kept_free), count) << where;
    for (char key : keys) {
      const std::string rest = without(keys, key, key);
      ASSERT_EQ(count_timetables(rest.data(), static_cast<int>(rest.size()), kept_free),
                enumerated(rest, kept_free))
          << where << " without " << key;
    }

    unsigned taken = kept_free;
    bool clash = false;
    for (char key : keys) {
      clash = clash || (file.table[key].fixed & taken & ~1u) != 0;
      taken |= file.table[key].fixed;
    }
    if (clash) continue;
    const unsigned free_slots = 0x3FEu & ~taken;
    std::vector<int> with_alternatives;  // positions in the line
    for (int i = 0; i < length; ++i)
      if (file.table[keys[i]].has_alternatives()) with_alternatives.push_back(i);
    auto free_of = [&](int i) { return file.table[keys[i]].alternative & free_slots; };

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
    const bool found = find_crowded_group(keys.data(), length, kept_free, group);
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

// The advice of one turn, after the plain answer, as lines.
std::vector<std::string> advice_lines(const std::string& file, const std::string& keys,
                                      unsigned kept_free) {
  std::string texts[2];
  for (int explain = 0; explain < 2; ++explain) {
    load_and_read(file, "");
    Input in(keys + ".\n");
    CapturedOutput out;
    std::int16_t choice_count = 0;
    LineEnd line_end = LineEnd::full_stop;
    AnswerOptions answering;
    answering.explain = explain == 1;
    answering.kept_free = kept_free;
    take_turn(in, choice_count, line_end, answering);
    texts[explain] = out.text();
  }
  EXPECT_EQ(texts[1].compare(0, texts[0].size(), texts[0]), 0) << "the plain answer comes first";
  std::string advice = texts[1].substr(texts[0].size());
  if (!advice.empty() && advice[0] == '\n' && texts[0].back() != '\n') advice.erase(0, 1);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < advice.size();) {
    const std::size_t end = advice.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "every advice line has its line end";
    if (end == std::string::npos) break;
    lines.push_back(advice.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// "  K: N possible timetables" or "  K and L: N possible timetables": the
// keys and N, or N = -1 for any other line.
long count_line(const std::string& line, std::string& keys) {
  keys.clear();
  const std::string tail = " possible timetables";
  const std::size_t colon = line.find(": ");
  if (line.compare(0, 2, "  ") != 0 || colon == std::string::npos || line.size() < tail.size() ||
      line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
    return -1;
  const std::string names = line.substr(2, colon - 2);
  keys = names.size() == 1 ? names : names.substr(0, 1) + names.substr(names.size() - 1);
  return std::stol(line.substr(colon + 2));
}

TEST(AdviceProperties, EveryBlockAgreesWithTheEnumeration) {
  std::mt19937 random(20261225);
  int pairs_listed = 0, added = 0, slot_lines = 0;
  for (int round = 0; round < 1200; ++round) {
    const GeneratedFile file = generate_file(random);
    const unsigned kept_free = generate_kept_free(random);
    std::string keys;
    const int length = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < length; ++i) keys += "ABCDEFAX"[random() % 8];
    const std::string where = file.text + keys + " kept free " + std::to_string(kept_free);
    const std::vector<std::string> lines = advice_lines(file.text, keys, kept_free);
    load_and_read(file.text, "");

    // The slots the clash check finds: two fixed lectures, or one in a
    // kept-free slot.
    unsigned clash_slots = 0;
    for (int j = 1; j <= slot_count; ++j) {
      int holders = (kept_free >> j & 1u) != 0 ? 1 : 0;
      for (char key : keys) holders += (file.table[key].fixed >> j & 1u) != 0 ? 1 : 0;
      if (holders >= 2) clash_slots |= 1u << j;
    }
    unsigned named_slots = 0;
    bool one_helps = false;
    std::string block;
    std::string offered;
    for (const std::string& line : lines) {
      std::string names;
      const long count = count_line(line, names);
      if (count < 0) {
        const std::size_t slot_word = line.find("need slot ");
        const std::size_t slot_words = line.find("needs slot ");
        if (slot_word != std::string::npos || slot_words != std::string::npos) {
          const std::size_t at = slot_word != std::string::npos ? slot_word + 10 : slot_words + 11;
          named_slots |= 1u << (line[at] - '0');
          ++slot_lines;
        }
        if (line.back() == ':') block = line;
        if (line.compare(0, 6, "  and ") == 0) {
          ASSERT_EQ(block, "Leaving out two subjects:");
        }
        if (line == "Leaving out two subjects does not help either.") block = line;
        continue;
      }
      if (block == "Leaving out one subject:") {
        ASSERT_EQ(count, enumerated(without(keys, names[0], names[0]), kept_free)) << where;
        one_helps = one_helps || count > 0;
      } else if (block == "Leaving out two subjects:") {
        ASSERT_FALSE(one_helps) << where;
        ASSERT_GT(count, 0) << where;
        ASSERT_EQ(count, enumerated(without(keys, names[0], names[1]), kept_free)) << where;
        ++pairs_listed;
      } else {
        ASSERT_EQ(block, "Adding one subject:") << where;
        ASSERT_EQ(count, enumerated(keys + names, kept_free)) << where;
        offered += names;
      }
    }
    ASSERT_EQ(named_slots, clash_slots) << where;
    // Leaving out two comes after a leaving-out-one block with no timetable
    // in it, for three distinct keys or more, and only then.
    std::string distinct;
    for (char key : keys)
      if (distinct.find(key) == std::string::npos) distinct += key;
    const bool leaving_out_one =
        std::find(lines.begin(), lines.end(), "Leaving out one subject:") != lines.end();
    const bool two_block = block == "Leaving out two subjects:" ||
                           block == "Leaving out two subjects does not help either.";
    ASSERT_EQ(two_block, leaving_out_one && !one_helps && distinct.size() >= 3) << where;

    // After a line that fits, exactly the subjects that leave a timetable.
    if (enumerated(keys, kept_free) == 0) continue;
    std::string fitting;
    for (char key : std::string("ABCDEF"))
      if (keys.find(key) == std::string::npos &&
          ((file.table[key].fixed | file.table[key].alternative) & 0x3FEu) != 0 &&
          enumerated(keys + key, kept_free) > 0)
        fitting += key;
    ASSERT_EQ(offered, fitting) << where;
    added += static_cast<int>(offered.size());
  }
  EXPECT_GT(pairs_listed, 50);
  EXPECT_GT(added, 200);
  EXPECT_GT(slot_lines, 200);
}

}  // namespace
