// Reading a whole file by name, as both programs read the timetable file.
#pragma once

#include <cerrno>
#include <cstdio>

#include "io/diagnostics.h"

// Opens the file `name` in text mode, hands it to `read` (which takes a
// std::FILE*), and closes it. Returns 0, or the errno of why it could not be
// opened or read to the end. A file that opens but cannot be read, such as a
// folder, is as good as missing.
template <class Read>
int read_file(const char* name, Read read) {
  std::FILE* file = std::fopen(name, "r");
  if (file == nullptr) return reason(errno);
  read(file);
  const int error = std::ferror(file) != 0 ? reason(errno) : 0;
  std::fclose(file);
  return error;
}
