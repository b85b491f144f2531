// timetable-check's reading of a file: the warnings each slip gives, the
// clean files that give none, the report's form, and a table that agrees
// with what timetable stores for every file.
#include "check/check_timetable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "check/key_text.h"
#include "io/escape.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;

// Reads one file, given as text, with a fresh Input and a fresh report. std::ferror is asked after
// the reading is done: a read error would look like a file that ends early and could pass for one
// with other warnings. It has to be an EXPECT, since an ASSERT returns without a value and does
// not compile in a function that returns a CheckReport.
CheckReport check(const std::string& file) {
  Input in(file);
  CheckReport report;
  check_timetable(in, report);
  EXPECT_EQ(std::ferror(in), 0);
  return report;
}

struct WarningCase {
  const char* name;
  std::string file;
  // Each warning in order: its line and a phrase its message holds.
  std::vector<std::pair<long, std::string>> warnings;
};

// Lets GoogleTest show a failing case by its name instead of the bytes of the struct. It is found
// through the namespace of WarningCase, so the two must stay together.
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class CheckWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(CheckWarnings, GivesExactlyTheseWarningsAtTheirLines) {
  const WarningCase& c = GetParam();
  const CheckReport report = check(c.file);
  std::string got;
  for (const Warning& w : report.warnings) got += std::to_string(w.line) + ": " + w.message + "\n";
  // Fatal, because the loop reads report.warnings up to the expected count.
  ASSERT_EQ(report.warnings.size(), c.warnings.size()) << got;
  for (std::size_t i = 0; i < c.warnings.size(); ++i) {
    EXPECT_EQ(report.warnings[i].line, c.warnings[i].first) << got;
    EXPECT_NE(report.warnings[i].message.find(c.warnings[i].second), std::string::npos) << got;
  }
}

