// Each rule of timetable-check on its own: a file where it warns (at which
// line, in which words, with which fix), that file with the fix applied,
// which gets no warning, and an honest file close to the slip that it
// leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_timetable.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;

// Runs the checker once over file, which is the text itself and not a path. A call makes its own
// Input and its own empty CheckReport, so nothing one case leaves behind can reach the next. The
// report is returned by value, and the tests go on reading its warnings after the Input is gone.
CheckReport check(const std::string& file) {
  Input in(file);
  CheckReport report;
  check_timetable(in, report);
  return report;
}

// One row feeds three runs of check: slip must give a single warning, fixed and quiet none.
// warning and fix are searched for as parts of the message and the note, so the wording around the
// two phrases can change without touching the row.
struct RuleCase {
  const char* rule;
  std::string slip;     // the file with the slip
  long line;            // where it is
  const char* warning;  // a phrase of its warning
  const char* fix;      // a phrase of the fix it offers
  std::string fixed;    // the file with that fix applied
  std::string quiet;    // an honest file like it
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RuleCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.rule; }

// A good subject line and the closing line. Rows append it so that a missing closing line adds no
// second warning. It takes the key H, which a row ending with it should not use for another
// subject. It stands above rule_cases because namespace-scope objects of one source file are
// initialised in order, and the rows are built from it.
const std::string end = "H 1. History\n.\n";

// In utf16 the s suffix keeps the NUL bytes, at the first of which a plain literal would end the
// string. There \0001 is a NUL and then the digit 1, since an octal escape takes at most three
// digits. A hex escape has no such limit: the literal is split before 'ais' because its a would
// otherwise be read as one more hex digit.
const RuleCase rule_cases[] = {
    {"utf16", "\xff\xfeM\0 \0001\0.\0\n\0.\0\n\0"s, 1, "saved as UTF-16", "save it as UTF-8",
     "M 1.\n.\n", "M 1. \xc3\x96konomie\n.\n"},
    {"closing_line", "M 1.\nEND\nnotes\n", 2, "'END' is no closing line", "a lone full stop",
     "M 1.\n.\nnotes\n", "M 1.\n. END\nnotes\n"},
    {"comment_line", "# languages\nF 3 A4. French\n" + end, 1, "no comment lines",
     "remove the line", "F 3 A4. French\n" + end, "F 3 A4. French # and German\n" + end},
    {"key_first", "- F 3 A4. French\n" + end, 1, "subject F is lost", "F 3 A4. French",
     "F 3 A4. French\n" + end, "F 3 A4. French - the first year\n" + end},
    {"key", "F 3 A4. French\n\n" + end, 2, "empty line", "remove the empty line",
     "F 3 A4. French\n" + end, "F 3 A4. French\n" + end + "\n"},
    {"joined_lines", "F 3 A4. G 5 A6. German\n" + end, 1, "two subject lines on one line",
     "on a line of its own", "F 3 A4.\nG 5 A6. German\n" + end, "F 3 A4. A Level\n" + end},
    {"look_alike", "F 3 A\xef\xbc\x94. French\n" + end, 1, "(U+FF14) is a full-width digit",
     "the digit 4", "F 3 A4. French\n" + end,
     "F 3 A4. Fran\xc3\xa7"
     "ais \xef\xbc\x94\n" +
         end},
    {"marker", "F 3 A 4. French\n" + end, 1, "'A' followed by a blank", "A4",
     "F 3 A4. French\n" + end, "F 3 A4. French A 4\n" + end},
    {"lower_case_marker", "F 3 a4 a5. French\n" + end, 1, "'a4' is the fixed lecture 4", "A4 A5",
     "F 3 A4 A5. French\n" + end, "F 3 A4. french a4\n" + end},
    {"word", "F 3 A4-5. French\n" + end, 1, "'A4-5': only the digit right after an A", "A4 A5",
     "F 3 A4 A5. French\n" + end, "F 3 A4. French, Room A4-5\n" + end},
    {"run_on", "F 3 A4 French\nG 5 A6. German\n" + end, 1, "subject G on line 2 is lost",
     "end this list with a full stop", "F 3 A4. French\nG 5 A6. German\n" + end,
     "F 3 A4 French.\nG 5 A6 German.\n" + end},
    {"stop_in_name", "F 3 Mrs. Smith A4\n" + end, 1, "the full stop after 'Mrs' ends",
     "after the entries' full stop", "F 3 A4. Mrs. Smith\n" + end,
     "F 3 A4. Mrs. Smith, room A4\n" + end},
    {"free_text", "F 3. 4 A5. French\n" + end, 1, "after the full stop is free text",
     "one full stop", "F 3 4 A5. French\n" + end, "F 3 A4. 2. Fremdsprache\n" + end},
    {"twice", "F 3 A4 A4. French\n" + end, 1, "the alternative A4 is given twice", "once",
     "F 3 A4. French\n" + end, "F 3 A4. French\nF A4. French\n" + end},
    {"fixed_and_alternative", "F 3 A3 A4. French\n" + end, 1,
     "slot 3 is both a fixed lecture and an alternative", "remove one", "F 3 A4. French\n" + end,
     "F 3 A4. French\nG 4 A3. German\n" + end},
    {"second_line", "F 3 A4. French\nF 5. Physics\n" + end, 2, "already given on line 1",
     "a key of its own", "F 3 A4. French\nP 5. Physics\n" + end,
     "F 3. French lectures\nF A4. French tutorials\n" + end},
    {"group", "F 3 A4. French\nG 5 A6. German\nS A7 8 9. Spanish\n" + end, 3,
     "the slots after A7 are fixed lectures", "A7 A8 A9",
     "F 3 A4. French\nG 5 A6. German\nS A7 A8 A9. Spanish\n" + end,
     "F A4 3. French\nG A6 5. German\nS A7 8 9. Spanish\n" + end},
    {"lost_key", "F 3 A4. French\nG 5 A6. German\nA1 A2. Art\n" + end, 3, "line starts with 'A1'",
     "start it with its key", "F 3 A4. French\nG 5 A6. German\nA A1 A2. Art\n" + end,
     "F3A4.French\nG5A6.German\nA1A2.Art\n" + end},
    {"subject", "F. French\n" + end, 1, "subject F gets no lecture", "put its slots",
     "F 3. French\n" + end, "F 3. French\nF. French\n" + end},
    {"same_name", "F 3 A4. French\nR 5. French\n" + end, 2, "has the name 'French' of subject F",
     "the same key, F", "F 3 A4. French\nF 5. French\n" + end,
     "F 3 A4. French\nR 5. Russian\n" + end},
};

class CheckRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CheckRules, WarnsOnceWithAFixThatWorksAndLeavesHonestFilesAlone) {
  const RuleCase& c = GetParam();
  const CheckReport report = check(c.slip);
  // Fatal, because warnings[0] is read next. The text for a failure looks for an empty list first,
  // since having no warning is one of the ways to fail.
  ASSERT_EQ(report.warning_count(), 1)
      << (report.warnings.empty() ? "" : report.warnings[0].message);
  const Warning& warning = report.warnings[0];
  EXPECT_EQ(warning.line, c.line);
  EXPECT_NE(warning.message.find(c.warning), std::string::npos) << warning.message;
  EXPECT_NE(warning.note.find(c.fix), std::string::npos) << warning.note;

  const CheckReport fixed = check(c.fixed);
  // The text after << is built only when the expectation fails, so warnings[0] is not touched for
  // a clean report.
  EXPECT_TRUE(fixed.clean()) << fixed.warnings[0].message;
  const CheckReport quiet = check(c.quiet);
  EXPECT_TRUE(quiet.clean()) << quiet.warnings[0].message;
}

// The lambda makes rule the last part of the test's name. GoogleTest wants such names unique and
// made of letters, digits and underscores, so a new rule name may hold no blank or dash.
INSTANTIATE_TEST_SUITE_P(Rules, CheckRules, ::testing::ValuesIn(rule_cases),
                         [](const auto& info) { return std::string(info.param.rule); });

