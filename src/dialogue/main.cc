// timetable: lists the timetables in which a student's chosen subjects fit.

#include <cstdio>
#include <cstring>

#include "dialogue/dialogue.h"
#include "timetable/load_timetable.h"
#include "timetable/writer.h"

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
    output.flush();
    return 1;
  }
  std::fclose(file);

  run_dialogue(stdin);
  output.flush();
  return 0;
}