const WarningCase warning_cases[] = {
    // The slips people make, as a newcomer met them.
    {"empty_line", "M 1.\nP 2.\n\nC 7 A8. Chemistry\n.\n", {{3, "empty line"}}},
    {"line_without_full_stop",
     "M 1 2 A3 A4 Mathematics\nP 5 A3 A6. Physics\n.\n",
     {{1, "subject P on line 2 is lost, since its line is read as entries of subject M"}}},
    {"lower_case_marker", "M 1 2 a3 a4.\n.\n", {{1, "'a3' is the fixed lecture 3"}}},
    {"high_byte_key",
     "M 1.\n\xc3\x9c 5.\n.\n",
     {{2, "line starts with '\xc3\x9c', which is no ASCII"}}},
    // Every other warning, once.
    {"blank_before_the_key", "M 1.\n P 2.\n.\n", {{2, "starts with a blank"}}},
    {"tab_before_the_key", "\tP 2.\n.\n", {{1, "starts with a tab"}}},
    {"list_runs_to_the_end_of_the_file",
     "M 1.\nP 2\n",
     {{2, "no full stop and no closing line: the entry list of subject P runs to the end"}}},
    {"marker_then_blank", "M A 3.\n.\n", {{1, "'A' followed by a blank"}}},
    {"marker_then_letter", "M AB.\n.\n", {{1, "'A' followed by 'B'"}}},
    {"marker_then_marker", "M AA3.\n.\n", {{1, "'AA'"}}},
    {"marker_then_full_stop", "M 1 A.\n.\n", {{1, "right before the full stop"}}},
    {"marker_at_the_end_of_a_line", "M 1 A\n3.\n.\n", {{1, "'A' at the end of the line"}}},
    {"digits_in_a_word", "M 1 Room12.\n.\n", {{1, "'Room12'"}}},
    {"a_word_ending_in_a_before_a_digit", "M data3.\n.\n", {{1, "'data3'"}}},
    {"digits_side_by_side", "M 12.\n.\n", {{1, "'12': each digit"}}},
    {"slot_zero", "M 0 1.\n.\n", {{1, "slot 0"}}},
    {"only_alternative_is_slot_zero", "M A0.\n.\n", {{1, "slot 0"}}},
    {"alternative_on_its_own_fixed_slot",
     "M 1 A1.\nP 2 A3 A2.\n.\n",
     {{1, "slot 1 is both"}, {2, "slot 2 is both"}}},
    {"key_on_a_second_line",
     "M 1. Maths\nP 2.\nm 3. Mechanics\n.\n",
     {{3, "subject M was already given on line 1"}}},
    {"digit_key", "1 2.\n.\n", {{1, "'1' is not a letter"}}},
    {"delete_key", "\x7f 2.\n.\n", {{1, "'\\x7f' is not a letter"}}},
    {"control_key", "\x01 2.\n.\n", {{1, "\\x01 is a control character"}}},
    {"nul_key", "\0 2.\n.\n"s, {{1, "\\x00 is a control character"}}},
    {"notes_after_the_closing_line", "M 1.\n.\n\n  \nmore\n", {}},
    {"subject_lines_after_the_closing_line",
     "M 1.\n.\nnotes\nP 5 A6. Physics\n",
     {{2, "the closing line comes too early: line 4, 'P 5 A6. Physics', and all after"}}},
    {"no_closing_line", "M 1.\nP 2.\n", {{2, "no closing line"}}},
    {"warning_before_a_closing_line_written_as_end",
     "Z. Zoo\nEND\n",
     {{1, "subject Z gets no lecture"}, {2, "'END' is no closing line"}}},
    {"file_ends_on_an_empty_line", "M 1.\n\n", {{2, "empty line"}}},
    {"no_subject", ".\n", {{1, "no subject"}}},
    {"empty_file", "", {{0, "no closing line"}}},
    // Slips that change what timetable reads, each with the one warning it needs.
    {"second_full_stop",
     "E 6.. A2 A4 A9. English\n.\n",
     {{1, "'. A2 A4 A9. English' after the full stop is free text"}}},
    {"entries_after_the_full_stop",
     "M 1. 2. A3. A4. Maths\n.\n",
     {{1, "'2. A3. A4. Maths' after the full stop"}}},
    {"alternative_after_the_full_stop",
     "M 1 2. A3 A4 Maths\n.\n",
     {{1, "'A3 A4 Maths' after the full stop"}}},
    {"subject_without_lectures",
     "P 1.\nM. Mathematics\nM. Mathematics\n.\n",
     {{2, "subject M gets no lecture"}, {3, "line 3 repeats line 2 exactly"}}},
    {"alternative_joined_by_a_dash",
     "M 1 A3-4.\n.\n",
     {{1, "'A3-4': only the digit right after an A"}}},
    {"alternative_joined_by_a_slash", "M 1 A3/6.\n.\n", {{1, "'A3/6'"}}},
    {"alternatives_joined_by_commas", "M 1 A4,8,9.\n.\n", {{1, "'A4,8,9'"}}},
    {"alternative_joined_to_a_digit", "M 1 A34.\n.\n", {{1, "'A34'"}}},
    {"digit_after_a_name", "H 1 History 2.\n.\n", {{1, "'2' after 'History' is a fixed lecture"}}},
    {"room_number_after_a_name",
     "G 4 A7 A8 Geography, Room 3.14\n.\n",
     {{1, "'3' after 'Room' is a fixed lecture"}}},
    {"line_that_lost_its_key",
     "M 1 2 A3.\nP 5.\nA1 A2. Art\nH 1.\n.\n",
     {{3, "line starts with 'A1': its key is A and 1 a fixed lecture"}}},
    {"escape_in_a_name", "M 1. Ma\x1b]52;c;eA==\x07ths\n.\n", {{1, "the control character \\x1b"}}},
    {"carriage_return_in_a_name", "M 1. Maths\rPhysics\n.\n", {{1, "the control character \\x0d"}}},
    {"c1_control_in_a_name",
     "M 1. Maths\xc2\x9b"
     "31m\n.\n",
     {{1, "the control character \\xc2\\x9b"}}},
    {"first_c1_control_in_a_name",
     "M 1. Maths\xc2\x80\n.\n",
     {{1, "the control character \\xc2\\x80,"}}},
    {"delete_after_a_lead_byte_in_a_name",
     "M 1. Maths\xc2\x7f\n.\n",
     {{1, "the control character \\x7f,"}}},
    {"raw_c1_control_in_a_name",
     "M 1. Maths\x9b"
     "31m\n.\n",
     {{1, "the control character \\x9b"}}},
    {"another_subject_on_the_same_key",
     "P 5 A3. Physics\nH 1.\nP 6. Psychology\n.\n",
     {{3, "subject P was already given on line 1"}}},
    {"invalid_utf8_key", "M 1.\n\xc3 5.\n.\n", {{2, "line starts with the byte \\xc3"}}},
    // One slip, one warning.
    {"slot_zero_inside_a_word",
     "M 1 Room101.\n.\n",
     {{1, "'Room101' stands before the full stop"}}},
    {"tab_before_a_key_that_looks_like_a_marker", "\tArt 1.\n.\n", {{1, "starts with a tab"}}},
    {"clash_on_a_line_an_unfinished_list_took",
     "M 1 2\nP 3 A1.\n.\n",
     {{1, "subject P on line 2 is lost"}}},
    {"closing_line_taken_by_an_unfinished_list",
     "M 1 2\n.\n",
     {{1, "runs on to the full stop that starts line 2"}}},
    {"closing_line_taken_by_an_empty_line", "M 1.\n\n.\n", {{2, "empty line"}}},
    {"no_lecture_after_a_marker_slip", "M AB.\n.\n", {{1, "'A' followed by 'B'"}}},
    // What mutants of the checker got away with.
    {"run_on_after_an_empty_line",
     "M 1.\n\nC 7 A8\nP 2. Physics\n.\n",
     {{2, "empty line"},
      {3, "subject P on line 4 is lost, since its line is read as entries of subject \\x0a"}}},
    {"key_byte_0x80", "M 1.\n\x80 2.\n.\n", {{2, "the byte \\x80"}}},
    {"word_ends_before_a_marker_at_the_full_stop",
     "M x1A.\n.\n",
     {{1, "'A' right before the full stop"}}},
    {"word_ends_at_a_blank_after_a_marker", "M x1A 3.\n.\n", {{1, "'A' followed by a blank"}}},
    {"letters_after_an_alternative", "M A3x1.\n.\n", {{1, "'A3x1' stands"}}},
    {"lower_case_a_after_a_letter", "M ba3.\n.\n", {{1, "'ba3' stands"}}},
    {"lower_case_a_after_digits", "M 123 a.\n.\n", {{1, "'123': each digit"}}},
    {"lower_case_a_after_a_dash", "M -a3.\n.\n", {{1, "'a3' is the fixed lecture 3"}}},
    {"letters_at_the_ends_of_the_range", "M 1 Z2 z3.\n.\n", {{1, "'Z2' stands"}}},
    {"lower_case_letter_at_the_end_of_the_range", "M 1 z3.\n.\n", {{1, "'z3' stands"}}},
    {"blank_before_a_key_that_looks_like_a_marker", " Art 1.\n.\n", {{1, "starts with a blank"}}},
    {"blank_before_the_key_quiets_only_the_first_word",
     " P 1 A 2.\nQ 1 A 2.\n.\n",
     {{1, "starts with a blank"}, {2, "'A' followed by a blank"}}},
    {"key_a_then_the_full_stop", "M 1.\nP 2.\nA. Art\n.\n", {{3, "subject A gets no lecture"}}},
    {"control_character_in_the_name_of_a_subject_without_lectures",
     "M. Ma\x1bths\n.\n",
     {{1, "the control character \\x1b"}}},
    {"dropped_line_leaves_the_other_subjects_alone",
     "C A0.\n\xc3 1.\n.\n",
     {{1, "slot 0"}, {2, "the byte \\xc3"}}},
    {"dropped_line_that_runs_on", "M 1.\n\x80 2\n3.\n.\n", {{2, "the byte \\x80"}}},
    {"keys_at_the_ends_of_the_table",
     "\0 A0.\n\x7f 1.\n.\n"s,
     {{1, "\\x00 is a control character"}, {2, "'\\x7f' is not a letter"}}},
    {"lost_key_beside_a_digit_key_without_a_blank",
     "M 1.\nA1 A2.\n1A3.\n.\n",
     {{2, "line starts with 'A1'"}, {3, "'1' is not a letter"}}},
    {"list_that_runs_on_to_a_line_starting_with_utf8",
     "M 1\n\xc3\xa9 2.\n.\n",
     {{1, "runs on to the full stop on line 2"}}},
    {"key_then_the_full_stop_counts_as_written_without_a_blank",
     "M 1.\nP.\nA1 A2.\n.\n",
     {{2, "subject P gets no lecture"}}},
    {"entries_with_commas_after_the_full_stop",
     "M 1. 2, A3. Maths\n.\n",
     {{1, "'2, A3. Maths' after the full stop"}}},
    {"alternative_alone_after_the_full_stop", "M 1. A3\n.\n", {{1, "'A3' after the full stop"}}},
    {"exclamation_mark_key", "! 2.\n.\n", {{1, "the key '!' is not a letter"}}},
    {"entries_after_the_full_stop_and_a_tab",
     "M 1.\t2 A3 Maths\n.\n",
     {{1, "'2 A3 Maths' after the full stop"}}},
    {"entries_separated_by_tabs_after_the_full_stop",
     "M 1. 2\tA3\tMaths\n.\n",
     {{1, "'2\\x09A3\\x09Maths' after the full stop"}}},
    {"entries_before_a_carriage_return_after_the_full_stop",
     "M 1. 2\rA3\n.\n",
     {{1, "the control character \\x0d"}}},
    {"lower_case_marker_after_a_name",
     "H 1 History a3.\n.\n",
     {{1, "'a3' is the fixed lecture 3"}}},
    {"digit_after_a_name_in_lower_case", "h 1 history 2.\n.\n", {{1, "'2' after 'history'"}}},
    {"digit_after_a_name_whose_only_lower_case_letter_is_a",
     "B 1 Ba 2.\n.\n",
     {{1, "'2' after 'Ba'"}}},
    {"alternative_then_a_marker_that_took_a_letter",
     "M 1 A3AB4.\n.\n",
     {{1, "'A' followed by 'B'"}}},
    {"marker_that_took_a_dash_before_a_digit", "M 1 A-4.\n.\n", {{1, "'A' followed by '-'"}}},
    {"word_of_forty_bytes",
     "M 1 Room"s + std::string(36, '1') + ".\n.\n",
     {{1, "'Room" + std::string(36, '1') + "' stands"}}},
    // Clean files: none of the above.
    {"example_week",
     "M 1 2 A3 A4. Mathematics: lectures Monday 1 and 2\nP 5 A3 A6. Physics\nH 1. History\n.\n",
     {}},
    {"crlf_line_ends", "M 1 2 A3 A4. Maths\r\nP 5 A3 A6.\r\n.\r\n", {}},
    {"byte_order_mark", "\xef\xbb\xbfM 1 A3. Maths\nP 2.\n.\n", {}},
    {"digits_after_the_full_stop", "M 1. Room 101, lab 12b\n.\n", {}},
    {"subjects_sharing_a_fixed_slot", "M 1.\nH 1.\n.\n", {}},
    {"closing_line_without_line_end_and_blank_lines_after", "M 1.\n.\n\n \t\n", {}},
    {"commas_between_slots", "M 1, 2, A3, A4.\n.\n", {}},
    {"crlf_and_an_empty_line_after_the_closing_line", "M 1.\r\n.\r\n\r\n", {}},
    {"lone_carriage_return_after_the_closing_line", "M 1.\n.\n \r", {}},
    {"alternative_in_slot_nine", "M A9.\n.\n", {}},
    {"keys_at_the_ends_of_the_alphabet", "A 1.\nZ 2.\na 3.\nz 4.\n.\n", {}},
    {"names_with_digits_punctuation_and_utf8",
     "P 5 A3 A6. Physics (lab in slot 3 or 6)\nF 2. Fran\xc3\xa7"
     "ais (B2)\n"
     "O 4. \xc3\x96konomie, Raum 12 \xe2\x80\x93 2. Stock\nC 7. Chemistry: 3 hours, room 3.14\n.\n",
     {}},
    {"repeated_key_without_a_name",
     "M 1 2 A3. Mathematics\nP 5.\nm A4.\nM 6. Mathematics\n.\n",
     {}},
    {"names_on_several_lines_of_one_key", "M 1 2. Mathematics\nM A3 A4. Mathematics\n.\n", {}},
    {"no_blanks_anywhere", "A5A1A2.Art\nB8A3A5.Biology\n.\n", {}},
    {"a_key_line_with_blanks_in_a_file_without", "A1A2.Art\nB8A3A5.Biology\nM 4.\n.\n", {}},
    {"tabs_in_a_name", "M 1.\tMaths\tRoom 3\n.\n", {}},
    {"name_that_starts_like_an_alternative", "M 1. A3b Tutorial\n.\n", {}},
    {"slot_and_alternative_after_a_name", "G 1 Geography 2A3.\n.\n", {}},

};

