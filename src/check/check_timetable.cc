/*
 * Reads a timetable file by running the scanner with a CheckContext as the receiver of its events,
 * directly or through a wrapper that leaves out the bytes after the closing line. The context
 * writes into the caller's report as it goes, and its finish completes the report.
 */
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

namespace {

// Passes on every event but the bytes after the closing line, which the
// scanner then never reads: at a terminal, reading one more would wait for
// the user.
class UntilClosingLine {
 public:
  explicit UntilClosingLine(CheckContext& context) : context_(context) {}
  void key(FilePosition at, int byte) { context_.key(at, byte); }
  void blank(FilePosition at, int byte) { context_.blank(at, byte); }
  void entry(FilePosition at, EntryKind kind, int byte, int next) {
    context_.entry(at, kind, byte, next);
  }
  void full_stop(FilePosition at) { context_.full_stop(at); }
  void free_text(FilePosition at, int byte) { context_.free_text(at, byte); }
  void line_end(FilePosition at) { context_.line_end(at); }
  void closing_line(FilePosition at) { context_.closing_line(at); }
  void end_of_file(FilePosition at) { context_.end_of_file(at); }

 private:
  CheckContext& context_;
};

}  // namespace

void check_timetable(std::FILE* file, CheckReport& report, AfterClosingLine after) {
  // Emptied before the context takes its reference, so a report can be used again.
  report = CheckReport{};
  CheckContext context(report);
  if (after == AfterClosingLine::read) {
    scan_timetable(file, context);
  } else {
    UntilClosingLine until(context);
    scan_timetable(file, until);
  }
  // After a read error the subjects keep empty slots and the last rules do not run, so callers
  // must test ferror before using the report.
  if (std::ferror(file) == 0) context.finish();
}

void check_timetable(std::FILE* file, CheckReport& report) {
  check_timetable(file, report, AfterClosingLine::read);
}
