// The pieces of the desk at a terminal: display widths, the names cut to
// their columns, the layout in columns, the summary, the mistakes line and
// its shell quoting, and the height of an answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/mistakes.h"
#include "dialogue/pager.h"
#include "dialogue/read_choices.h"
#include "dialogue/summary.h"
#include "dialogue/terminal_options.h"
#include "io/display_width.h"
#include "test_support.h"

namespace {

TEST(DisplayWidth, CodePointsAtTheEdgesOfTheirRanges) {
  struct Case {
    char32_t code_point;
    int columns;
  };
  const Case cases[] = {
      {'a', 1},     {0xE9, 1},    {0x2FF, 1},   {0x300, 0},    {0x36F, 0},   {0x370, 1},
      {0x200B, 0},  {0x200F, 0},  {0x2010, 1},  {0x10FF, 1},   {0x1100, 2},  {0x115F, 2},
      {0x1160, 1},  {0x2E7F, 1},  {0x2E80, 2},  {0x302A, 0},   {0x303E, 2},  {0x303F, 1},
      {0x3099, 0},  {0x4E00, 2},  {0x9FFF, 2},  {0xAC00, 2},   {0xD7A3, 2},  {0xD7A4, 1},
      {0xFE0F, 0},  {0xFF01, 2},  {0xFF60, 2},  {0xFF61, 1},   {0x1F600, 2}, {0x1F650, 1},
      {0x20000, 2}, {0x3FFFD, 2}, {0xE0100, 0}, {0x10FFFF, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(code_point_columns(c.code_point), c.columns) << std::hex << c.code_point;
}

TEST(DisplayWidth, TextOfEveryLength) {
  EXPECT_EQ(display_width(""), 0);
  EXPECT_EQ(display_width("Zoe\u0301"), 3);
  EXPECT_EQ(display_width("\u00dcbung"), 5);
  EXPECT_EQ(display_width("\u65e5\u672ca"), 5);
  EXPECT_EQ(display_width("\U0001F600!"), 3);
}

struct CutCase {
  const char* name;
  const char* text;
  const char* shown;
  int columns;
};

class CutName : public testing::TestWithParam<CutCase> {};

TEST_P(CutName, AtTwentyColumns) {
  char out[max_cut_name];
  std::size_t size = 0;
  int columns = -1;
  cut_name(GetParam().text, max_name_columns, out, size, columns);
  EXPECT_EQ(std::string(out, size), GetParam().shown);
  EXPECT_EQ(columns, GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CutName,
    testing::Values(
        CutCase{"short", "Mathematics", "Mathematics", 11},
        CutCase{"exactly_twenty", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst", 20},
        CutCase{"longer", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst", 20},
        CutCase{"multi_byte", "\u00dcbung \u00fcber \u00dcbungen und mehr",
                "\u00dcbung \u00fcber \u00dcbungen u", 20},
        CutCase{"wide", "\u65e5\u672c\u8a9e\u306e\u6642\u9593\u5272\u3068\u79d1\u76ee\u306e",
                "\u65e5\u672c\u8a9e\u306e\u6642\u9593\u5272\u3068\u79d1\u76ee", 20},
        CutCase{"wide_past_the_last_column", "abcdefghijklmnopqrs\u65e5", "abcdefghijklmnopqrs",
                19},
        CutCase{"control_byte", "Caf\x1b[31m", "Caf\\x1b[31m", 11},
        CutCase{"escape_past_the_last_column", "abcdefghijklmnopq\x1b", "abcdefghijklmnopq", 17},
        CutCase{"backslash", "a\\b", "a\\\\b", 4},
        CutCase{"combining_mark_at_the_edge", "abcdefghijklmnopqrst\u0301x",
                "abcdefghijklmnopqrst\u0301", 20},
        CutCase{"broken_utf8", "a\xc3", "a\\xc3", 5}, CutCase{"empty", "", "", 0}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(LayoutRows, AsFewRowsAsFitTheWindow) {
  const int week[] = {5, 7, 22, 9, 13, 9};  // 75 columns in one row
  EXPECT_EQ(layout_rows(week, 6, 80), 1);
  EXPECT_EQ(layout_rows(week, 6, 75), 1);
  EXPECT_EQ(layout_rows(week, 6, 74), 2);  // 7 + 22 + 13 and two gaps: 46
  EXPECT_EQ(layout_rows(week, 6, 46), 2);
  EXPECT_EQ(layout_rows(week, 6, 45), 3);  // 22 + 13 and a gap: 37
  EXPECT_EQ(layout_rows(week, 6, 37), 3);
  EXPECT_EQ(layout_rows(week, 6, 36), 5);  // 22 + 9 and a gap: 33
  EXPECT_EQ(layout_rows(week, 6, 32), 6);  // one column
  EXPECT_EQ(layout_rows(week, 6, 10), 6);  // one column, wider than the window
  EXPECT_EQ(layout_rows(week, 1, 3), 1);
  const int seven[] = {1, 1, 1, 1, 1, 1, 1};
  // Four rows take two columns; three rows would take three: 1+2+1+2+1.
  EXPECT_EQ(layout_rows(seven, 7, 4), 4);
  EXPECT_EQ(layout_rows(seven, 7, 7), 3);
}

// The summary of `file`, named `name`, at `columns`.
std::string summary(const std::string& file, const char* name, int columns) {
  reset_tables();
  Input data(file);
  load_timetable(data);
  std::rewind(data);
  read_subject_names(data);
  CapturedOutput out;
  write_summary(name, columns);
  return out.text();
}

TEST(Summary, FilledDownThenAcross) {
  const std::string week =
      "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\nA 7. Art\n"
      "D 8. Drama\nE 9. English literature and composition\n.\n";
  EXPECT_EQ(summary(week, "data", 40),
            "6 subjects in data:\n"
            "A Art                   H History\n"
            "D Drama                 M Mathematics\n"
            "E English literature a  P Physics\n");
}

TEST(Summary, NamesFromTheFirstLineThatHasOne) {
  // M's first line has no name; its second gives it. P's second line
  // names another subject: its first name stays. Blanks around are trimmed.
  EXPECT_EQ(summary("M 1.\nM 2. \t Maths \t\nP 3.  Physics \nP 4. Chemistry\n.\n", "data", 80),
            "2 subjects in data:\nM Maths  P Physics\n");
}

TEST(Summary, EveryKeyALineCanName) {
  // DEL is a key; a byte of 0x80 and above is none, and its line is dropped.
  EXPECT_EQ(summary("\x7f 1. Delete\n\x80 2. High\n\xff 3. Higher\n.\n", "data", 80),
            "1 subject in data:\n'\\x7f' Delete\n");
}

TEST(Summary, NamesOfAnEarlierFileAreForgotten) {
  summary("M 1. Mathematics\n.\n", "data", 80);
  EXPECT_EQ(summary("M 1.\n.\n", "data", 80), "1 subject in data:\nM\n");
}

TEST(Summary, NoSubjectsAndAnEscapedFileName) {
  EXPECT_EQ(summary("M 0.\n.\n", "week\x1b[2J", 80), "week\\x1b[2J holds no subjects.\n");
  EXPECT_EQ(summary("M 1.\n.\n", "week\x1b", 80), "1 subject in week\\x1b:\nM\n");
}

TEST(Summary, ANameCutWithinACharacterDropsItsBytes) {
  // One column of a letter and 39 combining marks fills all but one of the
  // bytes kept: the two-byte letter after them is cut in half, and goes.
  std::string marks;
  for (int i = 0; i < 39; ++i) marks += "\u0301";
  EXPECT_EQ(summary("M 1. a" + marks + "\u00e9\u00e9\n.\n", "data", 80),
            "1 subject in data:\nM a" + marks + "\n");
}

TEST(Summary, ANameLongerThanItsBytesKeepsWholeCharacters) {
  // Every character takes two bytes: the bytes kept end within a character.
  std::string name;
  for (int i = 0; i < 60; ++i) name += "\u00e9";
  EXPECT_EQ(summary("M 1. " + name + "\n.\n", "data", 80),
            "1 subject in data:\nM " + name.substr(0, 40) + "\n");
}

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

TEST(RowCounter, RowsAtTheWindowsWidth) {
  const struct {
    std::string text;
    long rows;
  } cases[] = {
      {"", 0},
      {"\n", 1},
      {"abc", 1},
      {std::string(10, 'x'), 1},
      {std::string(11, 'x'), 2},
      {std::string(20, 'x') + "\n", 2},
      {std::string(21, 'x') + "\n\n", 4},
      {"a\n\nb", 3},
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 1},  // 10 columns
  };
  for (const auto& c : cases) {
    RowCounter counter(10, 100);
    EXPECT_TRUE(counter.add(c.text.data(), c.text.size()));
    EXPECT_EQ(counter.rows(), c.rows) << c.text;
  }
  RowCounter counter(10, 2);
  EXPECT_TRUE(counter.add("a\nb\n", 4));
  EXPECT_FALSE(counter.add("c", 1));
}

// The rows of the answer to `line` with the timetable `file`.
long rows_of_answer(const std::string& file, const char* line, bool explain, int columns,
                    long limit) {
  reset_tables();
  Input data(file);
  load_timetable(data);
  Input in(line);
  std::int16_t count = 0;
  LineEnd end = LineEnd::full_stop;
  read_choices(in, count, end);
  AnswerOptions options;
  options.explain = explain;
  char before[sizeof slots];
  std::memcpy(before, slots, sizeof slots);
  CapturedOutput out;
  const long rows = answer_rows(count, options, columns, limit);
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(std::memcmp(before, slots, sizeof slots), 0);
  return rows;
}

TEST(AnswerRows, CountedBeforeTheAnswerIsWritten) {
  const std::string four = "A A1A2A3A4.\nB A1A2A3A4.\nC A1A2A3A4.\nD A1A2A3A4.\n.\n";
  // The leading line end, two headings, the fixed row, 24 rows, the count.
  EXPECT_EQ(rows_of_answer(four, "abcd.\n", false, 80, 100), 29);
  EXPECT_EQ(rows_of_answer(four, "abcd.\n", false, 45, 100), 29);
  // At 40 columns a row and the second heading take two rows each.
  EXPECT_EQ(rows_of_answer(four, "abcd.\n", false, 40, 100), 55);
  // Too many timetables for the window: known from their number alone.
  EXPECT_GT(rows_of_answer(four, "abcd.\n", false, 80, 28), 28);
  EXPECT_GT(rows_of_answer(four, "abcd.\n", false, 80, 23), 23);
  // At 45 columns a row takes one row, and no more.
  EXPECT_EQ(rows_of_answer(four, "abcd.\n", false, 45, 40), 29);
  // A clash: its count of timetables is 0, however many the keys before or
  // after it would have.
  const std::string clash = "A 1 A2A3A4A5A6A7A8A9.\nB 1.\n.\n";
  EXPECT_EQ(rows_of_answer(clash, "ba.\n", false, 80, 5), 2);
  EXPECT_EQ(rows_of_answer(clash, "ab.\n", false, 80, 5), 2);
  // An answer of more than one buffer of output: 2,520 rows, 116 kB.
  const std::string five =
      "A A1A2A3A4A5A6A7.\nB A1A2A3A4A5A6A7.\nC A1A2A3A4A5A6A7.\n"
      "D A1A2A3A4A5A6A7.\nE A1A2A3A4A5A6A7.\n.\n";
  EXPECT_EQ(rows_of_answer(five, "abcde.\n", false, 80, 3000), 2525);
  // A clash: its line alone.
  EXPECT_EQ(rows_of_answer("M 1.\nH 1.\n.\n", "mh.\n", false, 80, 100), 2);
  // The advice counts: a line for the clash's slot, one for keys without
  // lectures, and four for leaving out one subject.
  EXPECT_EQ(rows_of_answer("M 1.\nH 1.\n.\n", "mhz.\n", true, 80, 100), 8);
}

TEST(ExplainAfterPlain, TheLaterOneDecides) {
  const struct {
    std::vector<const char*> arguments;
    bool explain;
  } cases[] = {
      {{"timetable", "data"}, false},
      {{"timetable", "-e"}, true},
      {{"timetable", "--plain"}, false},
      {{"timetable", "-e", "--plain"}, false},
      {{"timetable", "--plain", "-e"}, true},
      {{"timetable", "--plain", "--explain", "data"}, true},
      {{"timetable", "--explain", "--plain", "data"}, false},
      {{"timetable", "--plain", "-he"}, true},
      {{"timetable", "--plain", "--", "-e"}, false},
      {{"timetable", "--plain", "-"}, false},
      {{"timetable", "--plain", "-xe"}, false},  // e may be x's argument
  };
  for (const auto& c : cases) {
    EXPECT_EQ(explain_after_plain(static_cast<int>(c.arguments.size()), c.arguments.data()),
              c.explain)
        << c.arguments.back();
  }
}

}  // namespace