// The name of a row becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, CheckWarnings, ::testing::ValuesIn(warning_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Timetable files as people write them, each clean, in styles of their own.
struct Style {
  // Used in failure texts only: the styles run in loops inside two tests, not as tests of their
  // own.
  const char* name;
  std::vector<std::string> lines;  // the subject lines and the closing line
  // Written after each line, that of a slip too, so the line ends of a file do not mix.
  const char* line_end;
  // False where keys and entries touch, as in 'M1A3A4.Maths'. In such a file 'A1 A2. Art' may well
  // be the key A with slot 1, so a lost key cannot be told from it.
  bool blank_after_key;
};

// A style must give no warning by itself, or the slip test could not tell whose warning it sees.
// repeated_keys pins several freedoms at once: m and M are one key, a later line may leave out the
// name or repeat it, and text and blank lines may follow the closing full stop.
const Style styles[] = {
    {"week_with_names",
     {"M 1 2 A3 A4. Mathematics", "P 5 A3 A6. Physics", "H 1. History", "."},
     "\n",
     true},
    {"crlf", {"M 1 2 A3 A4. Mathematics", "P 5 A3 A6. Physics", "H 1. History", "."}, "\r\n", true},
    {"byte_order_mark",
     {"\xef\xbb\xbfM 1 2 A3 A4. Maths", "P 5 A3 A6. Physics", "H 1.", "."},
     "\r\n",
     true},
    {"no_blanks", {"M1A3A4.Maths", "P5A3A6.Physics", "H1.History", "."}, "\n", false},
    {"commas", {"M 1, 2, A3, A4. Maths", "P 5, A3, A6. Physics", "H 1. History", "."}, "\n", true},
    {"tabs", {"M\t1\t2\tA3\tA4.\tMaths", "P\t5\tA3\tA6.\tPhysics", "H\t1.", "."}, "\n", true},
    {"no_names", {"M 1 2 A3 A4.", "P 5 A3 A6.", "H 1.", "."}, "\n", true},
    {"lower_case_keys",
     {"m 1 2 A3 A4. maths", "p 5 A3 A6. physics", "h 1. history", "."},
     "\n",
     true},
    {"names_with_digits_and_utf8",
     {"M 1 2 A3 A4. Mathematics (tutorial in slot 3 or 4)",
      "P 5 A3 A6. Physics, Raum 101 \xe2\x80\x93 Labor",
      "F 7. Fran\xc3\xa7"
      "ais (B2)",
      "O 8. \xc3\x96konomie 2.0", "."},
     "\n",
     true},
    {"repeated_keys",
     {"M 1 2. Mathematics", "P 5 A3 A6. Physics", "m A3 A4.", "M 9. Mathematics",
      ". end of the week", "", "  "},
     "\n",
     true},
};

