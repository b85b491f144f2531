// Feeds arbitrary bytes to the timetable file reader. It must end, touch
// nothing outside the subject table, and store nothing under a key of 0x80 or
// above (which the table has no room for past 0xFE). timetable-check's
// reading of the same bytes must give exactly what timetable places from the
// table the reader stored: slots 1 to 9, and no alternative that is also a
// fixed lecture of the same subject, read to the end or, as at a terminal,
// only to the closing line. Its report must hold no byte that could steer a
// terminal, no long line, and at most one warning a line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "check/check_timetable.h"
#include "io/escape.h"
#include "io/writer.h"
#include "timetable/load_timetable.h"
#include "timetable/timetable.h"

namespace {

// Whether `checked` is `read` less slot 0 and less the members of `less`.
bool placed(const SlotSet& checked, const SlotSet& read, const SlotSet& less) {
  for (int n = 0; n < SlotSet::capacity; ++n)
    if (checked.contains(n) != (n != 0 && read.contains(n) && !less.contains(n))) return false;
  return true;
}

// Checks each line of the report as it is written.
int check_report_line(void* context, const char* data, std::size_t size) {
  auto* line = static_cast<std::string*>(context);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != '\n') {
      *line += data[i];
      continue;
    }
    // Safe: the escaper would change nothing in it but double its
    // backslashes, which start the escapes it holds.
    std::string doubled;
    for (char c : *line) doubled += c == '\\' ? std::string("\\\\") : std::string(1, c);
    if (escaped(*line) != doubled || line->size() > 600) {
      std::fprintf(stderr, "unsafe or long report line: %s\n", escaped(*line).c_str());
      std::abort();
    }
    line->clear();
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (Subject& subject : subjects) subject = Subject{};
  std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  if (file == nullptr) return 0;
  load_timetable(file);
  std::rewind(file);
  CheckReport report;
  check_timetable(file, report);
  std::rewind(file);
  CheckReport until_closing_line;
  check_timetable(file, until_closing_line, AfterClosingLine::unread);
  std::fclose(file);
  for (std::size_t i = 1; i < report.warnings.size(); ++i)
    if (report.warnings[i].line <= report.warnings[i - 1].line) {
      std::fprintf(stderr, "two warnings at line %ld, or out of order\n", report.warnings[i].line);
      std::abort();
    }
  if (until_closing_line.subjects.size() != report.subjects.size()) {
    std::fprintf(stderr, "reading to the closing line only gives other subjects\n");
    std::abort();
  }
  std::string line;
  output.bind(Sink{&check_report_line, &line});
  write_report(report, "data");
  output.flush();
  output.bind(Sink{});
  for (int key = 0x80; key < subject_table_size; ++key)
    if (!subjects[key].fixed.is_empty() || !subjects[key].alternative.is_empty()) std::abort();

  Subject checked[0x80];
  for (const CheckedSubject& subject : report.subjects) {
    if (subject.key < 0 || subject.key >= 0x80) std::abort();
    checked[subject.key] = Subject{subject.fixed, subject.alternative};
  }
  for (int key = 0; key < 0x80; ++key)
    if (!placed(checked[key].fixed, subjects[key].fixed, SlotSet()) ||
        !placed(checked[key].alternative, subjects[key].alternative, subjects[key].fixed)) {
      std::fprintf(stderr, "timetable-check's table differs at key %d\n", key);
      std::abort();
    }
  return 0;
}
