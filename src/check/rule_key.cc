// Keys no choice can name, or that are no key meant: an empty line, a blank
// or tab before the key, a control character, punctuation or a digit, and a
// line whose first byte is 0x80 or above, which is dropped.
#include "check/rule_support.h"

namespace {

class KeyRule : public ByteRule {
 public:
  void key(const CheckContext&, WarningList& warnings, FilePosition at, int byte) override {
    line_ = at.line;
    if (byte >= 0x80) {
      bytes_ = std::string(1, static_cast<char>(byte));
    } else {
      warn_about_key(warnings, at.line, byte);
    }
  }

  // The bytes of a UTF-8 character that starts the line.
  void blank(const CheckContext&, WarningList& warnings, FilePosition at, int byte) override {
    if (!bytes_.empty() && at.line == line_ && bytes_.size() < 4 &&
        at.column == static_cast<long>(bytes_.size()) + 1 && byte >= 0x80) {
      bytes_ += static_cast<char>(byte);
      if (utf8_length(bytes_) == bytes_.size()) settle(warnings);
      return;
    }
    settle(warnings);
  }
  void entry(const CheckContext&, WarningList& warnings, FilePosition, EntryKind, int,
             int) override {
    settle(warnings);
  }
  void full_stop(const CheckContext&, WarningList& warnings, FilePosition) override {
    settle(warnings);
  }
  void line(const CheckContext&, WarningList& warnings, const LineView&) override {
    settle(warnings);
  }
  void end_of_file(const CheckContext&, WarningList& warnings, FilePosition) override {
    settle(warnings);
  }

 private:
  static void warn_about_key(WarningList& warnings, long line, int byte) {
    if (is_letter(byte) || !warnings.takes(line)) return;
    if (byte == '\n') {
      warnings.warn(line,
                    "empty line: its line end becomes a key, and line " + std::to_string(line + 1) +
                        " is read as that key's entries",
                    "remove the empty line");
    } else if (byte == ' ' || byte == '\t') {
      warnings.warn(line,
                    std::string("line starts with a ") + (byte == ' ' ? "blank" : "tab") +
                        ": that is its key, and the key meant is read as an entry",
                    "start the line with its key");
    } else if (byte <= 0x20) {
      warnings.warn(line,
                    "the key " + key_text(byte) + " is a control character: no choice can name it",
                    "start the line with a letter A to Z");
    } else {
      warnings.warn(
          line,
          "the key " + quoted(byte) + " is not a letter: the prompt asks for the letters A to Z",
          "start the line with a letter A to Z");
    }
  }

  // Warns of a key of 0x80 or above once its character is known.
  void settle(WarningList& warnings) {
    if (bytes_.empty()) return;
    if (!warnings.takes(line_)) return bytes_.clear();
    const std::size_t length = utf8_length(bytes_);
    const std::string character =
        length == bytes_.size() && length > 0
            ? "'" + escaped(bytes_) + "'"
            : "the byte " + key_text(static_cast<unsigned char>(bytes_[0]));
    warnings.warn(line_,
                  "line starts with " + character +
                      ", which is no ASCII character: the line is dropped, since no "
                      "choice can name it",
                  "start the line with an ASCII letter A to Z");
    bytes_.clear();
  }

  long line_ = 0;
  std::string bytes_;  // a key of 0x80 or above, and the bytes after it
};

}  // namespace

TIMETABLE_CHECK_RULE(key, KeyRule)