// One slip, written as a line of its own.
struct Slip {
  const char* name;
  // Holds no line end, which write_style adds. The empty string is therefore an empty line.
  std::string line;
  bool needs_blank_after_key;  // it is a slip only where other lines write one
  const char* warning;         // a phrase of the one warning it gets
};

const Slip slips[] = {
    {"second_full_stop", "Q 6.. A2 A4 A9. English", false, "after the full stop is free text"},
    {"entries_after_the_full_stop", "K 1. 2. A3. A4. Maths", false,
     "after the full stop is free text"},
    {"no_lecture", "K. Mathematics", false, "subject K gets no lecture"},
    {"alternative_joined_by_a_dash", "K 1 A3-4. Maths", false,
     "'A3-4': only the digit right after an A"},
    {"alternative_joined_by_a_slash", "K 1 A3/6. Maths", false,
     "'A3/6': only the digit right after an A"},
    {"alternatives_joined_by_commas", "K 1 A4,8,9. Maths", false,
     "'A4,8,9': only the digit right after an A"},
    {"digit_after_a_name", "K 1 History 2.", false, "'2' after 'History' is a fixed lecture"},
    {"room_after_a_name", "K 4 A7 A8 Geography, Room 3.14", false,
     "'3' after 'Room' is a fixed lecture"},
    {"lost_key", "A1 A2. Art", true, "line starts with 'A1'"},
    {"escape_in_a_name", "K 1. Ma\x1b[31mths", false, "the control character \\x1b"},
    {"another_subject_on_a_key", "M 7. Music", false, "subject M was already given on line 1"},
    {"no_full_stop", "K 1 2 A3 A4 Mathematics", false, "no full stop on this line"},
    {"empty_line", "", false, "empty line"},
    {"blank_before_the_key", " K 1. Maths", false, "line starts with a blank"},
    {"lower_case_marker", "K 1 a3. Maths", false, "'a3' is the fixed lecture 3"},
    {"marker_then_blank", "K 1 A 3. Maths", false, "'A' followed by a blank"},
    {"digits_in_a_word", "K 1 Room101.", false, "'Room101' stands before the full stop"},
    {"digits_side_by_side", "K 12. Maths", false, "'12': each digit is a fixed lecture"},
    {"slot_zero", "K 0 1. Maths", false, "slot 0 is never part of a timetable"},
    {"fixed_and_alternative", "K 1 A1 A2. Maths", false,
     "slot 1 is both a fixed lecture and an alternative"},
    {"non_ascii_key", "\xc3\x96 1. \xc3\x96konomie", false, "which is no ASCII character"},
    {"digit_key", "1 2. One", false, "the key '1' is not a letter"},
    {"marker_then_letter", "K 1 AB. Maths", false, "'A' followed by 'B'"},
};

