/*
 * Turns argv into a CommandLine by a table of options, then writes the answer for help, version or
 * a usage error. read_command_line walks the arguments from left to right and passes its index by
 * reference to take_long and take_letters, so that they can consume a value from the next
 * argument. Either returns false once the action is decided, which ends the walk there; operands
 * are judged only after a full walk. refuse_value records a bad value in the same fields, for
 * answer_command_line to report.
 */
#include "io/command_line.h"

#include <cstdio>
#include <cstring>

#include "io/diagnostics.h"
#include "io/writer.h"

namespace {

bool is(const char* argument, const char* text) { return std::strcmp(argument, text) == 0; }

// "--exp" does not match "explain": the first 3 bytes agree, but long_name[3] is 'l', not the end.
bool is_name(const char* name, std::size_t length, const char* long_name) {
  return long_name != nullptr && std::strncmp(name, long_name, length) == 0 &&
         long_name[length] == '\0';
}

// Takes the long option `name` (the argument after its "--"), and its value
// after an "=" or from the next argument, which `next` then steps past.
// Returns false when it has decided the action.
bool take_long(const char* argument, int argc, const char* const* argv, int& next,
               const CommandLineRules& rules, CommandLine& line) {
  const char* name = argument + 2;
  if (is(name, "help")) {
    line.action = CommandLineAction::help;
    return false;
  }
  if (is(name, "version")) {
    line.action = CommandLineAction::version;
    return false;
  }
  const char* equals = std::strchr(name, '=');
  const std::size_t length =
      equals != nullptr ? static_cast<std::size_t>(equals - name) : std::strlen(name);
  for (int i = 0; i < rules.option_count; ++i) {
    const Option& option = rules.options[i];
    // "--explain=yes" is no option of its own: only a value option has "=".
    if (!is_name(name, length, option.long_name) || (equals != nullptr && !option.takes_value))
      continue;
    line.give(i);
    if (!option.takes_value) return true;
    if (equals != nullptr) {
      line.values[i] = equals + 1;
    } else if (next < argc) {
      // The next argument is taken whatever it looks like, so a value may start with a dash, and
      // even "--" is consumed here.
      line.values[i] = argv[next++];
    } else {
      line.action = CommandLineAction::usage_error;
      line.error = UsageError::missing_value;
      line.argument = argument;
      return false;
    }
    return true;
  }
  line.action = CommandLineAction::usage_error;
  line.error = UsageError::unknown_option;
  line.argument = argument;
  return false;
}

// Takes the letters of a cluster such as "-eh"; a letter that takes a value
// takes the rest of the cluster, or else the next argument, which `next`
// then steps past. Returns false when one of them has decided the action.
bool take_letters(const char* argument, int argc, const char* const* argv, int& next,
                  const CommandLineRules& rules, CommandLine& line) {
  for (const char* letter = argument + 1; *letter != '\0'; ++letter) {
    // Tested before the table, so an option with this short name would never be reached. Letters
    // before it in the cluster have already been given.
    if (*letter == 'h') {
      line.action = CommandLineAction::help;
      return false;
    }
    int i = 0;
    while (i < rules.option_count && rules.options[i].short_name != *letter) ++i;
    if (i == rules.option_count) {
      line.action = CommandLineAction::usage_error;
      line.error = UsageError::unknown_letter;
      line.letter = *letter;
      return false;
    }
    line.give(i);
    if (!rules.options[i].takes_value) continue;
    // If w takes a value, "-ew80" gives e, then w with the value "80"; the return below keeps "80"
    // from being read as letters.
    if (letter[1] != '\0') {
      line.values[i] = letter + 1;
    } else if (next < argc) {
      line.values[i] = argv[next++];
    } else {
      line.action = CommandLineAction::usage_error;
      line.error = UsageError::missing_value;
      line.letter = *letter;
      return false;
    }
    return true;
  }
  return true;
}

}  // namespace

