#include "check/check_timetable.h"

#include "check/check_context.h"
#include "timetable/scan_timetable.h"

void LineList::add(long line) {
  ++count;
  last = line;
  if (cut) return;
  if (!ranges.empty() && ranges.back().last + 1 == line) {
    ranges.back().last = line;
  } else if (ranges.size() < max_ranges) {
    ranges.push_back({line, line});
  } else {
    cut = true;
  }
}

void check_timetable(std::FILE* file, CheckReport& report, AfterClosingLine after) {
  report = CheckReport{};
  CheckContext context(report, after == AfterClosingLine::read);
  scan_timetable(file, context);
  if (std::ferror(file) == 0) context.finish();
}

void check_timetable(std::FILE* file, CheckReport& report) {
  check_timetable(file, report, AfterClosingLine::read);
}
