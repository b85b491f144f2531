// The desk's text at a terminal: display widths, the names cut to their
// columns, the layout in columns, and the summary of a file.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/summary.h"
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

}  // namespace
