#pragma once

#include <cstdio>

// The file the timetable is read from, in the current directory.
constexpr const char* timetable_file_name = "data";

// Reads a timetable file from `file` into the subject table, up to and
// including its closing line (a line whose key is a full stop). A file that
// ends earlier counts as far as it was read. A read error stops reading;
// the caller tells it by std::ferror(file).
void load_timetable(std::FILE* file);