std::string write_style(const Style& style, const std::string* slip) {
  std::string file;
  for (std::size_t i = 0; i < style.lines.size(); ++i) {
    file += style.lines[i] + style.line_end;
    // After index 0 the slip has a good line above it and, in every style, further subjects below,
    // so a slip that disturbs the lines after it would show up as extra warnings.
    if (i == 0 && slip != nullptr) file += *slip + style.line_end;
  }
  return file;
}

// front() is called only when the expectation has failed, so a clean report's empty list is never
// asked for its first warning.
TEST(CheckCorpus, CleanStylesStayQuiet) {
  for (const Style& style : styles) {
    const CheckReport report = check(write_style(style, nullptr));
    EXPECT_TRUE(report.clean()) << style.name << ": " << report.warnings.front().message;
  }
}

// Every slip, put on line 2 of every style, gets its one warning, at line
// 2, and no other.
TEST(CheckCorpus, EachSlipGetsItsOneWarningInEveryStyle) {
  for (const Style& style : styles) {
    for (const Slip& slip : slips) {
      // Leaves out lost_key for no_blanks, where no other line shows that a blank after the key is
      // usual.
      if (slip.needs_blank_after_key && !style.blank_after_key) continue;
      const CheckReport report = check(write_style(style, &slip.line));
      // Fatal, as warnings[0] is read next. The first pair that fails ends the whole test, so its
      // style and slip are put into the text.
      ASSERT_EQ(report.warning_count(), 1) << style.name << " with " << slip.name;
      EXPECT_EQ(report.warnings[0].line, 2) << style.name << " with " << slip.name;
      EXPECT_NE(report.warnings[0].message.find(slip.warning), std::string::npos)
          << style.name << " with " << slip.name << ": " << report.warnings[0].message;
    }
  }
}

TEST(CheckReport, WritesWarningsThenTheTableOfSubjects) {
  // A later line of M with no name, or with M's own, adds to it quietly;
  // one with another name is warned of.
  const CheckReport report = check(
      "m 1 2 A3 A4.  Mathematics \n\nX 7.\nP 5 A3 A6.\nM 9. Mathematics\nM. Mechanics\nM.\n.\n");
  // Declared before write_report is called, so that it is in place when the report is written.
  CapturedOutput out;
  write_report(report, "week/data");
  // The whole text is compared, blanks included. A column is as wide as its widest cell and two
  // blanks: \x0a takes four bytes, so three blanks follow 'key' here, against two in the tests
  // whose only key is M.
  EXPECT_EQ(out.text(),
            "week/data:2: warning: empty line: its line end becomes a key, and line 3 is read as "
            "that key's entries\n"
            "week/data:2: note: remove the empty line\n"
            "week/data:6: warning: subject M was already given on line 1: the lectures of both "
            "lines add up\n"
            "week/data:6: note: this line names it 'Mechanics', line 1 'Mathematics': give each "
            "subject a key of its own ('M' and 'm' are the same key)\n"
            "\n"
            "key   fixed  alternative  lines  name\n"
            "M     1 2 9  3 4          1,5-7  Mathematics\n"
            "\\x0a  7      -            2\n"
            "P     5      3 6          4\n");
}

// The text for a key has to be readable and clear. Printable ASCII stands for itself, a blank gets
// quotes so that it can be seen, and a backslash is doubled so that it cannot be taken for the
// start of an escape. Control bytes, 0x7f and bytes from 0x80 on become \x and two hex digits.
TEST(CheckReport, KeysShowEveryByteReadably) {
  EXPECT_EQ(key_text('M'), "M");
  EXPECT_EQ(key_text('~'), "~");
  EXPECT_EQ(key_text('!'), "!");
  EXPECT_EQ(key_text(' '), "' '");
  EXPECT_EQ(key_text('\n'), "\\x0a");
  EXPECT_EQ(key_text('\\'), "\\\\");
  EXPECT_EQ(key_text(0x7f), "\\x7f");
  EXPECT_EQ(key_text(0), "\\x00");
  EXPECT_EQ(key_text(0x80), "\\x80");
}

// The path and the subject's name both carry an escape byte, and the expected text holds none:
// wherever they are printed it is written out as \x1b. The name has three control characters, yet
// the line gets one warning, which names the first.
TEST(CheckReport, EscapesTheFileNameAndTheNames) {
  const CheckReport report = check("M 1. \x1b[2J\x1b]52;c;eA==\x07\n.\n");
  CapturedOutput out;
  write_report(report, "we\x1b[31mek");
  EXPECT_EQ(out.text(),
            "we\\x1b[31mek:1: warning: the text after the full stop holds the control character "
            "\\x1b, which can steer a terminal\n"
            "we\\x1b[31mek:1: note: remove it; it is shown escaped\n"
            "\n"
            "key  fixed  alternative  lines  name\n"
            "M    1      -            1      \\x1b[2J\\x1b]52;c;eA==\\x07\n");
}

TEST(CheckReport, SaysWhenAListTookTheClosingLine) {
  CapturedOutput out;
  write_report(check("M 1 2\n.\n"), "data");
  EXPECT_EQ(
      out.text(),
      "data:1: warning: no full stop on this line: the entry list of subject M runs on to the "
      "full stop that starts line 2\n"
      "data:1: note: so line 2 closes no file; end the list with a full stop\n"
      "\n"
      "key  fixed  alternative  lines  name\n"
      "M    1 2    -            1\n");
}

