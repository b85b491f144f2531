// timetable: lists the timetables in which a student's chosen subjects fit.

#include <cstdio>
#include <iterator>

#include "dialogue/dialogue.h"
#include "dialogue/kept_free.h"
#include "dialogue/mistakes.h"
#include "dialogue/pager.h"
#include "dialogue/standard_input.h"
#include "dialogue/summary.h"
#include "dialogue/terminal_options.h"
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
constexpr int plain_option = 2;
constexpr int no_pager_option = 3;
constexpr Option options[] = {{'e', "explain"}, {'f', "free", true}, {0, "plain"}, {0, "no-pager"}};

constexpr CommandLineRules rules = {
    program,
    "usage: timetable [-e | --explain] [-f SLOTS | --free SLOTS] [--plain] [--no-pager] "
    "[-h | --help] [--version] [FILE]",
    "  FILE              the timetable file (default: data in the current folder)\n"
    "  -e, --explain     after each answer, advise: where each clash is, why nothing\n"
    "                    fits, which one or two subjects to leave out, which\n"
    "                    subject could still be added (at a terminal, always)\n"
    "  -f, --free SLOTS  keep the slots SLOTS free, digits 1 to 9 (5, or 1,9):\n"
    "                    rows show them as -, and nothing is placed there\n"
    "      --plain       at a terminal, the dialogue as through a pipe: no advice\n"
    "                    (unless -e follows), no summary of the file, no pager\n"
    "      --no-pager    at a terminal, never send a tall answer through the pager\n"
    "  -h, --help        show this help\n"
    "      --version     show the version\n"
    "The manual page: man timetable, or docs/timetable.1 in the source folder\n",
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
  // At a terminal the dialogue is the student's desk: the file at a
  // glance, likely mistakes pointed at, advice and a pager; --plain gives
  // the dialogue of a pipe, which scripts and screen readers expect.
  const bool at_desk = is_terminal(stdin) && is_terminal(stdout) && !line.has(plain_option);
  answering.explain = line.given_after(explain_option, plain_option);
  if (at_desk) {
    answering.explain = true;
    if (!line.has(no_pager_option)) answering.pager = pager_command();
  }
  const char* file_name = line.file != nullptr ? line.file : timetable_file_name;

  long mistakes = 0;
  const int file_error = read_file(file_name, [at_desk, &mistakes](std::FILE* file) {
    load_timetable(file);
    // The summary and the checker read the file again from its start; a
    // file that cannot go back, such as a pipe, gets no names and no check.
    if (!at_desk || std::ferror(file) != 0) return;
    const bool rewound = std::fseek(file, 0, SEEK_SET) == 0;
    if (rewound) read_subject_names(file);
    mistakes = rewound && std::fseek(file, 0, SEEK_SET) == 0 ? count_likely_mistakes(file) : 0;
  });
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

  if (at_desk) {
    int rows = 0;
    int columns = 0;
    window_for_answers(rows, columns);
    write_summary(file_name, columns);
    write_mistakes_line(file_name, mistakes);
  }

  int read_error = 0;
  // --plain reads a terminal as a pipe is read: the words people type to
  // leave are keys like any other.
  run_dialogue(standard_input_source(!line.has(plain_option)), answering, read_error);
  if (read_error != 0) {
    output.flush();
    report_error(program, "read error", read_error);
    return finish_output(program, status_io_error);
  }
  return finish_output(program, 0);
}
