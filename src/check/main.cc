// timetable-check: shows how timetable reads a timetable file, and points at
// every likely mistake in it.

#include <cstdio>
#include <cstring>
#include <new>

#include "check/check_timetable.h"
#include "timetable/diagnostics.h"
#include "timetable/load_timetable.h"
#include "timetable/read_file.h"
#include "timetable/writer.h"

namespace {

constexpr const char* program = "timetable-check";
constexpr int status_warnings = 1;
constexpr const char* usage = "usage: timetable-check [FILE]\n";

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  output.bind(stream_sink(stdout));

  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    output.text(usage);
    return finish_output(program, 0);
  }
  if (argc > 2 || (argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0')) {
    std::fputs(usage, stderr);
    return finish_output(program, status_io_error);
  }
  const char* file_name = argc == 2 ? argv[1] : timetable_file_name;

  // The report's memory is bounded, but the system may still refuse it.
  try {
    CheckReport report;
    const int file_error =
        read_file(file_name, [&report](std::FILE* file) { check_timetable(file, report); });
    if (file_error != 0) {
      report_unreadable(program, file_name, file_error);
      return finish_output(program, status_io_error);
    }

    write_report(report, file_name);
    return finish_output(program, report.clean() ? 0 : status_warnings);
  } catch (const std::bad_alloc&) {
    output.flush();
    std::fputs("timetable-check: out of memory\n", stderr);
    return status_io_error;
  }
}