// A name is what follows the full stop, and the list of P never meets one. The subject is listed
// all the same, with an empty name that does not count as cut.
TEST(CheckReport, ASubjectWhoseListRunsToTheEndHasNoName) {
  const CheckReport report = check("M 1. Maths\nP 2\n");
  ASSERT_EQ(report.subjects.size(), 2u);
  EXPECT_EQ(report.subjects[1].name, "");
  EXPECT_FALSE(report.subjects[1].name_cut);
}

// The file ends right behind the name. Code that stored a name only on seeing a line end would
// lose it here. The missing closing line has a row of its own in warning_cases and is not looked
// at.
TEST(CheckReport, ANameAtTheEndOfAFileWithoutLineEndIsKept) {
  const CheckReport report = check("M 1. Maths");
  ASSERT_EQ(report.subjects.size(), 1u);
  EXPECT_EQ(report.subjects[0].name, "Maths");
}

// A report read into before holds only what the last file gives.
TEST(CheckReport, StartsOverOnAReportReadBefore) {
  CheckReport report;
  // Leaves a warning for the 'A' before a blank and the subjects M and P in report.
  Input first("M 1 A 2.\nP 3.\n");
  check_timetable(first, report);
  Input second("H 1.\n.\n");
  // Nothing clears report between the two calls, so check_timetable has to do it. Anything left
  // over would show as a report that is not clean or as more than one subject.
  check_timetable(second, report);
  EXPECT_TRUE(report.clean());
  ASSERT_EQ(report.subjects.size(), 1u);
  EXPECT_EQ(report.subjects[0].key, 'H');
}

TEST(CheckReport, AFileWithNoLineGetsWarningsWithoutOne) {
  const CheckReport report = check("");
  CapturedOutput out;
  write_report(report, "data");
  EXPECT_EQ(
      out.text(),
      "data: warning: no closing line: the file should end with a line holding a lone full stop\n"
      "data: note: add a line holding a lone full stop at the end\n");
}

// Slot 0 is dropped from both columns. A1 goes too, since slot 1 is already a fixed lecture of M,
// which leaves 1 as fixed and 2 and 9 as alternatives.
TEST(CheckReport, TheTableShowsOnlyWhatTimetablePlaces) {
  const CheckReport report = check("M 0 1 A0 A1 A2 A9.\n.\n");
  CapturedOutput out;
  write_report(report, "data");
  const std::string text = out.text();
  // The line ends at both sides of the phrase make it match a whole row, so an extra slot anywhere
  // in the row would fail.
  EXPECT_NE(text.find("\nM    1      2 9          1\n"), std::string::npos) << text;
}

// However many slips a file holds, the report keeps and writes at most 100
// warnings, the first in file order, and says how many more there were.
TEST(CheckReport, WritesAtMostAHundredWarnings) {
  std::string file;
  for (int i = 0; i < 300; ++i) file += "M A 1.\n";
  file += "M 1 2\n";  // its warning is found only at the full stop below
  for (int i = 0; i < 3; ++i) file += "3.\n";
  file += ".\n";
  const CheckReport report = check(file);
  ASSERT_EQ(report.warnings.size(), CheckReport::max_warnings);
  EXPECT_EQ(report.more_warnings, 203);  // 300 markers, the run-on list, two keys '3'

  // What is kept must be the first hundred by line, without a gap.
  for (std::size_t i = 0; i < report.warnings.size(); ++i)
    EXPECT_EQ(report.warnings[i].line, static_cast<long>(i) + 1);

  // A warning found late, for an earlier line, takes the place of a later
  // one: the list of line 1 runs on over 200 lines with a slip each.
  std::string markers;
  for (int i = 0; i < 200; ++i) markers += "x A 4\n";
  const CheckReport late = check("M 1\n" + markers + "3.\n.\n");
  ASSERT_EQ(late.warnings.size(), CheckReport::max_warnings);
  EXPECT_EQ(late.more_warnings, 101);
  EXPECT_EQ(late.warnings.front().line, 1);
  EXPECT_NE(late.warnings.front().message.find("runs on to the full stop on line 202"),
            std::string::npos);

  CapturedOutput out;
  write_report(report, "data");
  const std::string text = out.text();
  // The count stands after the kept warnings and before the blank line and the table. It has no
  // line number, since it belongs to no line.
  EXPECT_NE(text.find("\ndata: note: 203 more warnings not shown\n\nkey"), std::string::npos)
      << text;
}

TEST(CheckReport, SaysOneMoreWarningInTheSingular) {
  std::string file;
  // 101 slips are one above the cap, the one case in which the note has to say 'warning' and not
  // 'warnings'.
  for (int i = 0; i < 101; ++i) file += "M 1 A 2.\n";
  CapturedOutput out;
  write_report(check(file + ".\n"), "data");
  EXPECT_NE(out.text().find("\ndata: note: 1 more warning not shown\n"), std::string::npos);
}

// A line gets one warning: where two rules see it, the one earlier in the
// list of rules wins, even when its warning is found later. Past the kept
// warnings, such a line is counted once.
TEST(CheckReport, KeepsOneWarningALineFromTheEarliestRule) {
  // a3 comes first in the line, but the warning about 'A' and a blank wins: the order of the rules
  // decides, not the order in the text.
  const CheckReport report = check("M a3 A 4.\n.\n");
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_NE(report.warnings[0].message.find("'A' followed by a blank"), std::string::npos)
      << report.warnings[0].message;

  std::string file;
  for (int i = 0; i < 100; ++i) file += "M A 1 Maths" + std::to_string(i) + ".\n";
  const CheckReport full = check(file + "Z AB A 1.\n.\n");  // no lecture either
  ASSERT_EQ(full.warnings.size(), CheckReport::max_warnings);
  EXPECT_EQ(full.more_warnings, 1);
  // warning_count covers both the 100 kept and the 1 that was left out.
  EXPECT_EQ(full.warning_count(), 101);
}