// values[i] must already be set, since it is written out as the refused text. The option is kept
// as a pointer into rules, which must outlive the report.
void CommandLine::refuse_value(const CommandLineRules& rules, int i, const char* why) {
  action = CommandLineAction::usage_error;
  error = UsageError::bad_value;
  argument = values[i];
  option = &rules.options[i];
  reason = why;
}

CommandLine read_command_line(int argc, const char* const* argv, const CommandLineRules& rules) {
  CommandLine line;
  int operands = 0;
  bool options_ended = false;
  for (int i = 1; i < argc;) {
    const char* argument = argv[i++];
    // A lone "-" and an empty argument are operands; argument[1] is looked at only after a dash,
    // so the test stays inside the string.
    const bool is_option = !options_ended && argument[0] == '-' && argument[1] != '\0';
    if (!is_option) {
      // Only the first operand is kept, but the count goes on so that a second one can be refused
      // after the walk.
      if (operands++ == 0) line.file = argument;
    } else if (is(argument, "--")) {
      options_ended = true;
    } else if (argument[1] == '-' ? !take_long(argument, argc, argv, i, rules, line)
                                  : !take_letters(argument, argc, argv, i, rules, line)) {
      return line;
    }
  }
  // Reached only when no option ended the walk, so "a b --help" still shows help.
  if (operands > 1) {
    line.error = UsageError::too_many_arguments;
  } else if (line.file != nullptr && line.file[0] == '\0') {
    line.error = UsageError::empty_file_name;
  } else if (line.file != nullptr && is(line.file, "-") && rules.dash_refusal != nullptr) {
    line.error = UsageError::dash_refused;
  }
  if (line.error != UsageError::none) line.action = CommandLineAction::usage_error;
  return line;
}

int answer_command_line(const CommandLine& line, const CommandLineRules& rules) {
  switch (line.action) {
    case CommandLineAction::help:
      output.text(rules.usage);
      output.put('\n');
      output.text(rules.help);
      return finish_output(rules.program, 0);
    case CommandLineAction::version:
      output.text(rules.program);
      output.text(" " TIMETABLE_VERSION "\n");
      return finish_output(rules.program, 0);
    case CommandLineAction::run:  // nothing to answer
      return 0;
    case CommandLineAction::usage_error: break;
  }
  // A usage error: what was wrong, then how it is used.
  std::fprintf(stderr, "%s: ", rules.program);
  if (line.error == UsageError::unknown_option || line.error == UsageError::unknown_letter) {
    const char letter_option[] = {'-', line.letter, '\0'};
    std::fputs("unknown option '", stderr);
    write_escaped(line.error == UsageError::unknown_letter ? letter_option : line.argument, stderr);
    std::fputc('\'', stderr);
  } else if (line.error == UsageError::too_many_arguments) {
    std::fputs("too many arguments", stderr);
  } else if (line.error == UsageError::empty_file_name) {
    std::fputs("empty file name", stderr);
  } else if (line.error == UsageError::missing_value) {
    std::fputs("option '", stderr);
    // take_long records the argument, take_letters only the letter; that letter matched an entry
    // of the table, so it goes out unescaped.
    if (line.argument != nullptr)
      write_escaped(line.argument, stderr);
    else
      std::fprintf(stderr, "-%c", line.letter);
    std::fputs("' needs a value", stderr);
  } else if (line.error == UsageError::bad_value) {
    std::fputs("invalid value '", stderr);
    write_escaped(line.argument, stderr);
    if (line.option->long_name != nullptr)
      std::fprintf(stderr, "' for --%s: %s", line.option->long_name, line.reason);
    else
      std::fprintf(stderr, "' for -%c: %s", line.option->short_name, line.reason);
  } else {
    // Left for dash_refused, which read_command_line sets only when dash_refusal is not null.
    std::fputs(rules.dash_refusal, stderr);
  }
  std::fprintf(stderr, "\n%s\n", rules.usage);
  return finish_output(rules.program, status_usage);
}
