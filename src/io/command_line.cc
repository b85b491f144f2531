#include "io/command_line.h"

#include <cstdio>
#include <cstring>

#include "io/diagnostics.h"
#include "io/writer.h"

namespace {

bool is(const char* argument, const char* text) { return std::strcmp(argument, text) == 0; }

// Takes the long option `name` (the argument after its "--"). Returns false
// when it has decided the action.
bool take_long(const char* argument, const CommandLineRules& rules, CommandLine& line) {
  const char* name = argument + 2;
  if (is(name, "help")) {
    line.action = CommandLineAction::help;
    return false;
  }
  if (is(name, "version")) {
    line.action = CommandLineAction::version;
    return false;
  }
  for (int i = 0; i < rules.option_count; ++i) {
    if (rules.options[i].long_name != nullptr && is(name, rules.options[i].long_name)) {
      line.given |= 1u << i;
      return true;
    }
  }
  line.action = CommandLineAction::usage_error;
  line.error = UsageError::unknown_option;
  line.argument = argument;
  return false;
}

// Takes the letters of a cluster such as "-eh". Returns false when one of
// them has decided the action.
bool take_letters(const char* argument, const CommandLineRules& rules, CommandLine& line) {
  for (const char* letter = argument + 1; *letter != '\0'; ++letter) {
    if (*letter == 'h') {
      line.action = CommandLineAction::help;
      return false;
    }
    int i = 0;
    while (i < rules.option_count && rules.options[i].short_name != *letter) ++i;
    if (i == rules.option_count) {
      line.action = CommandLineAction::usage_error;
      line.error = UsageError::unknown_letter;
      line.argument = argument;
      line.letter = *letter;
      return false;
    }
    line.given |= 1u << i;
  }
  return true;
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv, const CommandLineRules& rules) {
  CommandLine line;
  int operands = 0;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    const bool is_option = !options_ended && argument[0] == '-' && argument[1] != '\0';
    if (!is_option) {
      if (operands++ == 0) line.file = argument;
    } else if (is(argument, "--")) {
      options_ended = true;
    } else if (argument[1] == '-' ? !take_long(argument, rules, line)
                                  : !take_letters(argument, rules, line)) {
      return line;
    }
  }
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
  } else {
    std::fputs(rules.dash_refusal, stderr);
  }
  std::fprintf(stderr, "\n%s\n", rules.usage);
  return finish_output(rules.program, status_usage);
}
