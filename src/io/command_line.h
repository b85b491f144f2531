// The command line of both programs, read as command-line tools read theirs:
// options anywhere, clustered or not ("-eh"), "--" ends them, and at most
// one operand, the FILE to read. Every program has -h, --help and --version.
// An option that takes a value takes it as getopt does: "-f 5", "-f5",
// "--free 5" or "--free=5"; in a cluster the rest of it is the value
// ("-ef5").
#pragma once

// An option of one program besides -h, --help and --version.
struct Option {
  char short_name;           // the letter after "-", or 0 for none
  const char* long_name;     // the name after "--", or nullptr for none
  bool takes_value = false;  // whether a value comes with it
};

// Options a program may have besides -h, --help and --version.
constexpr int max_options = 8;

// What one program's command line looks like.
struct CommandLineRules {
  const char* program;  // the name its diagnostics start with
  const char* usage;    // its usage line, without a line end
  const char* help;     // the lines --help writes after the usage line
  const Option* options;
  int option_count;
  // The reason "-" may not name FILE, or nullptr when "-" names standard
  // input.
  const char* dash_refusal;
};

enum class CommandLineAction { run, help, version, usage_error };

enum class UsageError {
  none,
  unknown_option,  // `argument` is the option as typed
  unknown_letter,  // `letter` after "-", within a cluster
  too_many_arguments,
  empty_file_name,
  dash_refused,
  missing_value,  // `argument` ("--free") or `letter` ("-f") lacks its value
  bad_value,      // `argument` is the option's value, `reason` why it is wrong
};

struct CommandLine {
  CommandLineAction action = CommandLineAction::run;
  unsigned given = 0;          // bit i set when options[i] was given
  const char* file = nullptr;  // the FILE operand as typed; nullptr for none
  UsageError error = UsageError::none;
  const char* argument = nullptr;
  char letter = 0;
  // The value of each option that takes one, the last one given; nullptr
  // for an option not given.
  const char* values[max_options] = {};
  // For bad_value: the option, as its long name or letter, and why.
  const Option* option = nullptr;
  const char* reason = nullptr;

  // Where each option was last given, counting options from 1 in the order
  // they stand; 0 for one not given.
  int last_place[max_options] = {};
  int options_read = 0;

  bool has(int option) const { return (given >> option & 1u) != 0; }

  // Whether options[a] was given after the last options[b], or without it:
  // of two options that undo each other, the later one decides.
  bool given_after(int a, int b) const { return last_place[a] > last_place[b]; }

  // Records options[i] as given here.
  void give(int i) {
    given |= 1u << i;
    last_place[i] = ++options_read;
  }

  // Makes this line a usage error: the value of `options[i]` is wrong for
  // `why` (a phrase such as "give slots 1 to 9").
  void refuse_value(const CommandLineRules& rules, int i, const char* why);
};

// Reads argv[1] to argv[argc - 1]. The first -h, --help, --version or
// unknown option decides what the program does; only without one are the
// operands checked: one at most, and not empty.
CommandLine read_command_line(int argc, const char* const* argv, const CommandLineRules& rules);

// Answers a command line whose action is not `run` (for `run` it does
// nothing and returns 0): the usage line and the
// help on standard output (status 0), the program's name and version there
// (status 0), or a one-line diagnostic and the usage line on standard error
// (status 2). Returns the exit status, as finish_output does.
int answer_command_line(const CommandLine& line, const CommandLineRules& rules);
