// Each rule of timetable-check on its own: a file where it warns (at which
// line, in which words, with which fix), that file with the fix applied,
// which gets no warning, and an honest file close to the slip that it
// leaves alone.
#include <gtest/gtest.h>

#include <string>

#include "check/check_timetable.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;

CheckReport check(const std::string& file) {
  Input in(file);
  CheckReport report;
  check_timetable(in, report);
  return report;
}

struct RuleCase {
  const char* rule;
  std::string slip;     // the file with the slip
  long line;            // where it is
  const char* warning;  // a phrase of its warning
  const char* fix;      // a phrase of the fix it offers
  std::string fixed;    // the file with that fix applied
  std::string quiet;    // an honest file like it
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.rule; }

const std::string end = "H 1. History\n.\n";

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
  ASSERT_EQ(report.warning_count(), 1)
      << (report.warnings.empty() ? "" : report.warnings[0].message);
  const Warning& warning = report.warnings[0];
  EXPECT_EQ(warning.line, c.line);
  EXPECT_NE(warning.message.find(c.warning), std::string::npos) << warning.message;
  EXPECT_NE(warning.note.find(c.fix), std::string::npos) << warning.note;

  const CheckReport fixed = check(c.fixed);
  EXPECT_TRUE(fixed.clean()) << fixed.warnings[0].message;
  const CheckReport quiet = check(c.quiet);
  EXPECT_TRUE(quiet.clean()) << quiet.warnings[0].message;
}

INSTANTIATE_TEST_SUITE_P(Rules, CheckRules, ::testing::ValuesIn(rule_cases),
                         [](const auto& info) { return std::string(info.param.rule); });

}  // namespace
