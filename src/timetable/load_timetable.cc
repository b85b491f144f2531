#include "timetable/load_timetable.h"

#include "timetable/keys.h"
#include "timetable/timetable.h"

namespace {

// The next byte of the file, with a carriage return before a line feed
// dropped so that CR LF files read like LF files; EOF at the end.
int next_byte(std::FILE* file) {
  const int c = std::getc(file);
  if (c != '\r') return c;
  const int after = std::getc(file);
  if (after == '\n') return after;
  std::ungetc(after, file);
  return c;
}

// Reads the entry list after a key up to its full stop, adding its lectures to
// `subject`. Returns false when the file ended first.
bool read_entries(std::FILE* file, Subject& subject) {
  for (;;) {
    const int c = next_byte(file);
    if (c == EOF) return false;
    if (is_blank_code(c)) continue;
    if (c == '.') return true;
    if (c == 'A') {
      // The marker takes the very next byte as it comes, blank or not.
      const int slot = next_byte(file);
      if (slot == EOF) return false;
      if (is_digit(slot)) subject.alternative.add(slot - '0');
      if (slot == '.') return true;
    } else if (is_digit(c)) {
      subject.fixed.add(c - '0');
    }
  }
}

// Skips up to and including the next line feed. Returns false when the file
// ended first.
bool skip_line(std::FILE* file) {
  for (;;) {
    const int c = next_byte(file);
    if (c == EOF) return false;
    if (c == '\n') return true;
  }
}

// The first byte of the file after a UTF-8 byte-order mark, which Windows
// editors write at the start of a file and which is no key. A start that only
// looks like one reads as it stands: its 0xEF is a key of no subject and the
// rest are entries, where a 0xBB would be skipped as a blank anyway.
int first_byte(std::FILE* file) {
  const int c = next_byte(file);
  if (c != 0xEF) return c;
  const int second = std::getc(file);
  if (second == 0xBB) {
    const int third = std::getc(file);
    if (third == 0xBF) return next_byte(file);
    std::ungetc(third, file);
  } else {
    std::ungetc(second, file);
  }
  return c;
}

}  // namespace

void load_timetable(std::FILE* file) {
  for (int first = first_byte(file);; first = next_byte(file)) {
    if (first == EOF) return;
    const int key = to_upper(first);
    if (key == '.') {
      skip_line(file);
      return;
    }
    // A key of 0x80 or above can never be chosen: its entries are read as
    // usual but go nowhere, and nothing is stored outside the table.
    Subject dropped;
    Subject& subject = key < 0x80 ? subjects[key] : dropped;
    if (!read_entries(file, subject) || !skip_line(file)) return;
  }
}
