// timetable-check's whole report on small files, each of which told a
// fault in the checker's code from the code as it should be: a key read as
// its UTF-8 character, the words that are meant as keys, what is cut and
// escaped, and how many warnings past the kept ones are counted.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "check/check_timetable.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;

// Runs the checker on the given text and returns what write_report prints for it, so a test sees
// the finished wording and layout rather than the fields of CheckReport. The table of cases and
// the test that counts warnings past the kept ones both go through here; the test on how far the
// file is read calls check_timetable itself, since it needs the Input afterwards.
std::string report_of(const std::string& file) {
  // The string holds the contents of a timetable file, not a path. Input stays alive for the whole
  // function, so it is still open while check_timetable reads from it.
  Input in(file);
  // A new report for each call: check_timetable fills the object it is handed, and a shared one
  // could carry one case's warnings into the next case's text.
  CheckReport report;
  check_timetable(in, report);
  // Created after the check and before write_report. write_report is given no stream and hands
  // nothing back here, so its text can only be had by capturing it, and the capture must exist
  // before the first line is printed.
  CapturedOutput out;
  // The second argument is the name that stands before each line number, as in "data:1: warning:",
  // and before the closing count, as in "data: note: 1 more warning not shown". The expected texts
  // below spell it out, so changing it here breaks them.
  write_report(report, "data");
  // Read while the capture object still exists; the returned string is a copy of its own and
  // outlives it.
  return out.text();
}

