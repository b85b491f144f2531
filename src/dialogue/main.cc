// timetable: lists the timetables in which a student's chosen subjects fit.

#include <cstdio>
#include <iterator>

#include "dialogue/dialogue.h"
#include "dialogue/kept_free.h"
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
constexpr int free_option = 1;
constexpr Option options[] = {{'e', "explain"}, {'f', "free", true}};

constexpr CommandLineRules rules = {
    program,
    "usage: timetable [-e | --explain] [-f SLOTS | --free SLOTS] [-h | --help] [--version] "
    "[FILE]",
    "  FILE              the timetable file (default: data in the current folder)\n"
    "  -e, --explain     after each answer, advise: where each clash is, why nothing\n"
    "                    fits, which one or two subjects to leave out, which\n"
    "                    subject could still be added\n"
    "  -f, --free SLOTS  keep the slots SLOTS free, digits 1 to 9 (5, or 1,9):\n"
    "                    rows show them as -, and nothing is placed there\n"
    "  -h, --help        show this help\n"
    "      --version     show the version\n"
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

  CommandLine line = read_command_line(argc, argv, rules);
  AnswerOptions answering;
  if (line.action == CommandLineAction::run && line.has(free_option) &&
      !read_kept_free(line.values[free_option], answering.kept_free))
    line.refuse_value(rules, free_option, "give slots 1 to 9, such as 5 or 1,9");
  if (line.action != CommandLineAction::run) return answer_command_line(line, rules);
  answering.explain = line.has(explain_option);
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

  if (answering.kept_free != 0 && kept_free_cell_is_a_key()) {
    // A kept-free cell must never pass for that subject's lecture.
    std::fputs("timetable: --free marks kept-free slots with '-', which is a subject key in ",
               stderr);
    if (line.file != nullptr)
      write_escaped(line.file, stderr);
    else
      std::fputs("the timetable file", stderr);
    std::fputc('\n', stderr);
    return finish_output(program, status_usage);
  }

  int read_error = 0;
  run_dialogue(standard_input_source(), answering, read_error);
  if (read_error != 0) {
    output.flush();
    report_error(program, "read error", read_error);
    return finish_output(program, status_io_error);
  }
  return finish_output(program, 0);
}