// A warning that only the whole file shows, for its first line, comes when
// a hundred later ones are kept: the latest of them gives way, no other.
TEST(CheckReport, AWarningFoundLastTakesThePlaceOfTheLatestKept) {
  std::string file = "M. Maths\n";  // no lecture: said once the file has been read
  for (int i = 0; i < 149; ++i) file += "P 1 a3.\n";
  const CheckReport report = check(file + ".\n");
  ASSERT_EQ(report.warnings.size(), CheckReport::max_warnings);
  EXPECT_EQ(report.more_warnings, 50);
  // Had another warning given way, the line numbers would have a gap and the index would no longer
  // fit.
  for (std::size_t i = 0; i < report.warnings.size(); ++i)
    EXPECT_EQ(report.warnings[i].line, static_cast<long>(i) + 1);
}

// Lines that lost their key past the hundredth are counted, not dropped.
TEST(CheckReport, CountsLinesThatLostTheirKeyPastTheCap) {
  // The blank after this key is what makes 'A1 A2. Art' look like a line that lost its own, as
  // with needs_blank_after_key in Slip.
  std::string file = "M 1.\n";
  for (int i = 0; i < 150; ++i) file += "A1 A2. Art " + std::to_string(i) + "\n";
  const CheckReport report = check(file + ".\n");
  ASSERT_EQ(report.warnings.size(), CheckReport::max_warnings);
  EXPECT_EQ(report.more_warnings, 50);
  EXPECT_NE(report.warnings.front().message.find("line starts with 'A1'"), std::string::npos);
}

