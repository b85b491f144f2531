/*
 * Runs read_choices on strings and checks what it leaves behind: the count, the choices from cell
 * 1 on, the closing full stop, the blanked slots, the way the line ended and the place where the
 * stream stands. The results live in global tables, which the fixture resets before each test.
 * Lines too long for the list have a test of their own.
 */
#include "dialogue/read_choices.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

struct LineCase {
  const char* name;
  std::string input;
  std::string keys;  // the choices stored, in order
  std::string rest;  // what the next read finds after the line
  LineEnd line_end = LineEnd::full_stop;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// Reads the stream to its end, so it has to come after the call under test.
std::string remaining(std::FILE* in) {
  std::string rest;
  for (int c; (c = std::getc(in)) != EOF;) rest += static_cast<char>(c);
  return rest;
}

class ReadChoices : public TablesTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ReadChoices, StoresTheKeysAndDiscardsTheRestOfTheLine) {
  const LineCase& c = GetParam();
  // Starts from wrong values here and in the two results below, so that anything read_choices
  // fails to set shows up.
  for (char& cell : slots) cell = 'X';
  Input in(c.input);
  std::int16_t choice_count = -1;
  LineEnd line_end = LineEnd::read_error;
  read_choices(in, choice_count, line_end);
  EXPECT_EQ(line_end, c.line_end);
  // Stops the test on a wrong count, because the lines below use the count to index choices.
  ASSERT_EQ(choice_count, static_cast<std::int16_t>(c.keys.size()));
  EXPECT_EQ(std::string(choices + 1, choices + 1 + choice_count), c.keys);
  // The full stop is stored even if none was typed: "mp" at the end of the input leaves M, P and a
  // full stop in cells 1 to 3.
  EXPECT_EQ(choices[choice_count + 1], '.');
  EXPECT_EQ(slot_cells(), std::string(slot_count, blank));
  EXPECT_EQ(remaining(in), c.rest);
}

// A line end before the full stop does not end the choices, so "AB\nD.\nM.\n" gives ABD and leaves
// "M.\n" for the next read. Once the full stop is read, the end of the input no longer changes the
// result: "MP. and more" still reports full_stop.
const LineCase line_cases[] = {
    {"blanks_between_keys", "a b d.\n", "ABD", ""},
    {"lower_case_is_upper_cased", "azAZ.\n", "AZAZ", ""},
    {"line_ends_before_the_full_stop", "AB\nD.\nM.\n", "ABD", "M.\n"},
    {"rest_of_line_is_discarded", "AB.CD\nM.\n", "AB", "M.\n"},
    {"nul_in_the_rest_of_line_is_discarded", std::string("AB.\0CD\nM.\n", 10), "AB", "M.\n"},
    {"repeated_keys", "AA.\n", "AA", ""},
    {"punctuation_and_digits_are_keys", "1?.\n", "1?", ""},
    {"all_printable_codes_are_keys",
     "!~\x7f"
     "a.\n",
     "!~\x7f"
     "A",
     ""},
    {"control_and_high_bytes_are_skipped", std::string("\t\x01M\0\x80\xffp \r.\n", 11), "MP", ""},
    {"only_a_full_stop", ".\nM.\n", "", "M.\n"},
    {"blanks_then_a_full_stop", "  \t .\n", "", ""},
    {"end_of_input_at_once", "", "", "", LineEnd::end_of_input},
    {"end_of_input_ends_the_line", "mp", "MP", "", LineEnd::end_of_input},
    {"end_of_input_after_blanks", " \n\t", "", "", LineEnd::end_of_input},
    {"end_of_input_while_discarding", "MP. and more", "MP", ""},
    {"ninety_eight_choices_fit", std::string(98, 'Q') + ".\nM.\n", std::string(98, 'Q'), "M.\n"},
};

INSTANTIATE_TEST_SUITE_P(Lines, ReadChoices, ::testing::ValuesIn(line_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A longer line is reported as one choice too many, stores no more than the
// list holds, and is still read to its full stop and line end.
using ReadChoicesPastTheEnd = TablesTest;

TEST_F(ReadChoicesPastTheEnd, LinesWithTooManyChoicesAreCountedToTheirFullStop) {
  // One more than fits, two more, and a number far above 32767, the most that the 16-bit count can
  // hold.
  for (const std::size_t keys : {99u, 100u, 1000000u}) {
    // This cell takes the closing full stop when 98 choices are stored; a longer line must leave
    // it alone.
    choices[max_choices + 1] = '#';
    Input in(std::string(keys, 'a') + ". rest\nM.\n");
    std::int16_t choice_count = 0;
    LineEnd line_end = LineEnd::end_of_input;
    read_choices(in, choice_count, line_end);
    EXPECT_EQ(line_end, LineEnd::full_stop);
    EXPECT_EQ(choice_count, max_choices + 1) << keys;
    EXPECT_EQ(std::string(choices + 1, choices + 1 + max_choices), std::string(max_choices, 'A'));
    EXPECT_EQ(choices[max_choices + 1], '#') << "nothing is stored past the 98th choice";
    EXPECT_EQ(remaining(in), "M.\n") << keys;
  }
}

}  // namespace
