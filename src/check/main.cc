// timetable-check: shows how timetable reads a timetable file, and points at
// every likely mistake in it.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "check/check_timetable.h"
#include "io/command_line.h"
#include "io/diagnostics.h"
#include "io/platform.h"
#include "io/read_file.h"
#include "io/writer.h"
#include "timetable/load_timetable.h"

namespace {

constexpr const char* program = "timetable-check";
constexpr int status_warnings = 1;

constexpr CommandLineRules rules = {
    program,
    "usage: timetable-check [-h | --help] [--version] [FILE]",
    "  FILE           the file to check (default: data; - for standard input)\n"
    "  -h, --help     show this help\n"
    "      --version  show the version\n"
    "The manual page: man timetable-check, or docs/timetable-check.1 in the source folder\n",
    nullptr,
    0,
    nullptr,  // "-" reads standard input
};

// How warnings name standard input.
constexpr const char* standard_input_name = "<stdin>";

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  output.bind(stream_sink(stdout));

  const CommandLine line = read_command_line(argc, argv, rules);
  if (line.action != CommandLineAction::run) return answer_command_line(line, rules);
  const char* file_name = line.file != nullptr ? line.file : timetable_file_name;

  // The report's memory is bounded, but the system may still refuse it.
  try {
    CheckReport report;
    if (std::strcmp(file_name, "-") == 0) {
      file_name = standard_input_name;
      // Typed at a terminal, the file ends at its closing line, as timetable
      // reads it: what follows is never read, and no Ctrl-D is needed.
      check_timetable(stdin, report,
                      is_terminal(stdin) ? AfterClosingLine::unread : AfterClosingLine::read);
      if (std::ferror(stdin) != 0) {
        report_error(program, "cannot read <stdin>", reason(errno));
        return finish_output(program, status_io_error);
      }
    } else {
      const int file_error =
          read_file(file_name, [&report](std::FILE* file) { check_timetable(file, report); });
      if (file_error != 0) {
        report_unreadable(program, file_name, file_error);
        return finish_output(program, status_io_error);
      }
    }

    write_report(report, file_name);
    return finish_output(program, report.clean() ? 0 : status_warnings);
  } catch (const std::bad_alloc&) {
    output.flush();
    std::fputs("timetable-check: out of memory\n", stderr);
    return status_io_error;
  }
}