// One row of the table below: a file and the whole report it must give. The rows are
// brace-initialised by position, so reordering the fields would swap meanings; file and report are
// both strings, and exchanging those two would still compile.
struct ReportCase {
  // Ends up as the last part of the test's name, so it has to be unique in the table and made of
  // ASCII letters, digits and underscores, which is what GoogleTest accepts. It points at a string
  // literal and owns nothing.
  const char* name;
  // The raw bytes of the file. High bytes are written as hex escapes in literals of their own,
  // because a hex escape swallows every hex digit that follows it: "\xc3" joined in one literal
  // with "a3.\n" would be read as the single escape \xc3a3. Split in two, it gives the byte c3 and
  // then the text a3. A std::string, not a pointer, also lets rows build long lines by repeating a
  // character.
  std::string file;
  // Compared byte for byte, column widths included. Warnings come first, each followed by its note
  // if it has one, then an empty line and the table of subjects. With no warnings the text starts
  // at the table's heading, and with no subject read there is no table. The key column is as wide
  // as its widest key: 'M' fits under the heading's three letters, while an escaped key such as
  // \x0a takes four and moves all later columns, heading included, one place to the right.
  std::string report;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ReportCase. Without it a failing case would be shown as a dump of the struct's bytes, as the
// struct has no output operator; the name is enough to find the row.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// Empty because the cases share no state: GetParam supplies the row and report_of builds all the
// rest. The parametrised tests run under the name Files/CheckReports, while the plain tests
// further down run as CheckReports, so a test filter for one of the two names in full does not
// select the other.
class CheckReports : public ::testing::TestWithParam<ReportCase> {};

// One comparison of the whole text, so an extra warning, a missing note, a changed order or a
// wrong table entry each fails the case. A rule added to the checker that also fires on one of
// these files shows up here, even if the warning the row was written for is unchanged.
TEST_P(CheckReports, WritesThisReport) { EXPECT_EQ(report_of(GetParam().file), GetParam().report); }

// To work out a report, take the first byte of a line as its key, then read entries up to the full
// stop, then the name. In "M Room12. x", M is the key, the digits of Room12 become fixed lectures
// 1 and 2, and x is the name. In "M A3-4." only the 3 right after the A is an alternative, and 4
// is fixed. Quoted text is cut past 40 bytes: the first row's remark has 41, so the warning shows
// 40 and three dots, the second row's has 40 and stays whole. The table shows both names in full.
const ReportCase report_cases[] = {
    {"free_text_cut_past_forty_bytes",
     "M 1. 2. A3. Maths, then some more words: 12345\n"
     ".\n",
     "data:1: warning: '2. A3. Maths, then some more words: 1234...' after the full stop is free "
     "text: timetable reads no entries in it\n"
     "data:1: note: end the entry list with one full stop, after its last entry\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      2. A3. Maths, then some more words: 12345\n"},
    {"free_text_of_forty_bytes_uncut",
     "M 1. 2. A3. Maths, then some more words: 1234\n"
     ".\n",
     "data:1: warning: '2. A3. Maths, then some more words: 1234' after the full stop is free "
     "text: timetable reads no entries in it\n"
     "data:1: note: end the entry list with one full stop, after its last entry\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      2. A3. Maths, then some more words: 1234\n"},
    {"quiet_only_the_first_column_after_a_run_on",
     "M 1\n"
     "2. Maths\n"
     " a3. X\n"
     ".\n",
     "data:1: warning: no full stop on this line: the entry list of subject M runs on to the full "
     "stop on line 2\n"
     "data:1: note: end the list with a full stop: everything before the one on line 2 is read as "
     "its entries\n"
     "data:3: warning: line starts with a blank: that is its key, and the key meant is read as an "
     "entry\n"
     "data:3: note: start the line with its key\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1 2    -            1      Maths\n"
     "' '  3      -            3      X\n"},
    {"key_bytes_only_on_the_key_line",
     "\xef"
     "\xbb"
     "\x80"
     "\x80"
     " 1.\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: line starts with the byte \\xef, which is no ASCII character: the line is "
     "dropped, since no choice can name it\n"
     "data:1: note: start the line with an ASCII letter A to Z\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            2\n"},
    {"four_byte_key",
     "\xf0"
     "\x9f"
     "\x98"
     "\x80"
     " 1.\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: line starts with '\xf0"
     "\x9f"
     "\x98"
     "\x80"
     "', which is no ASCII character: the line is dropped, since no choice can name it\n"
     "data:1: note: start the line with an ASCII letter A to Z\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            2\n"},
    {"key_with_continuation_0x80",
     "\xe2"
     "\x80"
     "\x94"
     " 1.\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: line starts with '\xe2"
     "\x80"
     "\x94"
     "', which is no ASCII character: the line is dropped, since no choice can name it\n"
     "data:1: note: start the line with an ASCII letter A to Z\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            2\n"},
    {"three_byte_key",
     "\xe2"
     "\x82"
     "\xac"
     " 1.\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: line starts with '\xe2"
     "\x82"
     "\xac"
     "', which is no ASCII character: the line is dropped, since no choice can name it\n"
     "data:1: note: start the line with an ASCII letter A to Z\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            2\n"},
    {"two_byte_key_then_more",
     "\xc3"
     "\x9c"
     "\xc3"
     "\x9c"
     " 1.\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: line starts with '\xc3"
     "\x9c"
     "', which is no ASCII character: the line is dropped, since no choice can name it\n"
     "data:1: note: start the line with an ASCII letter A to Z\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            2\n"},
    {"no_lost_key_after_a_key_and_a_high_byte",
     "M\x80"
     " 1. Maths\n"
     "A1 A2. Art\n"
     ".\n",
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      Maths\n"
     "A    1      2            2      Art\n"},
    {"lost_key_without_blanks",
     "M 1. Maths\n"
     "A1A2. Art\n"
     ".\n",
     "data:2: warning: line starts with 'A1': its key is A and 1 a fixed lecture, so the line has "
     "likely lost its key\n"
     "data:2: note: start it with its key and a blank, as the other lines do\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      Maths\n"
     "A    1      2            2      Art\n"},
    {"no_lost_key_after_a_symbol_key",
     "#  1. Hash\n"
     "A1 A2. Art\n"
     ".\n",
     "data:1: warning: the key '#' is not a letter: the prompt asks for the letters A to Z\n"
     "data:1: note: start the line with a letter A to Z\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "#    1      -            1      Hash\n"
     "A    1      2            2      Art\n"},
    {"high_key_then_a3",
     "\xc3"
     "a3.\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: line starts with the byte \\xc3, which is no ASCII character: the line is "
     "dropped, since no choice can name it\n"
     "data:1: note: start the line with an ASCII letter A to Z\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            2\n"},
    {"key_then_a_letter_is_no_blank",
     "AB 1. Biology\n"
     "A1 A2. Art\n"
     "M 1. Maths\n"
     ".\n",
     "data:2: warning: subject A was already given on line 1: the lectures of both lines add up\n"
     "data:2: note: this line names it 'Art', line 1 'Biology': give each subject a key of its "
     "own\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "A    1      2            1-2    Biology\n"
     "M    1      -            3      Maths\n"},
    {"word_ends_at_the_full_stop",
     "M Room12. x\x1b"
     "y\n"
     ".\n",
     "data:1: warning: 'Room12' stands before the full stop, so each digit in it is a fixed "
     "lecture\n"
     "data:1: note: put names and remarks after the full stop\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1 2    -            1      x\\x1by\n"},
    {"closing_line_taken_needs_column_one",
     "M 1\n"
     "2. Maths\n",
     "data:1: warning: no full stop on this line: the entry list of subject M runs on to the full "
     "stop on line 2\n"
     "data:1: note: end the list with a full stop: everything before the one on line 2 is read as "
     "its entries\n"
     "data:2: warning: no closing line: the file should end with a line holding a lone full stop\n"
     "data:2: note: add a line holding a lone full stop at the end\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1 2    -            1      Maths\n"},
    {"dropped_line_has_no_name",
     "\xc3"
     "\x9c"
     " 1. x\x1b"
     "y\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: line starts with '\xc3"
     "\x9c"
     "', which is no ASCII character: the line is dropped, since no choice can name it\n"
     "data:1: note: start the line with an ASCII letter A to Z\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            2\n"},
    {"empty_line_then_a_blank",
     "M 1.\n"
     "\n"
     " a3.\n"
     ".\n",
     "data:2: warning: empty line: its line end becomes a key, and line 3 is read as that key's "
     "entries\n"
     "data:2: note: remove the empty line\n"
     "\n"
     "key   fixed  alternative  lines  name\n"
     "M     1      -            1\n"
     "\\x0a  3      -            2\n"},
    {"run_on_over_two_lines",
     "M 1\n"
     "2\n"
     "a3. Maths\n"
     ".\n",
     "data:1: warning: no full stop on this line: the entry list of subject M runs on to the full "
     "stop on line 3\n"
     "data:1: note: end the list with a full stop: everything before the one on line 3 is read as "
     "its entries\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1 2 3  -            1      Maths\n"},
    {"run_on_then_a_blank_key",
     "M 1\n"
     " A3-4. Maths\n"
     ".\n",
     "data:1: warning: no full stop on this line: the entry list of subject M runs on to the full "
     "stop on line 2\n"
     "data:1: note: end the list with a full stop: everything before the one on line 2 is read as "
     "its entries\n"
     "data:2: warning: 'A3-4': only the digit right after an A is an alternative, the others are "
     "fixed lectures\n"
     "data:2: note: give each alternative its own A: A3 A4\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1 4    3            1      Maths\n"},
    {"subject_line_after_the_closing_line",
     "M 1.\n"
     ".\n"
     "P 2.\n",
     "data:2: warning: the closing line comes too early: line 3, 'P 2.', and all after it are "
     "never read\n"
     "data:2: note: move the lone full stop of line 2 to the end of the file\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1\n"},
    {"high_key_at_the_end_of_the_file",
     "M 1.\n"
     "\xc3"
     "",
     "data:2: warning: line starts with the byte \\xc3, which is no ASCII character: the line is "
     "dropped, since no choice can name it\n"
     "data:2: note: start the line with an ASCII letter A to Z\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1\n"},
    {"word_at_the_end_of_the_file", "M Room12",
     "data:1: warning: 'Room12' stands before the full stop, so each digit in it is a fixed "
     "lecture\n"
     "data:1: note: put names and remarks after the full stop\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1 2    -            1\n"},
    {"no_subject_at_line_one",
     "\xc3"
     "\x9c"
     " 1.\n",
     "data:1: warning: no closing line: the file should end with a line holding a lone full stop\n"
     "data:1: note: add a line holding a lone full stop at the end\n"},
    {"marker_at_the_end_of_the_file", "M 1 A",
     "data:1: warning: 'A' at the end of the file adds no alternative\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1\n"},
    {"joined_alternative_with_slot_zero",
     "M A3-0.\n"
     ".\n",
     "data:1: warning: 'A3-0': only the digit right after an A is an alternative, the others are "
     "fixed lectures\n"
     "data:1: note: give each alternative its own A: A3\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    -      3            1\n"},
    {"slot_zero_after_a_name",
     "H 1 History 0.\n"
     ".\n",
     "data:1: warning: slot 0 is never part of a timetable: slots are 1 to 9\n"
     "data:1: note: use a slot from 1 to 9\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "H    1      -            1\n"},
    {"name_then_two_slots",
     "H 1 History 2 3.\n"
     ".\n",
     "data:1: warning: '2' after 'History' is a fixed lecture: the name started before the full "
     "stop\n"
     "data:1: note: end the entries with a full stop before the name\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "H    1 2 3  -            1\n"},
    {"control_key_and_delete_key",
     "\x01"
     " A .\n"
     "\x7f"
     " 1.\n"
     ".\n",
     "data:1: warning: the key \\x01 is a control character: no choice can name it\n"
     "data:1: note: start the line with a letter A to Z\n"
     "data:2: warning: the key '\\x7f' is not a letter: the prompt asks for the letters A to Z\n"
     "data:2: note: start the line with a letter A to Z\n"
     "\n"
     "key   fixed  alternative  lines  name\n"
     "\\x01  -      -            1\n"
     "\\x7f  1      -            2\n"},
    {"delete_after_a_lead_byte",
     "M 1. Caf\xc3"
     "\x7f"
     "\n"
     ".\n",
     "data:1: warning: the text after the full stop holds the control character \\x7f, which can "
     "steer a terminal\n"
     "data:1: note: remove it; it is shown escaped\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      Caf\\xc3\\x7f\n"},
    {"overlong_two_byte_lead",
     "M 1. x\xc1"
     "\x81"
     "\n"
     ".\n",
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      x\\xc1\\x81\n"},
    {"c1_control_after_a_cut_character",
     "M 1. caf\xc3"
     "\n"
     "P 2.\x85"
     "x\n"
     ".\n",
     "data:2: warning: the text after the full stop holds the control character \\x85, which can "
     "steer a terminal\n"
     "data:2: note: remove it; it is shown escaped\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      caf\\xc3\n"
     "P    2      -            2      \\x85x\n"},
    {"double_full_stop_then_a_name",
     "E 6.. Drama\n"
     ".\n",
     "data:1: warning: '. Drama' after the full stop is free text: timetable reads no entries in "
     "it\n"
     "data:1: note: end the entry list with one full stop, after its last entry\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "E    6      -            1      . Drama\n"},
    // Keys that have a warning of their own at their line: their names are
    // no one else's slip.
    {"blank_key_then_its_name_under_another_key",
     " P 2. Physics\n"
     "Q 3. Physics\n"
     ".\n",
     "data:1: warning: line starts with a blank: that is its key, and the key meant is read as an "
     "entry\n"
     "data:1: note: start the line with its key\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "' '  2      -            1      Physics\n"
     "Q    3      -            2      Physics\n"},
    {"tab_key_then_its_name_under_another_key",
     "\tP 2. Physics\n"
     "Q 3. Physics\n"
     ".\n",
     "data:1: warning: line starts with a tab: that is its key, and the key meant is read as an "
     "entry\n"
     "data:1: note: start the line with its key\n"
     "\n"
     "key   fixed  alternative  lines  name\n"
     "\\x09  2      -            1      Physics\n"
     "Q     3      -            2      Physics\n"},
    // The last C1 control, U+009F, is one.
    {"c1_control_at_the_top_of_its_range",
     "M 1. Maths\xc2\x9f\n"
     ".\n",
     "data:1: warning: the text after the full stop holds the control character \\xc2\\x9f, which "
     "can steer a terminal\n"
     "data:1: note: remove it; it is shown escaped\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      Maths\\xc2\\x9f\n"},
    {"closing_line_too_early_before_a_last_line_without_line_end",
     "M 1.\n"
     ".\n"
     "P 2.",
     "data:2: warning: the closing line comes too early: line 3, 'P 2.', and all after it are "
     "never read\n"
     "data:2: note: move the lone full stop of line 2 to the end of the file\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1\n"},
    {"prose_whose_first_word_has_only_a_z",
     "M 1.\n"
     "P 2.\n"
     "Oz is far away\n"
     "and so are we\n",
     "data:3: warning: no closing line before line 3: the notes from here on are read as subject "
     "lines\n"
     "data:3: note: add a line holding a lone full stop before line 3\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1\n"
     "P    2      -            2\n"
     "O    -      -            3\n"},
    {"title_with_a_one_digit_slot",
     "Week 1 Slots\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: '1' after 'eek' is a fixed lecture: the name started before the full stop\n"
     "data:1: note: end the entries with a full stop before the name\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "W    1      -            1\n"},
    {"title_with_a_two_digit_number",
     "Term 12 Plan\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: 'Term 12 Plan' is read as a subject line: a timetable file has no comment "
     "lines\n"
     "data:1: note: remove the line, or put the remark after a subject's full stop\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "T    1 2    -            1\n"},
    {"comment_after_a_semicolon",
     "; notes\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: '; notes' is read as a subject line: a timetable file has no comment lines\n"
     "data:1: note: remove the line, or put the remark after a subject's full stop\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     ";    1      -            1\n"},
    {"comment_after_a_percent_sign",
     "% sciences\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: '% sciences' is read as a subject line: a timetable file has no comment "
     "lines\n"
     "data:1: note: remove the line, or put the remark after a subject's full stop\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "%    1      -            1\n"},
    {"title_of_two_words",
     "Sciences 2024\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: 'Sciences 2024' is read as a subject line: a timetable file has no comment "
     "lines\n"
     "data:1: note: remove the line, or put the remark after a subject's full stop\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "S    1 2 4  -            1\n"},
    {"title_words_around_a_slot",
     "Key 3 Name\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: '3' after 'ey' is a fixed lecture: the name started before the full stop\n"
     "data:1: note: end the entries with a full stop before the name\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "K    1 3    -            1\n"},
    {"comment_after_a_tab_key",
     "\t# sciences\n"
     "M 1.\n"
     ".\n",
     "data:1: warning: line starts with a tab: that is its key, and the key meant is read as an "
     "entry\n"
     "data:1: note: start the line with its key\n"
     "\n"
     "key   fixed  alternative  lines  name\n"
     "\\x09  1      -            1\n"},
    // A line of 300 bytes is kept whole, so that a comment on it is seen.
    {"comment_line_of_three_hundred_bytes", "# "s + std::string(298, 'x') + "\nM 1.\n.\n",
     "data:1: warning: '# xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is read as a subject line: a "
     "timetable file has no comment lines\n"
     "data:1: note: remove the line, or put the remark after a subject's full stop\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "#    1      -            1\n"},
    // What the second mutation run over the rebuilt rules found untold:
    // a lone number is entries, the line after an empty line is no line in
    // doubt of its own, a name before the key is shown whole, shifted
    // digits at both ends of their list, a tab before a name and key, and a
    // look-alike on the line a list runs on to.
    {"lone_number_after_the_full_stop",
     "M 1. 2.\n"
     ".\n",
     "data:1: warning: '2.' after the full stop is free text: timetable reads no entries in it\n"
     "data:1: note: end the entry list with one full stop, after its last entry\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      2.\n"},
    {"group_doubt_after_an_empty_line_counts_no_line",
     "A 1 A2.\n"
     "B A2 4.\n"
     "\n"
     "C A2 4 9.\n"
     ".\n",
     "data:2: warning: the slots after A2 are fixed lectures: only the digit right after an A is "
     "an alternative, and the other lines write fixed lectures first\n"
     "data:2: note: give each alternative its own A: A2 A4\n"
     "data:3: warning: empty line: its line end becomes a key, and line 4 is read as that key's "
     "entries\n"
     "data:3: note: remove the empty line\n"
     "\n"
     "key   fixed  alternative  lines  name\n"
     "A     1      2            1\n"
     "B     4      2            2\n"
     "\\x0a  4 9    2            3\n"},
    {"name_before_its_key",
     "Maths M 1 2.\n"
     ".\n",
     "data:1: warning: the line starts with the name 'Maths': its key is 'M', and the key must "
     "come first\n"
     "data:1: note: start the line with its key: M 1 2.\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1 2    -            1\n"},
    {"shifted_one",
     "M 1 ! A3.\n"
     ".\n",
     "data:1: warning: '!' stands where a slot would, but is no digit: timetable ignores it\n"
     "data:1: note: write the digit meant (a key held with shift gives it)\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      3            1\n"},
    {"shifted_zero",
     "M 1 = A3.\n"
     ".\n",
     "data:1: warning: '=' stands where a slot would, but is no digit: timetable ignores it\n"
     "data:1: note: write the digit meant (a key held with shift gives it)\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1      3            1\n"},
    {"name_and_key_after_a_tab",
     "\tMaths M 1 2.\n"
     ".\n",
     "data:1: warning: line starts with a tab: that is its key, and the key meant is read as an "
     "entry\n"
     "data:1: note: start the line with its key\n"
     "\n"
     "key   fixed  alternative  lines  name\n"
     "\\x09  1 2    -            1\n"},
    {"look_alike_on_the_line_a_list_runs_on_to",
     "M 1\n"
     "2 \xef\xbc\x93.\n"
     ".\n",
     "data:1: warning: no full stop on this line: the entry list of subject M runs on to the full "
     "stop on line 2\n"
     "data:1: note: end the list with a full stop: everything before the one on line 2 is read as "
     "its entries\n"
     "data:2: warning: '\xef\xbc\x93' (U+FF13) is a full-width digit: timetable reads it as a "
     "blank, not "
     "as 3\n"
     "data:2: note: write it as the digit 3\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1 2    -            1\n"},
    {"look_alike_right_after_the_key",
     "M\xef\xbc\x93 A4.\n"
     ".\n",
     "data:1: warning: '\xef\xbc\x93' (U+FF13) is a full-width digit: timetable reads it as a "
     "blank, not as 3\n"
     "data:1: note: write it as the digit 3\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    -      4            1\n"},
    {"lone_capital_i",
     "M 1 I 3.\n"
     ".\n",
     "data:1: warning: 'I' stands where a slot would, but is a letter: timetable ignores it\n"
     "data:1: note: write the digit meant: 1, if the letter stands for it\n"
     "\n"
     "key  fixed  alternative  lines  name\n"
     "M    1 3    -            1\n"},
    // A name of 100 bytes is shown whole.
    {"name_of_a_hundred_bytes", "M 1. "s + std::string(100, 'n') + "\n.\n",
     "key  fixed  alternative  lines  name\n"
     "M    1      -            1      "s +
         std::string(100, 'n') + "\n"},
};

// Makes one test from each row; a new row needs no other change, as ValuesIn takes the size from
// the array. The lambda puts the row's name in place of a running number, giving for example
// Files/CheckReports.WritesThisReport/four_byte_key, so a test keeps its name when rows are added
// above it. Two rows with the same name would stop the test program at registration.
INSTANTIATE_TEST_SUITE_P(Files, CheckReports, ::testing::ValuesIn(report_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the line after the closing line has been found to be a subject
// line, and warned of, nothing after it is read.
TEST(CheckReports, ReadsNoFurtherThanTheSubjectLineAfterTheClosingLine) {
  // The part of the file that may be read, up to and including the line end of the subject line
  // after the closing line: 5 + 2 + 5 = 12 bytes.
  const std::string read = "M 1.\n.\nP 2.\n";
  // Two more subject lines, 10 bytes, follow the part that may be read. A checker that went on to
  // the end would leave the position at 22, and one that read a single line too many at 17, so
  // either is told from the expected 12.
  Input in(read + "Q 3.\nR 4.\n");
  // Only needed because check_timetable wants a report to fill; this test looks at the file
  // position alone. The warning for such a file is pinned by the row
  // subject_line_after_the_closing_line.
  CheckReport report;
  check_timetable(in, report);
  // ftell gives the position as the reader sees it, not how far stdio has filled its buffer, so
  // buffering does not blur the result. The cast makes both sides signed long; a failed ftell
  // returns -1, which also fails the comparison.
  EXPECT_EQ(std::ftell(in), static_cast<long>(read.size()));
}

std::string lines_of(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// `count` lines of `start` and a tag of two letters of its own, aa, ab and
// on: lines that no one copied from another.
std::string tagged_lines(const std::string& start, int count) {
  // Each call starts its tags again at aa, so lines are distinct within one call; between two
  // calls it is the different start text that keeps them apart.
  std::string text;
  // The tag is i written in base 26 with two letters: 0 gives aa, 25 gives az, 26 gives ba, and
  // 100 gives dw, as 100 = 3 * 26 + 22. Both letters stay within a to z up to a count of 676;
  // beyond that the first one runs past z.
  for (int i = 0; i < count; ++i)
    text += start + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26) + "\n";
  // Every line already ends in a line end, so calls can be joined directly, and a lone full stop
  // appended after them stands on a line of its own as the closing line.
  return text;
}

// Past the hundred kept warnings, each line with a slip counts once, however
// many rules see it.
TEST(CheckReports, CountsEachLinePastTheKeptWarningsOnce) {
  const struct {
    // Built by joining generated lines, hence a string that owns its text, while the two expected
    // pieces are plain literals.
    std::string file;
    const char* first;
    // The line end in front ties the match to the start of a line, and the fixed words before the
    // number keep 101 from passing for 1. The text also pins the wording, "warning" for one and
    // "warnings" for more.
    const char* count;
  } cases[] = {
      // Line 101: an A that adds nothing, and a subject with no lecture.
      {lines_of("M 0.\n", 100) + "Z A .\n.\n", "data:1: warning: slot 0 is never part",
       "\ndata: note: 1 more warning not shown\n"},
      {lines_of("M 0.\n", 100) + "M Room12.\n.\n", "data:1: warning: slot 0 is never part",
       "\ndata: note: 1 more warning not shown\n"},
      // Lines 102 to 202: one A meant for a group, in a file that writes fixed
      // lectures first; the last of them is past the kept warnings.
      {tagged_lines("A 1 A2. Art ", 101) + tagged_lines("B A2 4. Biology ", 101) + ".\n",
       "data:102: warning: the slots after A2 are fixed lectures",
       "\ndata: note: 1 more warning not shown\n"},
      // Line 1: a control character in the name of a subject with no lecture.
      {"Z. a\x01"
       "b\n" +
           lines_of("M 0.\n", 200) + ".\n",
       "data:1: warning: the text after the full stop holds the control character \\x01",
       "\ndata: note: 101 more warnings not shown\n"},
  };
  // The checks inside are EXPECTs, which do not end the test, so one failing file does not hide
  // the results of those after it.
  for (const auto& c : cases) {
    // Kept in a variable because both checks below look at the same report, and the checker need
    // run only once for each file.
    const std::string text = report_of(c.file);
    // With 0 as its start position, rfind can match only at the very beginning, so this is a test
    // for a prefix: it gives 0 on a match and npos otherwise, without searching the rest of a long
    // report. On failure only the first 200 characters are shown, as the full text holds a hundred
    // warnings; substr copes with a shorter text by returning what there is.
    EXPECT_EQ(text.rfind(c.first, 0), 0u) << text.substr(0, 200);
    // Searched for anywhere in the text, since its place depends on the length of all the warnings
    // printed before it. On failure the expected count line is shown, which tells which kind of
    // case failed.
    EXPECT_NE(text.find(c.count), std::string::npos) << c.count;
  }
}

}  // namespace
