// The desk's lines and decisions: the mistakes line and its shell quoting,
// the height of an answer, and which of -e and --plain decides.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogue/answer_size.h"
#include "dialogue/dialogue.h"
#include "dialogue/mistakes.h"
#include "dialogue/read_choices.h"
#include "dialogue/terminal_options.h"
#include "test_support.h"

namespace {

// What `write` writes to the program's output.
template <class Write>
std::string written(Write write) {
  CapturedOutput out;
  write();
  return out.text();
}

TEST(ShellWord, QuotedAsTheShellNeedsIt) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"data", "data"},
      {"week-2_b.txt", "week-2_b.txt"},
      {"/home/me/data", "/home/me/data"},
      {"my data", "'my data'"},
      {"it's", "'it'\\''s'"},
      {"''", "''\\'''\\'''"},
      {"a$b", "'a$b'"},
      {"\u00fcber", "'\u00fcber'"},
      {"-x", "./-x"},
      {"-x y", "'./-x y'"},
      {"AZaz09._/-", "AZaz09._/-"},
      {"Week", "Week"},
      {"a@", "'a@'"},
      {"a[", "'a['"},
      {"a`", "'a`'"},
      {"a{", "'a{'"},
      {"a:", "'a:'"},
      {"a\x1b[2J", "'a\\x1b[2J'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written([&c] { write_shell_word(c.name); }), c.shown) << c.name;
}

TEST(MistakesLine, CountedInTheSingularOrThePlural) {
  EXPECT_EQ(written([] { write_mistakes_line("data", 0); }), "");
  EXPECT_EQ(written([] { write_mistakes_line("data", 1); }),
            "data: 1 likely mistake; see timetable-check data\n");
  EXPECT_EQ(written([] { write_mistakes_line("my\x1b data", 3); }),
            "my\\x1b data: 3 likely mistakes; see timetable-check 'my\\x1b data'\n");
}

TEST(MistakesLine, CountsWhatTheCheckerWarns) {
  Input clean("M 1 2 A3 A4. Mathematics\n.\n");
  EXPECT_EQ(count_likely_mistakes(clean), 0);
  Input two("M 1 2 a3 A4. Mathematics\nC 7 a8 A9. Chemistry\n.\n");
  EXPECT_EQ(count_likely_mistakes(two), 2);
  // More than the checker keeps, one a line: those it counts but does not
  // keep count too.
  std::string many;
  for (int i = 0; i < 150; ++i) many += "C 7 a8. Chemistry\n";
  Input slips(many + ".\n");
  EXPECT_EQ(count_likely_mistakes(slips), 150);
}

// The rows of the answer to `line` with the timetable `file`.
long rows_of_answer(const std::string& file, const char* line, bool explain, int columns,
                    unsigned kept_free = 0) {
  reset_tables();
  Input data(file);
  load_timetable(data);
  Input in(line);
  std::int16_t count = 0;
  LineEnd end = LineEnd::full_stop;
  read_choices(in, count, end);
  AnswerOptions options;
  options.explain = explain;
  options.kept_free = kept_free;
  char before[sizeof slots];
  std::memcpy(before, slots, sizeof slots);
  CapturedOutput out;
  const long rows = answer_line_count(count, options, columns);
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(std::memcmp(before, slots, sizeof slots), 0);
  return rows;
}

TEST(AnswerRows, CountedBeforeTheAnswerIsWritten) {
  const std::string four = "A A1A2A3A4.\nB A1A2A3A4.\nC A1A2A3A4.\nD A1A2A3A4.\n.\n";
  // The leading line end, two headings, the fixed row, 24 rows, the count.
  EXPECT_EQ(rows_of_answer(four, "abcd.\n", false, 80), 29);
  EXPECT_EQ(rows_of_answer(four, "abcd.\n", false, 45), 29);
  // At 40 columns a row and the second heading take two rows each.
  EXPECT_EQ(rows_of_answer(four, "abcd.\n", false, 40), 55);
  // Slot 1 kept free leaves three slots for four choices: no timetable.
  EXPECT_EQ(rows_of_answer(four, "abcd.\n", false, 80, 1u << 1), 5);
  // A clash: its count of timetables is 0, however many the keys before or
  // after it would have.
  const std::string clash = "A 1 A2A3A4A5A6A7A8A9.\nB 1.\n.\n";
  EXPECT_EQ(rows_of_answer(clash, "ba.\n", false, 80), 2);
  EXPECT_EQ(rows_of_answer(clash, "ab.\n", false, 80), 2);
  // An answer of more than one buffer of output: 2,520 rows, 116 kB.
  const std::string five =
      "A A1A2A3A4A5A6A7.\nB A1A2A3A4A5A6A7.\nC A1A2A3A4A5A6A7.\n"
      "D A1A2A3A4A5A6A7.\nE A1A2A3A4A5A6A7.\n.\n";
  EXPECT_EQ(rows_of_answer(five, "abcde.\n", false, 80), 2525);
  // A clash: its line alone.
  EXPECT_EQ(rows_of_answer("M 1.\nH 1.\n.\n", "mh.\n", false, 80), 2);
  // The advice counts: a line for the clash's slot, one for keys without
  // lectures, and four for leaving out one subject.
  EXPECT_EQ(rows_of_answer("M 1.\nH 1.\n.\n", "mhz.\n", true, 80), 8);
}

}  // namespace
