// The one command-line parser both programs use.
#include "io/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// An option's position here is its bit in given: e is 1, q 2, v 4, f 8 and n 16. The expected
// masks below and the indexes into values depend on this order, so a new option belongs at the
// end. The third member marks an option that takes a value, and nullptr means there is no long
// form.
constexpr Option options[] = {
    {'e', "explain"}, {'q', nullptr}, {'v', "verbose"}, {'f', "free", true}, {'n', nullptr, true}};
// The last member decides about a lone "-": with a text it is refused as a usage error, with
// nullptr it is accepted as the file. The number before it is the length of the option array and
// must grow with it.
constexpr CommandLineRules with_options = {"prog", "usage: prog", "", options, 5, "no dash"};
constexpr CommandLineRules dash_reads_input = {"prog", "usage: prog", "", nullptr, 0, nullptr};

struct ParseCase {
  const char* name;
  std::vector<const char*> arguments;  // after the program's name
  // A reference, so the rules must outlive the copies that GoogleTest keeps of each case; the
  // constants above do, being at namespace scope.
  const CommandLineRules& rules;
  CommandLineAction action;
  // Checked for every action, including errors and help: options read before the deciding argument
  // stay recorded. "-eh" asks for help with given 1, and "-ez" fails with given 1.
  unsigned given;
  // Compared only when the action is run; after help or an error the test makes no demand on the
  // file.
  const char* file;  // nullptr for none
  UsageError error;
  // For an unknown long option this is the whole argument as typed, such as "--explain=yes"; for
  // an unknown letter it is a dash and that letter alone, so "-ez" is reported as "-z".
  const char* argument;  // the offending option as the diagnostic names it
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ReadCommandLine : public ::testing::TestWithParam<ParseCase> {};

// Arguments are judged from left to right, and the first help, version or unknown option decides:
// "--help -x" gives help, "-x --help" an error. Surplus files are weaker, since "a b --help" still
// gives help; they count as an error only if nothing later settles the action. After "--"
// everything is a file, even "--help".
TEST_P(ReadCommandLine, TellsWhatTheProgramIsAskedToDo) {
  const ParseCase& c = GetParam();
  // Unlike the argv of main, this vector has no null pointer after its last element, so the parser
  // has to stop at the count it is given.
  std::vector<const char*> argv{"prog"};
  argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
  const CommandLine line = read_command_line(static_cast<int>(argv.size()), argv.data(), c.rules);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.given, c.given);
  EXPECT_EQ(line.error, c.error);
  if (c.action == CommandLineAction::run) {
    // A null file is turned into a text first, because a std::string must not be built from a null
    // pointer.
    EXPECT_EQ(line.file == nullptr ? "(none)" : std::string(line.file),
              c.file == nullptr ? "(none)" : std::string(c.file));
  }
  if (c.error == UsageError::unknown_option) {
    EXPECT_STREQ(line.argument, c.argument);
  }
  if (c.error == UsageError::unknown_letter) {
    // The parser hands back only the letter, so the dash is put in front before comparing.
    EXPECT_EQ(std::string("-") + line.letter, c.argument);
  }
}

using A = CommandLineAction;
using E = UsageError;

