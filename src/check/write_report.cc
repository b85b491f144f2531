// The report as timetable-check writes it: the warnings in the form
// compilers use, then the table of subjects, every row of bounded width.
#include <algorithm>
#include <array>

#include "check/check_timetable.h"
#include "check/key_text.h"
#include "io/escape.h"
#include "io/writer.h"

namespace {

// The members 1 to 9 of a set, separated by blanks, or "-" for none.
std::string slot_list(const SlotSet& set) {
  std::string text;
  for (int n = 1; n <= slot_count; ++n) {
    if (!set.contains(n)) continue;
    if (!text.empty()) text += ' ';
    text += static_cast<char>('0' + n);
  }
  return text.empty() ? "-" : text;
}

// Lines in a row as a range, as in 1,5-7; a list cut short ends with the
// count of all its lines, as in 1-3,5,... (40000 lines).
std::string line_list(const LineList& lines) {
  std::string text;
  for (const LineList::Range& range : lines.ranges) {
    if (!text.empty()) text += ',';
    text += std::to_string(range.first);
    if (range.last > range.first) text += '-' + std::to_string(range.last);
  }
  if (lines.cut) text += ",... (" + std::to_string(lines.count) + " lines)";
  return text;
}

std::string name_text(const CheckedSubject& subject) {
  if (!subject.name_cut) return escaped(subject.name);
  return escaped(utf8_prefix(subject.name, subject.name.size())) + "...";
}

// "FILE:LINE: KIND: TEXT", or "FILE: KIND: TEXT" for line 0.
void write_line(const std::string& file, long line, const char* kind, const std::string& text) {
  output.text(file);
  if (line > 0) {
    output.put(':');
    output.number(line);
  }
  output.text(": ");
  output.text(kind);
  output.text(": ");
  output.text(text);
  output.put('\n');
}

}  // namespace

void write_report(const CheckReport& report, const std::string& file_name) {
  const std::string file = escaped(file_name);
  for (const Warning& warning : report.warnings) {
    write_line(file, warning.line, "warning", warning.message);
    if (!warning.note.empty()) write_line(file, warning.line, "note", warning.note);
  }
  if (report.more_warnings > 0)
    write_line(file, 0, "note",
               std::to_string(report.more_warnings) +
                   (report.more_warnings == 1 ? " more warning" : " more warnings") + " not shown");
  if (report.subjects.empty()) return;
  if (!report.clean()) output.put('\n');

  // The table, each column as wide as its widest cell; no cell is long.
  std::vector<std::array<std::string, 5>> rows{{"key", "fixed", "alternative", "lines", "name"}};
  for (const CheckedSubject& subject : report.subjects)
    rows.push_back({key_text(subject.key), slot_list(subject.fixed), slot_list(subject.alternative),
                    line_list(subject.lines), name_text(subject)});
  std::array<std::size_t, 5> widths{};
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i + 1 < row.size(); ++i)
      line += row[i] + std::string(widths[i] - row[i].size() + 2, ' ');
    line += row.back();
    while (!line.empty() && line.back() == ' ') line.pop_back();
    output.text(line);
    output.put('\n');
  }
}
