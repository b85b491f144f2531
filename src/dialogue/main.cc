// timetable: lists the timetables in which a student's chosen subjects fit.

#include <cstdio>
#include <cstring>

#include "dialogue/dialogue.h"
#include "timetable/load_timetable.h"
#include "timetable/writer.h"

namespace {

// Exit statuses besides 0, the status of a normal quit.
constexpr int status_no_timetable = 1;
constexpr int status_write_error = 2;

// Flushes the output and returns `status`, or reports on standard error why
// the output could not be written and returns status_write_error.
int finish(int status) {
  output.flush();
  if (output.error() == 0) return status;
  std::fprintf(stderr, "timetable: write error: %s\n", std::strerror(output.error()));
  return status_write_error;
}

}  // namespace

int main() {
  // The writer does all the buffering; stdio passes its chunks straight on.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  output.bind(stdout);

  std::FILE* file = std::fopen(timetable_file_name, "r");
  if (file != nullptr) load_timetable(file);
  // A file that opens but cannot be read (a directory, a read error) is as
  // good as missing.
  if (file == nullptr || std::ferror(file) != 0) {
    output.text("timetable file could not be found");
    return finish(status_no_timetable);
  }
  std::fclose(file);

  run_dialogue(stdin);
  return finish(0);
}
