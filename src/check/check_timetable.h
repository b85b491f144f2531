// timetable-check's reading of a timetable file: the subjects as timetable
// will see them, and the likely mistakes that change what it sees.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "timetable/timetable.h"

// One subject as the file gives it.
struct CheckedSubject {
  int key;  // the code of its key, upper-cased; below 0x80
  SlotSet fixed;
  SlotSet alternative;
  std::vector<long> lines;  // every line that names it, in file order
  std::string name;         // the free text after the full stop of its first line, trimmed
};

// A likely mistake, at the line that holds it.
struct Warning {
  long line;
  std::string message;
};

struct CheckReport {
  std::vector<Warning> warnings;         // in file order
  std::vector<CheckedSubject> subjects;  // in the order of their first lines
};

// Reads the timetable file `file` as timetable reads it, and then the rest of
// the file, into `report`. A read error stops reading; the caller tells it by
// std::ferror(file).
void check_timetable(std::FILE* file, CheckReport& report);

// Writes the report to `output`: each warning as "FILE:LINE: warning:
// MESSAGE", FILE being `file_name`, then the table of subjects.
void write_report(const CheckReport& report, const std::string& file_name);

// A key as the report shows it: a printable character as itself, a blank as
// ' ', a line feed, tab or carriage return as \n, \t or \r, any other byte
// as \x and two hex digits.
std::string key_text(int key);