// Rows stay short: a long list of lines is cut with its count, a long name
// and a long word are cut with "...".
TEST(CheckReport, KeepsEveryRowAndWarningShort) {
  std::string file;
  // No line a copy of the one before it.
  for (int line = 1; line <= 40000; ++line)
    file += line % 3 == 0 ? "P 2.\n" : line % 3 == 1 ? "M 1.\n" : "m 1.\n";
  // A name of 5000 bytes, to be cut to max_name_bytes and '...' in the table.
  file += "H 1. " + std::string(5000, 'x') + "\n";
  // The word stands before the full stop, so a warning quotes it: 'Room' and 36 digits are the 40
  // bytes shown, and '...' stands for the rest. In word_of_forty_bytes the same 40 bytes are the
  // whole word, and no dots follow.
  file += "C 1 Room" + std::string(5000, '1') + ".\n.\n";
  const CheckReport report = check(file);
  CapturedOutput out;
  write_report(report, "data");
  const std::string text = out.text();
  EXPECT_NE(text.find("\nM    1      -            1-2,4-5,7-8,10-11,13-14,... (26667 lines)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(std::string(max_name_bytes, 'x') + "...\n"), std::string::npos);
  EXPECT_NE(text.find("'Room" + std::string(36, '1') + "...' stands"), std::string::npos) << text;
  std::size_t start = 0;
  // end is set in the condition before it is used, and start then moves to the byte after that
  // line end. Text behind the last line end would not be measured.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 300u) << text.substr(start, end - start);
}

// A plain cut at 100 bytes would leave \xc3 without its second byte, so the name goes back to its
// 99 letters. The two blanks before it are trimmed first and do not count: otherwise 98 letters
// would be left.
TEST(CheckReport, CutsNamesBetweenCharacters) {
  // The first 100 bytes of the name end inside a two-byte character.
  const CheckReport report = check("M 1.  " + std::string(99, 'x') + "\xc3\x96y\n.\n");
  CapturedOutput out;
  write_report(report, "data");
  const std::string text = out.text();
  // The blank in front and the dots right behind the letters pin both ends, so neither a stray
  // \xc3 nor a lost letter would pass.
  EXPECT_NE(text.find(" " + std::string(99, 'x') + "...\n"), std::string::npos) << text;
}

// A name is the free text without the blanks, tabs and carriage returns at
// either end, and never longer than max_name_bytes, however many blanks
// stand inside it where it is cut.
TEST(CheckReport, KeepsNamesTrimmedAndCut) {
  // One letter short of the cap of 100 bytes, so that the blanks added below reach across it.
  const std::string x99(99, 'x');
  const struct {
    std::string text;
    std::string name;
    // Tells whether part of the name was left out. In the last case 299 bytes follow the full
    // stop, but 200 of them are blanks at the end, which are trimmed, so the name is whole.
    bool cut;
  } cases[] = {
      {" \tMaths \t", "Maths", false},
      {"\t\rMaths\r\t", "Maths", false},
      {"Maths  Physics", "Maths  Physics", false},
      {x99 + std::string(200, ' '), x99, false},
  };
  for (const auto& c : cases) {
    // The text goes right behind the full stop, so the blanks at its start are those of the case
    // and no others.
    const CheckReport report = check("M 1." + c.text + "\n.\n");
    ASSERT_EQ(report.subjects.size(), 1u);
    EXPECT_EQ(report.subjects[0].name, c.name) << c.text;
    EXPECT_EQ(report.subjects[0].name_cut, c.cut) << c.text;
  }
  // Blanks where the cap falls, and the next line's name is whole again.
  const CheckReport spaced = check("M 1. " + x99 + std::string(200, ' ') + "y\nP 2. Physics\n.\n");
  ASSERT_EQ(spaced.subjects.size(), 2u);
  // An upper bound and no exact size: byte 100 of the name is a blank, and the test leaves open
  // whether it is kept. The name counts as cut either way, because a y follows the blanks.
  EXPECT_LE(spaced.subjects[0].name.size(), max_name_bytes);
  EXPECT_EQ(spaced.subjects[0].name.substr(0, 99), x99);
  EXPECT_TRUE(spaced.subjects[0].name_cut);
  EXPECT_EQ(spaced.subjects[1].name, "Physics");
  EXPECT_FALSE(spaced.subjects[1].name_cut);
}

// A prefix ends on whole characters: a character cut off is left out, a
// whole one at the end is kept.
TEST(CheckReport, CutsTextOnlyBetweenCharacters) {
  // The text, then what is left of it at a limit of four bytes. In the second row byte 4 is the
  // lead byte \xc3, whose partner lies beyond the limit, so three bytes remain. The character
  // after a in the row with \xf0 needs four bytes where three fit, so it goes altogether. Forty
  // continuation bytes offer no character to end on, and there the plain cut at four stands.
  const std::pair<std::string, std::string> cases[] = {
      {"a\xc3\x96", "a\xc3\x96"},
      {"a\xc3\x96\xc3\x96", "a\xc3\x96"},
      {"a\xef\xbf\xbf", "a\xef\xbf\xbf"},
      {"ab\xe2\x80", "ab"},
      {"ab\xe0\xa0", "ab"},
      {"ab\xdf\xbf", "ab\xdf\xbf"},
      {"a\xf0\x9f\x93\x9a", "a"},
      {"a\xc0", "a"},  // a two-byte lead, though never a valid one
      {std::string(40, '\x80'), std::string(4, '\x80')},  // no lead byte at all
  };
  // The limit is the smaller of 4 and the length, so the function is never asked for more bytes
  // than the text has.
  for (const auto& [text, prefix] : cases)
    EXPECT_EQ(utf8_prefix(text, text.size() < 4 ? text.size() : 4), prefix) << text;
  // Shorter than a character can be, with no byte before it to look at.
  const std::string continuations(40, '\x80');
  // At a limit of two, a look back for a lead byte soon meets the start of the text. It has to
  // stop there, and both bytes are kept.
  EXPECT_EQ(utf8_prefix(continuations, 2), continuations.substr(0, 2));
}

// The checker's table must be what timetable places, whatever the file: the
// subject table that load_timetable fills, less slot 0 and the alternatives
// that are also fixed lectures of the same subject, which no timetable uses.
// It is built from the same scanner but by code of its own.
TEST(CheckTable, AgreesWithWhatTimetablePlacesOnGeneratedFiles) {
  // Fragments rather than whole lines: joined at random they can give good lines, slips and broken
  // text alike. 'M 1 A1' makes slot 1 fixed and alternative at once, a clash that single pieces
  // would seldom form. The NUL needs the s suffix, or its piece would be empty.
  const std::vector<std::string> pieces = {"M",
                                           "m",
                                           "P",
                                           "A",
                                           "a",
                                           "1",
                                           "3",
                                           "9",
                                           "0",
                                           ".",
                                           ". name 12\n",
                                           " ",
                                           "\n",
                                           "\r\n",
                                           "\r",
                                           "\t",
                                           "A3",
                                           "A 4",
                                           "\xef\xbb\xbf",
                                           "\xc3\x9c",
                                           "\x7f",
                                           "\0"s,
                                           "Room101",
                                           ".\n",
                                           "A1",
                                           "M 1 A1"};
  // The seed is fixed and the standard defines the numbers mt19937 yields, so the same files come
  // up on every run and a failure can be repeated. Adding or moving a piece changes the files.
  std::mt19937 random(20261222);
  for (int round = 0; round < 3000; ++round) {
    std::string file;
    // 0 to 39 pieces. At 0 the file is empty, which both readers have to cope with.
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) file += pieces[random() % pieces.size()];

    // subjects is one table used by all rounds. Without this call a subject of an earlier round
    // could remain and be compared with the new file.
    reset_tables();
    Input in(file);
    load_timetable(in);
    // check makes an Input of its own from the same text, so it does not depend on where
    // load_timetable left the other one.
    const CheckReport report = check(file);

    // Starts without lectures for any key, so a key that the report does not list is compared as
    // empty. A subject the checker missed thus shows as a difference.
    Subject table[0x80] = {};
    for (const CheckedSubject& s : report.subjects) {
      // Guards the write below, as table has 0x80 places. It also demands that the checker lists
      // no subject for a byte beyond ASCII.
      ASSERT_LT(s.key, 0x80);
      table[s.key] = Subject{s.fixed, s.alternative};
    }
    for (int key = 0; key < subject_table_size; ++key) {
      // Places of subjects from 0x80 on are compared with an empty Subject, so timetable must
      // place nothing there.
      const Subject got = key < 0x80 ? table[key] : Subject{};
      std::string fixed, alternative;
      // Starting at 1 leaves slot 0 out on this side too. The digits are added in rising order,
      // for the comparison with what members gives.
      for (int j = 1; j <= slot_count; ++j) {
        if (subjects[key].fixed.contains(j)) fixed += static_cast<char>('0' + j);
        // An alternative in a fixed slot of the same subject is left out, as the checker's table
        // leaves it out: 'M 1 A1.' gives '1' as fixed and no alternative.
        if (subjects[key].alternative.contains(j) && !subjects[key].fixed.contains(j))
          alternative += static_cast<char>('0' + j);
      }
      // Fatal, so the first difference ends the test. Its text gives the key and the file, from
      // which a row for warning_cases can be made.
      ASSERT_EQ(members(got.fixed), fixed) << "key " << key << " of " << file;
      ASSERT_EQ(members(got.alternative), alternative) << "key " << key << " of " << file;
    }
  }
}

}  // namespace
