// timetable-check's whole report on small files, each of which told a
// fault in the checker's code from the code as it should be: a key read as
// its UTF-8 character, the words that are meant as keys, what is cut and
// escaped, and how many warnings past the kept ones are counted.
#include <gtest/gtest.h>

#include <string>

#include "check/check_timetable.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;

std::string report_of(const std::string& file) {
  Input in(file);
  CheckReport report;
  check_timetable(in, report);
  CapturedOutput out;
  write_report(report, "data");
  return out.text();
}

struct ReportCase {
  const char* name;
  std::string file;
  std::string report;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class CheckReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(CheckReports, WritesThisReport) { EXPECT_EQ(report_of(GetParam().file), GetParam().report); }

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
};

INSTANTIATE_TEST_SUITE_P(Files, CheckReports, ::testing::ValuesIn(report_cases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string lines_of(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// Past the hundred kept warnings, each line with a slip counts once, however
// many rules see it.
TEST(CheckReports, CountsEachLinePastTheKeptWarningsOnce) {
  const struct {
    std::string file;
    const char* first;
    const char* count;
  } cases[] = {
      // Line 101: an A that adds nothing, and a subject with no lecture.
      {lines_of("M 0.\n", 100) + "Z A .\n.\n", "data:1: warning: slot 0 is never part",
       "\ndata: note: 1 more warning not shown\n"},
      {lines_of("M 0.\n", 100) + "M Room12.\n.\n", "data:1: warning: slot 0 is never part",
       "\ndata: note: 1 more warning not shown\n"},
      // Line 1: a control character in the name of a subject with no lecture.
      {"Z. a\x01"
       "b\n" +
           lines_of("M 0.\n", 200) + ".\n",
       "data:1: warning: the text after the full stop holds the control character \\x01",
       "\ndata: note: 101 more warnings not shown\n"},
  };
  for (const auto& c : cases) {
    const std::string text = report_of(c.file);
    EXPECT_EQ(text.rfind(c.first, 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find(c.count), std::string::npos) << c.count;
  }
}

}  // namespace
