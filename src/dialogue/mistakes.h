// The line that points at likely mistakes in the timetable file, at start-up
// at a terminal: "data: 2 likely mistakes; see timetable-check data".
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

// Runs timetable-check's rules over `file` from where it stands and returns
// the number of warnings, or -1 when the memory for them cannot be had.
long count_likely_mistakes(std::FILE* file);

// Writes `name` as a shell command line needs it: as it is when it holds
// only letters, digits and "._/-", else between single quotes, a quote
// inside them as '\''; with "./" before a name that starts with "-", so
// that it is no option.
void write_shell_word(std::string_view name);

// Writes the line for `count` warnings in the file named `file_name`, or
// nothing for none.
void write_mistakes_line(const char* file_name, long count);
