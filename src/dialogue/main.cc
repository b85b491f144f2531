// timetable: lists the timetables in which a student's chosen subjects fit.

#include <cstdio>
#include <iterator>

#include "dialogue/dialogue.h"
#include "dialogue/explain.h"
#include "dialogue/standard_input.h"
#include "io/command_line.h"
#include "io/diagnostics.h"
#include "io/platform.h"
#include "io/read_file.h"
#include "io/writer.h"
#include "timetable/load_timetable.h"

namespace {

constexpr const char* program = "timetable";

constexpr int explain_option = 0;
constexpr Option options[] = {{'e', "explain"}};

constexpr CommandLineRules rules = {
    program,
    "usage: timetable [-e | --explain] [-h | --help] [--version] [FILE]",
    "  FILE           the timetable file (default: data in the current folder)\n"
    "  -e, --explain  after each answer, say why nothing fits and what to leave out\n"
    "  -h, --help     show this help\n"
    "      --version  show the version\n"
    "The manual page: man timetable\n",
    options,
    static_cast<int>(std::size(options)),
    // Standard input is where the choices come from.
    "'-' cannot name the timetable file: standard input holds the choices",
};

}  // namespace

int main(int argc, char** argv) {
  // The writer does all the buffering; stdio passes its chunks straight on.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  output.bind(stream_sink(stdout));

  const CommandLine line = read_command_line(argc, argv, rules);
  if (line.action != CommandLineAction::run) return answer_command_line(line, rules);
  explain_answers = line.has(explain_option);
  const char* file_name = line.file != nullptr ? line.file : timetable_file_name;

  const int file_error = read_file(file_name, load_timetable);
  if (file_error != 0) {
    output.text("timetable file could not be found");
    // On a terminal the diagnostic and the shell's prompt each get a line.
    if (is_terminal(stdout)) output.put('\n');
    output.flush();
    report_unreadable(program, file_name, file_error);
    return finish_output(program, status_unreadable_file);
  }

  int read_error = 0;
  run_dialogue(standard_input_source(), read_error);
  if (read_error != 0) {
    output.flush();
    report_error(program, "read error", read_error);
    return finish_output(program, status_io_error);
  }
  return finish_output(program, 0);
}
