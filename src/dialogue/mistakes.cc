#include "dialogue/mistakes.h"

#include <new>

#include "check/check_timetable.h"
#include "dialogue/summary.h"
#include "io/writer.h"

namespace {

constexpr bool is_plain_in_shell(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '/' || c == '-';
}

}  // namespace

long count_likely_mistakes(std::FILE* file) {
  // The checker's memory is bounded, but the system may still refuse it;
  // then the line is left out, since it never changes an answer.
  try {
    CheckReport report;
    check_timetable(file, report);
    return report.warning_count();
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

void write_shell_word(std::string_view name) {
  const std::string_view prefix = !name.empty() && name[0] == '-' ? "./" : "";
  bool plain = !name.empty();
  for (const char c : name) plain = plain && is_plain_in_shell(c);
  if (plain) {
    output.text(prefix);
    output.text(name);
    return;
  }
  output.put('\'');
  output.text(prefix);
  for (std::size_t quote = name.find('\''); quote != std::string_view::npos;
       quote = name.find('\'')) {
    write_escaped_text(name.substr(0, quote));
    output.text("'\\''");
    name.remove_prefix(quote + 1);
  }
  // The escaper keeps the bytes of a file name from steering the terminal.
  write_escaped_text(name);
  output.put('\'');
}

void write_mistakes_line(const char* file_name, long count) {
  if (count <= 0) return;
  write_escaped_text(file_name);
  output.text(": ");
  output.number(count);
  output.text(count == 1 ? " likely mistake" : " likely mistakes");
  output.text("; see timetable-check ");
  write_shell_word(file_name);
  output.put('\n');
}
