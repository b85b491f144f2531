// timetable-check's reading of a timetable file: the subjects as timetable
// will see them, and the likely mistakes that change what it sees. What it
// keeps is bounded, however large or endless the file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "timetable/timetable.h"

// The lines that name one subject: the first runs of lines in a row, up to
// a cap, and how many lines there are in all.
struct LineList {
  struct Range {
    long first;
    long last;
  };
  static constexpr std::size_t max_ranges = 5;

  std::vector<Range> ranges;  // in file order
  bool cut = false;           // more lines followed them
  long count = 0;
  long last = 0;

  void add(long line);
  long first() const { return ranges.front().first; }
};

// Names are kept up to this many bytes.
constexpr std::size_t max_name_bytes = 100;

// One subject as timetable places it.
struct CheckedSubject {
  int key;              // the code of its key, upper-cased; below 0x80
  SlotSet fixed;        // slots 1 to 9 of its fixed lectures
  SlotSet alternative;  // slots 1 to 9 of its alternatives, its own fixed slots left out
  LineList lines;       // the lines that name it
  // The free text after the full stop that ends its first entry list,
  // trimmed, its first max_name_bytes bytes; cut tells that more followed.
  std::string name;
  bool name_cut = false;
};

// A likely mistake, at the line that holds it (0 for a file with no line),
// and, where the fix needs words, a note that gives it.
struct Warning {
  long line;
  std::string message;
  std::string note;
  int rank;  // the place of the rule that gave it; the lower wins a line
};

struct CheckReport {
  // At most this many warnings are kept: those of the lowest lines.
  static constexpr std::size_t max_warnings = 100;

  std::vector<Warning> warnings;         // in file order
  long more_warnings = 0;                // lines with a warning past those kept
  std::vector<CheckedSubject> subjects;  // in the order of their first lines

  bool clean() const { return warnings.empty() && more_warnings == 0; }
  // The warnings timetable-check reports: those kept and those only counted.
  long warning_count() const { return static_cast<long>(warnings.size()) + more_warnings; }
};

// Reads the timetable file `file` as timetable reads it, and then the rest of
// the file, into `report`. A read error stops reading; the caller tells it by
// std::ferror(file).
void check_timetable(std::FILE* file, CheckReport& report);

// Whether the lines after the closing line are read, to see whether they
// are subject lines that the closing line cut off. At a terminal they are
// not: the report comes once the closing line is typed, as timetable stops
// reading there.
enum class AfterClosingLine { read, unread };
void check_timetable(std::FILE* file, CheckReport& report, AfterClosingLine after);

// Writes the report to `output`: each warning as "FILE:LINE: warning:
// MESSAGE" and its note as "FILE:LINE: note: NOTE", FILE being `file_name`
// escaped, then how many warnings were not kept, then the table of subjects.
void write_report(const CheckReport& report, const std::string& file_name);