// One case a line reads as a table.
// clang-format off
const ParseCase parse_cases[] = {
    {"nothing", {}, with_options, A::run, 0, nullptr, E::none, nullptr},
    {"a_file", {"week.txt"}, with_options, A::run, 0, "week.txt", E::none, nullptr},
    {"short_option", {"-e"}, with_options, A::run, 1, nullptr, E::none, nullptr},
    {"long_option", {"--explain"}, with_options, A::run, 1, nullptr, E::none, nullptr},
    {"second_long_option", {"--verbose"}, with_options, A::run, 4, nullptr, E::none, nullptr},
    {"long_option_then_a_file", {"--explain", "week"}, with_options, A::run, 1, "week", E::none,
     nullptr},
    {"long_option_then_two_files", {"--explain", "a", "b"}, with_options, A::usage_error, 1,
     nullptr, E::too_many_arguments, nullptr},
    {"options_after_the_file", {"week", "-q"}, with_options, A::run, 2, "week", E::none, nullptr},
    {"a_cluster", {"-qe"}, with_options, A::run, 3, nullptr, E::none, nullptr},
    {"help", {"-h"}, with_options, A::help, 0, nullptr, E::none, nullptr},
    {"long_help", {"--help"}, with_options, A::help, 0, nullptr, E::none, nullptr},
    {"help_in_a_cluster", {"-eh"}, with_options, A::help, 1, nullptr, E::none, nullptr},
    {"version", {"--version"}, with_options, A::version, 0, nullptr, E::none, nullptr},
    {"version_before_surplus_operands", {"--version", "a", "b"}, with_options, A::version, 0,
     nullptr, E::none, nullptr},
    {"help_before_an_unknown_option", {"--help", "-x"}, with_options, A::help, 0, nullptr,
     E::none, nullptr},
    {"unknown_before_help", {"-x", "--help"}, with_options, A::usage_error, 0, nullptr,
     E::unknown_letter, "-x"},
    {"help_before_surplus_operands", {"a", "b", "--help"}, with_options, A::help, 0, nullptr,
     E::none, nullptr},
    {"short_help_before_surplus_operands", {"-h", "a", "b"}, with_options, A::help, 0, nullptr,
     E::none, nullptr},
    {"short_help_before_an_unknown_letter", {"-hz"}, with_options, A::help, 0, nullptr, E::none,
     nullptr},
    {"unknown_letter_in_a_cluster", {"-ez"}, with_options, A::usage_error, 1, nullptr,
     E::unknown_letter, "-z"},
    {"unknown_long_before_help", {"--x", "--help"}, with_options, A::usage_error, 0, nullptr,
     E::unknown_option, "--x"},
    {"unknown_long_option", {"--explain=yes"}, with_options, A::usage_error, 0, nullptr,
     E::unknown_option, "--explain=yes"},
    {"a_short_option_has_no_long_form_here", {"--q"}, with_options, A::usage_error, 0, nullptr,
     E::unknown_option, "--q"},
    {"three_dashes", {"---"}, with_options, A::usage_error, 0, nullptr, E::unknown_option, "---"},
    {"unknown_option_after_the_file", {"week", "-x"}, with_options, A::usage_error, 0, nullptr,
     E::unknown_letter, "-x"},
    {"double_dash_ends_the_options", {"--", "-e"}, with_options, A::run, 0, "-e", E::none, nullptr},
    {"double_dash_then_help", {"--", "--help"}, with_options, A::run, 0, "--help", E::none,
     nullptr},
    {"a_second_double_dash_is_a_file", {"--", "--"}, with_options, A::run, 0, "--", E::none,
     nullptr},
    {"options_before_the_double_dash", {"-e", "--", "x"}, with_options, A::run, 1, "x", E::none,
     nullptr},
    {"two_files", {"a", "b"}, with_options, A::usage_error, 0, nullptr, E::too_many_arguments,
     nullptr},
    {"two_files_after_double_dash", {"--", "a", "b"}, with_options, A::usage_error, 0, nullptr,
     E::too_many_arguments, nullptr},
    {"empty_file_name", {""}, with_options, A::usage_error, 0, nullptr, E::empty_file_name,
     nullptr},
    {"empty_file_name_after_double_dash", {"--", ""}, with_options, A::usage_error, 0, nullptr,
     E::empty_file_name, nullptr},
    {"dash_refused", {"-"}, with_options, A::usage_error, 0, nullptr, E::dash_refused, nullptr},
    {"dash_after_double_dash_refused", {"--", "-"}, with_options, A::usage_error, 0, nullptr,
     E::dash_refused, nullptr},
    {"dash_reads_standard_input", {"-"}, dash_reads_input, A::run, 0, "-", E::none, nullptr},
    {"no_options_of_its_own", {"-e"}, dash_reads_input, A::usage_error, 0, nullptr,
     E::unknown_letter, "-e"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Arguments, ReadCommandLine, ::testing::ValuesIn(parse_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Options that take a value, in each form getopt gives them.
struct ValueCase {
  const char* name;
  std::vector<const char*> arguments;
  // The bit is set even when the value is missing: "-qf" gives 2 + 8 = 10 together with
  // missing_value. Giving an option twice sets its bit once.
  unsigned given;
  // An empty value is not the same as none: "--free=" expects "", while nullptr means that the
  // option was not given.
  const char* free_value;  // the value of --free; nullptr for none
  const char* n_value;     // the value of -n
  const char* file;
  UsageError error;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ReadOptionValues : public ::testing::TestWithParam<ValueCase> {};

// Makes a null pointer comparable as text while keeping it distinct from an empty string.
std::string or_none(const char* text) { return text == nullptr ? "(none)" : text; }

// In a cluster, the first letter that takes a value ends the options: the rest of the argument is
// its value, or the next argument if nothing is left. So "-ef5" gives 1 + 8 = 9 with value "5",
// while "-fe" gives 8 with value "e". The next argument is taken as it stands, even if it looks
// like an option, as in "-f -e".
TEST_P(ReadOptionValues, TakesEachValueWhereItStands) {
  const ValueCase& c = GetParam();
  std::vector<const char*> argv{"prog"};
  argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
  const CommandLine line =
      read_command_line(static_cast<int>(argv.size()), argv.data(), with_options);
  EXPECT_EQ(line.error, c.error);
  EXPECT_EQ(line.given, c.given);
  // After an error, neither the values nor the file are compared.
  if (c.error != UsageError::none) return;
  EXPECT_EQ(line.action, CommandLineAction::run);
  // 3 and 4 are the positions of --free and -n in the option array.
  EXPECT_EQ(or_none(line.values[3]), or_none(c.free_value));
  EXPECT_EQ(or_none(line.values[4]), or_none(c.n_value));
  EXPECT_EQ(or_none(line.file), or_none(c.file));
}

// clang-format off
const ValueCase value_cases[] = {
    {"short_then_the_next_argument", {"-f", "5"}, 8, "5", nullptr, nullptr, E::none},
    {"short_with_the_value_attached", {"-f19"}, 8, "19", nullptr, nullptr, E::none},
    {"long_then_the_next_argument", {"--free", "1,9"}, 8, "1,9", nullptr, nullptr, E::none},
    {"long_with_an_equals_sign", {"--free=1,9"}, 8, "1,9", nullptr, nullptr, E::none},
    {"an_empty_value_after_equals", {"--free="}, 8, "", nullptr, nullptr, E::none},
    {"an_empty_next_argument", {"-f", ""}, 8, "", nullptr, nullptr, E::none},
    {"the_value_may_look_like_an_option", {"-f", "-e"}, 8, "-e", nullptr, nullptr, E::none},
    {"the_value_is_no_file", {"-f", "5", "week"}, 8, "5", nullptr, "week", E::none},
    {"a_cluster_ends_in_the_value", {"-ef5"}, 9, "5", nullptr, nullptr, E::none},
    {"a_cluster_then_the_next_argument", {"-ef", "5", "-q"}, 11, "5", nullptr, nullptr, E::none},
    {"the_letters_after_it_are_its_value", {"-fe"}, 8, "e", nullptr, nullptr, E::none},
    {"the_last_value_given_counts", {"-f1", "--free", "2"}, 8, "2", nullptr, nullptr, E::none},
    {"two_options_with_values", {"-n", "x", "-f3"}, 24, "3", "x", nullptr, E::none},
    {"a_value_after_the_double_dash_is_a_file", {"--", "-f5"}, 0, nullptr, nullptr, "-f5",
     E::none},
    {"short_missing_its_value", {"-f"}, 8, nullptr, nullptr, nullptr, E::missing_value},
    {"long_missing_its_value", {"--free"}, 8, nullptr, nullptr, nullptr, E::missing_value},
    {"a_cluster_missing_its_value", {"-qf"}, 10, nullptr, nullptr, nullptr, E::missing_value},
    {"an_option_without_a_value_takes_no_equals", {"--explain=5"}, 0, nullptr, nullptr, nullptr,
     E::unknown_option},
    {"a_prefix_is_no_option", {"--fre=5"}, 0, nullptr, nullptr, nullptr, E::unknown_option},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Values, ReadOptionValues, ::testing::ValuesIn(value_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Of two options that undo each other, such as --explain and --plain, the
// later one decides: the parser tells which came last.
TEST(ReadCommandLine, TellsWhichOfTwoOptionsCameLast) {
  // Static because the constexpr rules below store a pointer to this array, and a constant
  // expression may only point to static storage. Letter 0 leaves --plain without a short form.
  static constexpr Option undoing[] = {{'e', "explain"}, {0, "plain"}};
  constexpr CommandLineRules rules = {"prog", "usage: prog", "", undoing, 2, nullptr};
  const struct {
    // These lists start with the program's name, unlike those of the tables above, and so are
    // passed on unchanged.
    std::vector<const char*> arguments;
    CommandLineAction action;
    // Compared only when the action is run; in the help and error cases it has no effect.
    bool explain;
  } cases[] = {
      {{"prog", "data"}, A::run, false},
      {{"prog", "-e"}, A::run, true},
      {{"prog", "--plain"}, A::run, false},
      {{"prog", "-e", "--plain"}, A::run, false},
      {{"prog", "--plain", "-e"}, A::run, true},
      {{"prog", "--plain", "--explain", "data"}, A::run, true},
      {{"prog", "--explain", "--plain", "data"}, A::run, false},
      {{"prog", "-e", "--plain", "-e"}, A::run, true},
      {{"prog", "--plain", "--", "-e"}, A::run, false},  // -e is the file
      {{"prog", "--plain", "-"}, A::run, false},
      {{"prog", "--plain", "-he"}, A::help, false},         // help decides
      {{"prog", "--plain", "-xe"}, A::usage_error, false},  // so does x
  };
  for (const auto& c : cases) {
    const CommandLine line =
        read_command_line(static_cast<int>(c.arguments.size()), c.arguments.data(), rules);
    EXPECT_EQ(line.action, c.action) << c.arguments.back();
    if (line.action == A::run) {
      // 0 and 1 are the positions of explain and plain. The last use of each counts, so "-e
      // --plain -e" is true although the mask in given would be the same for "-e --plain". With
      // only -e the answer is true, with neither option false.
      EXPECT_EQ(line.given_after(0, 1), c.explain) << c.arguments.back();
    }
  }
}

// Uses a CommandLine with its default values instead of a parsed one, so the test also fixes that
// these defaults lead to no output and a result of 0.
TEST(AnswerCommandLine, HasNothingToSayWhenTheProgramIsToRun) {
  CapturedOutput out;
  EXPECT_EQ(answer_command_line(CommandLine{}, with_options), 0);
  EXPECT_EQ(out.text(), "");
}

}  // namespace
