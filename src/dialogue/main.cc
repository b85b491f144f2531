// timetable: lists the timetables in which a student's chosen subjects fit.

#include <cstdio>

#include "dialogue/dialogue.h"
#include "dialogue/standard_input.h"
#include "timetable/diagnostics.h"
#include "timetable/load_timetable.h"
#include "timetable/platform.h"
#include "timetable/read_file.h"
#include "timetable/writer.h"

namespace {
constexpr const char* program = "timetable";
}  // namespace

int main() {
  // The writer does all the buffering; stdio passes its chunks straight on.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  output.bind(stream_sink(stdout));

  const int file_error = read_file(timetable_file_name, load_timetable);
  if (file_error != 0) {
    output.text("timetable file could not be found");
    // On a terminal the diagnostic and the shell's prompt each get a line.
    if (is_terminal(stdout)) output.put('\n');
    output.flush();
    report_unreadable(program, timetable_file_name, file_error);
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
