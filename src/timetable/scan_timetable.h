// The one reader of the timetable file's format. It reads the file a byte
// at a time and tells a visitor what each byte is; what to make of it is the
// visitor's business: load_timetable stores the lectures, timetable-check
// looks for likely mistakes. So the reading rules live here alone.
//
// The format: every line starts with its key (the first byte, whatever it
// is). A full stop as the key makes the closing line, after which nothing is
// read. Otherwise the bytes after the key, up to a full stop and across line
// ends if need be, are the key's entries: a digit is a fixed lecture, "A" and
// the byte right after it (taken as it comes) an alternative lecture when
// that byte is a digit, and blanks (codes 0x00 to 0x20 and 0x80 to 0xFF) are
// skipped. The rest of the line after the full stop is free text.
#pragma once

#include <cstdio>
#include <type_traits>
#include <utility>

#include "timetable/keys.h"

// Where a byte stands in the file: line and column, both from 1, counted in
// bytes. A carriage return before a line feed and a byte-order mark at the
// start of the file are not counted, since the reader drops them.
struct FilePosition {
  long line;
  long column;
};

// What a byte of an entry list that is no blank stands for.
enum class EntryKind {
  fixed,         // a digit: a fixed lecture in that slot
  alternative,   // "A" and a digit right after it: an alternative in that slot
  empty_marker,  // "A" and anything else right after it: adds nothing
  ignored,       // any other byte: a lower-case a, another letter, punctuation
};

// Scans `file` to the end of its closing line, calling on `visitor`:
//   key(FilePosition, int byte)        the first byte of a subject line
//   entry(FilePosition, EntryKind, int byte, int next)
//                                      a byte of an entry list that is no blank;
//                                      for a marker, `next` is the byte after
//                                      it (EOF at the end of the file)
//   full_stop(FilePosition)            the full stop that ends an entry list
//   free_text(FilePosition, int byte)  a byte after it, before the line end
//   line_end(FilePosition)             every line feed, wherever it stands
//   closing_line(FilePosition)         the key of the closing line
//   end_of_file(FilePosition)          the file ended before its closing line
//                                      began; the position is that of the last
//                                      byte ({0, 0} in an empty file). A file
//                                      that ends inside the closing line gets
//                                      no end_of_file.
// and, only where the visitor has them, two more, which others need not
// write and pay nothing for:
//   blank(FilePosition, int byte)      a byte of an entry list skipped as a
//                                      blank, line feeds aside
//   after_closing_line(FilePosition, int byte)
//                                      a byte after the closing line's line
//                                      end; returns whether to read on.
//                                      Without it nothing after the closing
//                                      line is read, as timetable reads it.
// A read error ends the scan as the end of the file does; the caller tells
// them apart by std::ferror(file).
template <class Visitor>
void scan_timetable(std::FILE* file, Visitor& visitor);

namespace scan_detail {

// Whether a visitor has the optional events.
template <class Visitor, class = void>
struct wants_blanks : std::false_type {};
template <class Visitor>
struct wants_blanks<Visitor,
                    std::void_t<decltype(std::declval<Visitor&>().blank(FilePosition{}, 0))>>
    : std::true_type {};
template <class Visitor, class = void>
struct wants_rest : std::false_type {};
template <class Visitor>
struct wants_rest<
    Visitor, std::void_t<decltype(std::declval<Visitor&>().after_closing_line(FilePosition{}, 0))>>
    : std::true_type {};

// Reads bytes and counts their positions.
class Reader {
 public:
  explicit Reader(std::FILE* file) : file_(file) {}

  // The next byte, with a carriage return before a line feed dropped so that
  // CR LF files read like LF files; EOF at the end.
  int next() {
    int c = std::getc(file_);
    if (c == '\r') {
      const int after = std::getc(file_);
      if (after == '\n') {
        c = after;
      } else {
        std::ungetc(after, file_);
      }
    }
    if (c == EOF) return c;
    if (at_line_start_) {
      ++where_.line;
      where_.column = 0;
      at_line_start_ = false;
    }
    ++where_.column;
    if (c == '\n') at_line_start_ = true;
    return c;
  }

  // The first byte of the file after a UTF-8 byte-order mark, which Windows
  // editors write at the start of a file and which is no key. A start that
  // only looks like one reads as it stands: its 0xEF is a key of no subject,
  // and a 0xBB after it is an entry list's blank.
  int first() {
    const int c = next();
    if (c != 0xEF) return c;
    const int second = std::getc(file_);
    if (second != 0xBB) {
      std::ungetc(second, file_);
      return c;
    }
    const int third = std::getc(file_);
    if (third == 0xBF) {
      where_.column = 0;
      return next();
    }
    std::ungetc(third, file_);
    ++where_.column;  // the 0xBB, skipped as a blank
    return c;
  }

  // The position of the byte last read.
  FilePosition where() const { return where_; }

 private:
  std::FILE* file_;
  FilePosition where_{0, 0};
  bool at_line_start_ = true;
};

}  // namespace scan_detail

template <class Visitor>
void scan_timetable(std::FILE* file, Visitor& visitor) {
  scan_detail::Reader in(file);
  for (int c = in.first();; c = in.next()) {
    if (c == EOF) return visitor.end_of_file(in.where());
    if (to_upper(c) == '.') {
      visitor.closing_line(in.where());
      while ((c = in.next()) != '\n')
        if (c == EOF) return;
      visitor.line_end(in.where());
      if constexpr (scan_detail::wants_rest<Visitor>::value) {
        while ((c = in.next()) != EOF)
          if (!visitor.after_closing_line(in.where(), c)) break;
      }
      return;
    }
    visitor.key(in.where(), c);
    if (c == '\n') visitor.line_end(in.where());

    // The entry list, up to its full stop.
    for (;;) {
      c = in.next();
      if (c == EOF) return visitor.end_of_file(in.where());
      if (c == '\n') {
        visitor.line_end(in.where());
        continue;
      }
      if (is_blank_code(c)) {
        if constexpr (scan_detail::wants_blanks<Visitor>::value) visitor.blank(in.where(), c);
        continue;
      }
      if (c == '.') break;
      const FilePosition at = in.where();
      if (c == 'A') {
        const int next = in.next();
        visitor.entry(at, is_digit(next) ? EntryKind::alternative : EntryKind::empty_marker, c,
                      next);
        if (next == EOF) return visitor.end_of_file(in.where());
        if (next == '\n') visitor.line_end(in.where());
        if (next == '.') break;
      } else {
        visitor.entry(at, is_digit(c) ? EntryKind::fixed : EntryKind::ignored, c, EOF);
      }
    }
    visitor.full_stop(in.where());

    // Free text, up to and including the line end.
    while ((c = in.next()) != '\n') {
      if (c == EOF) return visitor.end_of_file(in.where());
      visitor.free_text(in.where(), c);
    }
    visitor.line_end(in.where());
  }
}
