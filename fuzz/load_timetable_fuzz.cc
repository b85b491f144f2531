// Feeds arbitrary bytes to the timetable file reader. It must end, touch
// nothing outside the subject table, and store nothing under a key of 0x80 or
// above (which the table has no room for past 0xFE).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "timetable/load_timetable.h"
#include "timetable/timetable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (Subject& subject : subjects) subject = Subject{};
  std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  if (file == nullptr) return 0;
  load_timetable(file);
  std::fclose(file);
  for (int key = 0x80; key < subject_table_size; ++key)
    if (!subjects[key].fixed.is_empty() || !subjects[key].alternative.is_empty()) std::abort();
  return 0;
}
