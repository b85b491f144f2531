#include "check/check_timetable.h"

#include <algorithm>
#include <array>

#include "timetable/keys.h"
#include "timetable/scan_timetable.h"
#include "timetable/writer.h"

namespace {

constexpr bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The bytes that trimming takes off a name.
constexpr bool is_space(int c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string quoted(int byte) {
  const std::string text = key_text(byte);
  return text == "' '" ? text : "'" + text + "'";
}

std::string subject_text(int key) { return "subject " + key_text(key); }

// The members 0 to 9 of a set, separated by blanks, or "-" for none.
std::string slot_list(const SlotSet& set) {
  std::string text;
  for (int n = 0; n < SlotSet::capacity; ++n) {
    if (!set.contains(n)) continue;
    if (!text.empty()) text += ' ';
    text += static_cast<char>('0' + n);
  }
  return text.empty() ? "-" : text;
}

// Follows the scanner through the file, building the table and noting each
// likely mistake as it passes it.
class Checker {
 public:
  explicit Checker(CheckReport& report) : report_(report) { index_.fill(-1); }

  void key(FilePosition at, int byte) {
    key_ = to_upper(byte);
    // An empty line's entries are the next line.
    list_line_ = byte == '\n' ? at.line + 1 : at.line;
    naming_ = false;
    warn_about_key(at.line, byte);
    in_list_ = true;
    if (key_ >= 0x80) {
      subject_ = nullptr;
      return;
    }
    if (index_[key_] < 0) {
      index_[key_] = static_cast<int>(report_.subjects.size());
      report_.subjects.push_back(CheckedSubject{key_, {}, {}, {}, {}});
      naming_ = true;
    } else if (key_ != '\n') {
      warn(at.line, subject_text(key_) + " was already given on line " +
                        std::to_string(report_.subjects[index_[key_]].lines.front()) +
                        ": the lectures of both lines add up");
    }
    subject_ = &report_.subjects[index_[key_]];
    subject_->lines.push_back(at.line);
  }

  void entry(FilePosition at, EntryKind kind, int byte, int next) {
    if (!word_.empty() && (at.line != word_line_ || at.column != word_end_ + 1)) end_word();
    word_line_ = at.line;
    word_end_ = at.column;
    word_.push_back({byte, kind});

    if (kind == EntryKind::fixed) {
      add(at.line, byte - '0', true);
    } else if (kind == EntryKind::alternative) {
      add(at.line, next - '0', false);
    } else if (kind == EntryKind::empty_marker) {
      warn_about_marker(at.line, next);
    }
    if (kind == EntryKind::alternative || kind == EntryKind::empty_marker) {
      // The byte the marker took belongs to its word unless it is a blank.
      if (next == EOF || next == '.' || is_blank_code(next)) {
        end_word();
      } else {
        word_.push_back({next, kind});
        word_end_ = at.column + 1;
      }
    }
  }

  void full_stop(FilePosition at) {
    end_word();
    in_list_ = false;
    if (at.line > list_line_)
      warn(list_line_, "no full stop on this line: the entry list of " + owner() +
                           " runs on to the full stop on line " + std::to_string(at.line) +
                           ", taking in everything before it (end the list with a full stop)");
  }

  void free_text(FilePosition, int byte) {
    if (naming_) subject_->name += static_cast<char>(byte);
  }

  void line_end(FilePosition) { end_word(); }

  void closing_line(FilePosition at) {
    closed_ = true;
    closing_line_ = at.line;
  }

  void end_of_file(FilePosition at) {
    end_word();
    const long last_line = std::max(at.line, 1L);
    if (in_list_)
      warn(std::min(list_line_, last_line), "no full stop: the entry list of " + owner() +
                           " runs to the end of the file (end the list with a full stop)");
    warn(last_line, "no closing line: the file should end with a line holding a lone full stop");
  }

  // What only the whole file shows: text after the closing line, subjects
  // that fit nowhere, a file without subjects.
  void finish(std::FILE* file) {
    if (closed_) warn_about_rest(file);
    for (CheckedSubject& subject : report_.subjects) {
      bool placeable = subject.alternative.is_empty();
      for (int j = 1; j <= slot_count; ++j)
        if (subject.alternative.contains(j) && !subject.fixed.contains(j)) placeable = true;
      if (!placeable)
        warn(subject.lines.back(), subject_text(subject.key) +
                                        " fits in no timetable: none of its alternatives is a "
                                        "slot 1 to 9 other than its own fixed lectures");
      const auto first = std::find_if_not(subject.name.begin(), subject.name.end(), is_space);
      const auto last = std::find_if_not(subject.name.rbegin(), subject.name.rend(), is_space).base();
      subject.name = first < last ? std::string(first, last) : std::string();
    }
    if (report_.subjects.empty()) warn(1, "no subject: the file gives none that a choice can name");
    std::stable_sort(report_.warnings.begin(), report_.warnings.end(),
                     [](const Warning& a, const Warning& b) { return a.line < b.line; });
  }

 private:
  struct WordByte {
    int byte;
    EntryKind kind;
  };

  void warn(long line, std::string message) { report_.warnings.push_back({line, std::move(message)}); }

  std::string owner() const { return key_ < 0x80 ? subject_text(key_) : "the dropped line"; }

  void warn_about_key(long line, int byte) {
    if (is_letter(byte)) return;
    if (byte == '\n') {
      warn(line, "empty line: its line end becomes a key, and line " + std::to_string(line + 1) +
                     " is read as that key's entries (remove the empty line)");
    } else if (byte == ' ' || byte == '\t') {
      warn(line, std::string("line starts with a ") + (byte == ' ' ? "blank" : "tab") +
                     ": that is its key, and the key meant is read as an entry and ignored "
                     "(start the line with its key)");
    } else if (byte >= 0x80) {
      warn(line, "line starts with the byte " + key_text(byte) +
                     ", which is no ASCII character: the line is dropped, since no choice can "
                     "name it");
    } else if (byte <= 0x20) {
      warn(line, "the key " + key_text(byte) + " is a control character: no choice can name it");
    } else {
      warn(line, "the key " + quoted(byte) +
                     " is not a letter: the prompt asks for the letters A to Z");
    }
  }

  void warn_about_marker(long line, int next) {
    std::string message;
    if (next == EOF) {
      message = "'A' at the end of the file adds no alternative";
    } else if (next == '\n') {
      message = "'A' at the end of the line adds no alternative: its slot must follow it at once";
    } else if (next == '.') {
      message = "'A' right before the full stop adds no alternative";
    } else if (is_blank_code(next)) {
      message =
          "'A' followed by a blank adds no alternative, and a digit after the blank is a fixed "
          "lecture (write the A and its slot together, as in A3)";
    } else if (next == 'A') {
      message =
          "'AA' adds no alternative: the first A takes the second, so a digit after them is a "
          "fixed lecture";
    } else {
      message = "'A' followed by " + quoted(next) +
                " adds no alternative: only a digit right after an A is a slot";
    }
    warn(line, message);
  }

  // Adds slot n to the current subject's fixed or alternative lectures.
  void add(long line, int n, bool fixed) {
    if (n == 0) warn(line, "slot 0 is never part of a timetable: slots are 1 to 9");
    if (subject_ == nullptr) return;
    SlotSet& set = fixed ? subject_->fixed : subject_->alternative;
    const SlotSet& other = fixed ? subject_->alternative : subject_->fixed;
    if (n != 0 && !set.contains(n) && other.contains(n))
      warn(line, "slot " + std::to_string(n) + " is both a fixed lecture and an alternative of " +
                     subject_text(key_) + ": that alternative can never be taken");
    set.add(n);
  }

  // Looks at a run of entry bytes with nothing between them, such as a word
  // written before the full stop.
  void end_word() {
    if (word_.empty()) return;
    std::string text;
    bool letters = false;
    bool adjacent_digits = false;
    bool digits = false;
    for (std::size_t i = 0; i < word_.size(); ++i) {
      const WordByte& b = word_[i];
      text += static_cast<char>(b.byte);
      const bool after_letter = i > 0 && is_letter(word_[i - 1].byte);
      if (b.kind == EntryKind::fixed) {
        digits = true;
        if (i > 0 && word_[i - 1].kind == EntryKind::fixed) adjacent_digits = true;
      } else if (b.kind == EntryKind::ignored && is_letter(b.byte)) {
        // A lower-case a that starts a slot, as in a3, was an alternative meant.
        const bool slot_follows = i + 1 < word_.size() && word_[i + 1].kind == EntryKind::fixed;
        if (b.byte == 'a' && slot_follows && !after_letter) {
          const char slot = static_cast<char>(word_[i + 1].byte);
          std::string message = "'a";
          message += slot;
          message += "' is the fixed lecture ";
          message += slot;
          message += ": only a capital A marks an alternative";
          warn(word_line_, std::move(message));
        } else {
          letters = true;
        }
      }
    }
    if (digits && letters) {
      warn(word_line_, "'" + text +
                           "' stands before the full stop, so each digit in it is a fixed lecture "
                           "(put names and remarks after the full stop)");
    } else if (adjacent_digits) {
      warn(word_line_, "'" + text +
                           "': each digit is a fixed lecture of its own, since a slot is one digit, "
                           "1 to 9");
    }
    word_.clear();
  }

  // Reports the first line after the closing line that holds anything but
  // blanks: timetable never reads it.
  void warn_about_rest(std::FILE* file) {
    long line = closing_line_ + 1;
    for (int c; (c = std::getc(file)) != EOF;) {
      if (c == '\n') {
        ++line;
      } else if (!is_space(c)) {
        warn(line, "text after the closing line on line " + std::to_string(closing_line_) +
                       " is never read");
        return;
      }
    }
  }

  CheckReport& report_;
  std::array<int, 0x80> index_;  // where each key's subject is in the table, or -1
  CheckedSubject* subject_ = nullptr;
  int key_ = 0;
  long list_line_ = 0;  // the line the current entry list belongs on
  bool in_list_ = false;
  bool naming_ = false;  // the free text is the current subject's name
  bool closed_ = false;
  long closing_line_ = 0;
  std::vector<WordByte> word_;
  long word_line_ = 0;
  long word_end_ = 0;  // the column of the word's last byte
};

}  // namespace

std::string key_text(int key) {
  switch (key) {
    case ' ':
      return "' '";
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    default:
      break;
  }
  if (key > 0x20 && key < 0x7F) return std::string(1, static_cast<char>(key));
  constexpr char hex[] = "0123456789abcdef";
  return std::string("\\x") + hex[key >> 4 & 0xF] + hex[key & 0xF];
}

void check_timetable(std::FILE* file, CheckReport& report) {
  report = CheckReport{};
  Checker checker(report);
  scan_timetable(file, checker);
  if (std::ferror(file) == 0) checker.finish(file);
}

void write_report(const CheckReport& report, const std::string& file_name) {
  for (const Warning& warning : report.warnings) {
    output.text(file_name);
    output.put(':');
    output.number(warning.line);
    output.text(": warning: ");
    output.text(warning.message);
    output.put('\n');
  }
  if (report.subjects.empty()) return;
  if (!report.warnings.empty()) output.put('\n');

  // The table, each column as wide as its widest cell.
  std::vector<std::array<std::string, 5>> rows{{"key", "fixed", "alternative", "lines", "name"}};
  for (const CheckedSubject& subject : report.subjects) {
    // Lines in a row are written as a range, as in 3-7.
    std::string lines;
    for (std::size_t i = 0; i < subject.lines.size(); ++i) {
      std::size_t last = i;
      while (last + 1 < subject.lines.size() && subject.lines[last + 1] == subject.lines[last] + 1) ++last;
      if (!lines.empty()) lines += ',';
      lines += std::to_string(subject.lines[i]);
      if (last > i) lines += '-' + std::to_string(subject.lines[last]);
      i = last;
    }
    rows.push_back({key_text(subject.key), slot_list(subject.fixed), slot_list(subject.alternative),
                    lines, subject.name});
  }
  std::array<std::size_t, 5> widths{};
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i + 1 < row.size(); ++i) line += row[i] + std::string(widths[i] - row[i].size() + 2, ' ');
    line += row.back();
    while (!line.empty() && line.back() == ' ') line.pop_back();
    output.text(line);
    output.put('\n');
  }
}