// The edges of the rules: each file's warnings in order, with a phrase of
// the message and of the note.
struct EdgeCase {
  // Ends up in the test's name, under the same limits as rule in RuleCase.
  const char* name;
  std::string file;
  // One warning: its exact line, a phrase of the message and a phrase of the note. An empty note
  // matches whatever note comes, because find gives 0 for an empty string.
  struct Expected {
    long line;
    const char* message;
    // A std::string, unlike message, because some rows build it with lines_of.
    std::string note;
  };
  // Matched by index with the warnings of the report. An empty list says that the file must give
  // none.
  std::vector<Expected> warnings;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// Gives count copies of text with nothing between them, and the empty string for a count of zero
// or less. The copies are lines only if text ends in a line end: lines_of("y", 37) is one run of
// 37 letters.
std::string lines_of(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// Two lines that put the fixed lecture before the alternative. After them 'S A7 1 9' stands out
// and is warned of. In the row where P and Q both start with an alternative, lines of that form
// pass.
const std::string fixed_first = "F 3 A4. French\nG 5 A6. German\n";

// title_past_the_bytes_kept is built to the byte: 'C 7' is 3 bytes, 147 times ' 1' adds 294, and '
// Mr' ends at byte 300. What is kept thus ends like a title, though the word goes on as 'Mrxx' and
// its full stop is byte 303. If the kept length changes, this row needs a new count.
const EdgeCase edge_cases[] = {
    {"blank_before_a_dash_before_a_key", " - C 7 A8.\n.\n", {{1, "line starts with a blank", ""}}},
    {"invalid_byte_before_a_full_width_digit",
     "C 7 \xff\xef\xbc\x98. Chem\n.\n",
     {{1, "(U+FF18) is a full-width digit", "8"}}},
    {"invalid_byte_after_an_a",
     "C 7 A\xff"
     "8. Chem\n.\n",
     {{1, "'A' followed by a blank", "A8"}}},
    {"percent_for_a_digit", "C 7 %. Chem\n.\n", {{1, "'%' stands where a slot would", ""}}},
    {"ampersand_for_a_digit", "C 7 &. Chem\n.\n", {{1, "'&' stands where a slot would", ""}}},
    {"lower_case_l_key", "l 5 A6. Latin\n.\n", {}},
    {"minus_sign_between_slots",
     "C 7 A8\xe2\x88\x92"
     "9. Chem\n.\n",
     {{1, "(U+2212) between slots", "A8 A9"}}},
    {"em_dash_between_slots",
     "C 7 A8\xe2\x80\x94"
     "9. Chem\n.\n",
     {{1, "(U+2014) between slots", ""}}},
    {"thin_space_after_an_a",
     "C 7 A\xe2\x80\x89"
     "8. Chem\n.\n",
     {{1, "'A' followed by U+2009", "together"}}},
    {"narrow_no_break_space_after_an_a",
     "C 7 A\xe2\x80\xaf"
     "8. Chem\n.\n",
     {{1, "'A' followed by U+202F", "together"}}},
    {"group_with_slot_one",
     fixed_first + "S A7 1 9. Spanish\n.\n",
     {{3, "the slots after A7 are fixed lectures", "A1 A7 A9"}}},
    {"group_where_most_lines_write_alternatives_first", "M 1 A3.\nP A3 5.\nQ A4 6.\n.\n", {}},
    {"nine_lower_case_markers",
     "M a1 a2 a3 a4 a5 a6 a7 a8 a9.\n.\n",
     {{1, "'a1' is the fixed lecture 1", "write them as A1 A2 A3 A4 A5 A6 A7 A8 A9"}}},
    {"one_lower_case_marker", "M 1 a3.\n.\n", {{1, "'a3'", "write it as A3"}}},
    {"marker_then_two_digits", "M A 34.\n.\n", {{1, "'A' followed by a blank", "as in A3"}}},
    {"marker_then_nothing_on_its_line",
     "M 1 A .\nP 2.\n.\n",
     {{1, "'A' followed by a blank", "as in A3"}}},
    {"second_run_on_loses_no_subject",
     "M 1\nP 2.\nH 1\n7.\n.\n",
     {{1, "subject P on line 2 is lost", ""},
      {3, "the entry list of subject H runs on to the full stop on line 4", ""}}},
    // Text of the file that a fix quotes is escaped.
    {"fix_quoting_a_control_character",
     "- X 9 ev\x1b[2J 4. Economics\n.\n",
     {{1, "subject X is lost", "start the line with its key: X 9 ev\\x1b[2J 4. Economics"}}},
    {"control_key_before_a_title",
     "\x1b 3 Mr. Smith A4\n.\n",
     {{1, "the key \\x1b is a control character", ""}}},
    {"comment_after_two_dashes",
     "-- languages\nF 3 A4. French\n.\n",
     {{1, "'-- languages' is read as a subject line", "remove the line"}}},
    {"title_with_a_year",
     "Weekly plan 2024\nF 3 A4. French\n.\n",
     {{1, "'Weekly plan 2024' is read as a subject line", ""}}},
    {"words_then_a_slot_are_no_title",
     "Weekly plan A3\nF 3 A4. French\n.\n",
     {{1, "'A3' after 'plan' is an alternative", ""}}},
    {"title_that_starts_with_z",
     "C 7 Zt. Smith A8\n.\n",
     {{1, "the full stop after 'Zt' ends the entry list", ""}}},
    {"only_alternative_slot_zero_on_another_line",
     "M A0.\nM 1.\n.\n",
     {{1, "slot 0", ""}, {2, "subject M fits in no timetable", ""}}},
    {"only_alternative_a_fixed_lecture_on_another_line",
     "M 1 A1.\nM 2.\n.\n",
     {{1, "slot 1 is both", ""}, {2, "subject M fits in no timetable", ""}}},
    // Lines longer than the bytes kept of them may differ past them.
    {"long_lines_alike_in_their_first_bytes",
     "M 1 " + lines_of("x", 400) + ".\nM 1 " + lines_of("x", 400) + ".\n.\n",
     {}},
    {"utf16_with_a_short_first_line", "M\0.\0\n\0.\0\n\0"s, {{1, "saved as UTF-16", ""}}},
    {"fix_quoting_a_long_line",
     "- X 9 " + lines_of("y", 60) + ".\n.\n",
     {{1, "subject X is lost", "start the line with its key: X 9 " + lines_of("y", 37) + "..."}}},
    {"digits_side_by_side_with_other_bytes",
     "M 1 2\x7f"
     "34.\n.\n",
     {{1, "'2\\x7f34': each digit is a fixed lecture", "write each slot apart, as in 2 3 4"}}},
    {"full_width_digit_on_a_last_line_without_line_end",
     "M 1.\nC 7 A\xef\xbc\x98",
     {{2, "(U+FF18) is a full-width digit", ""}}},
    {"blank_before_a_comment",
     " # languages\nF 3 A4. French\n.\n",
     {{1, "line starts with a blank", ""}}},
    // Slots on a line that a list ran on to count for no line's style.
    {"group_beside_a_list_that_ran_on",
     "M A3\n5. x\nP A2 4. y\nQ 1 A2. z\n.\n",
     {{1, "no full stop on this line", ""}, {3, "the slots after A2", "A2 A4"}}},
    {"names_with_an_a_before_a_and_z", "M 1 2 Aachen.\nP 3 Azure.\n.\n", {}},
    {"or_between_fixed_lectures", "U 2 or 7. Urdu\n.\n", {}},
    // A title whose full stop lies past the 300 bytes kept of its line.
    {"title_past_the_bytes_kept",
     "C 7" + lines_of(" 1", 147) + " Mrxx. Smith A8\n.\n",
     {{1, "the fixed lecture 1 is given twice", ""}}},
};

class CheckRuleEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(CheckRuleEdges, GivesTheseWarnings) {
  const EdgeCase& c = GetParam();
  const CheckReport report = check(c.file);
  // Collects the whole report as text, so that a failure shows which warnings came and not just
  // how many.
  std::string got;
  for (const Warning& w : report.warnings)
    got += std::to_string(w.line) + ": " + w.message + " / " + w.note + "\n";
  // Fatal, since the loop indexes both lists up to the expected size. An extra warning fails here
  // as surely as a missing one.
  ASSERT_EQ(report.warnings.size(), c.warnings.size()) << got;
  for (std::size_t i = 0; i < c.warnings.size(); ++i) {
    EXPECT_EQ(report.warnings[i].line, c.warnings[i].line) << got;
    EXPECT_NE(report.warnings[i].message.find(c.warnings[i].message), std::string::npos) << got;
    EXPECT_NE(report.warnings[i].note.find(c.warnings[i].note), std::string::npos) << got;
  }
}

// A fix quotes the rest of a line whole up to 40 bytes, and cut after.
TEST(CheckRuleEdges, QuotesARestOfFortyBytesWhole) {
  // The key X is not counted: ' 9 ' is 3 bytes, and 36 letters and the full stop bring the rest of
  // the line to 40.
  const CheckReport whole = check("- X 9 " + lines_of("y", 36) + ".\n.\n");
  ASSERT_EQ(whole.warnings.size(), 1u);
  EXPECT_EQ(whole.warnings[0].note, "start the line with its key: X 9 " + lines_of("y", 36) + ".");
  // One letter more makes the rest 41 bytes. Its first 40, ' 9 ' and 37 letters, are quoted, so it
  // is the full stop that gives way to '...'.
  const CheckReport cut = check("- X 9 " + lines_of("y", 37) + ".\n.\n");
  ASSERT_EQ(cut.warnings.size(), 1u);
  EXPECT_EQ(cut.warnings[0].note, "start the line with its key: X 9 " + lines_of("y", 37) + "...");
}

// These cases run as Edges/CheckRuleEdges, while the plain TEST above has the suite name without
// the prefix. A test filter that starts with CheckRuleEdges therefore leaves these cases out.
INSTANTIATE_TEST_SUITE_P(Edges, CheckRuleEdges, ::testing::ValuesIn(edge_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
