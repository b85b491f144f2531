#include "check/check_timetable.h"

#include <algorithm>
#include <array>

#include "check/free_text.h"
#include "check/key_text.h"
#include "check/words.h"
#include "io/escape.h"
#include "timetable/keys.h"
#include "timetable/scan_timetable.h"

namespace {

// Keys that already have a warning of their own whatever lines follow:
// an empty line's line end, a blank, a tab.
constexpr bool is_slip_key(int key) { return key == '\n' || key == ' ' || key == '\t'; }

std::string quoted(int byte) {
  const std::string text = key_text(byte);
  return text == "' '" ? text : "'" + text + "'";
}

std::string subject_text(int key) { return "subject " + key_text(key); }

// Text as a warning quotes it: escaped, cut at Word::shown_bytes with "...".
std::string shown(const std::string& text, bool cut) {
  if (!cut && text.size() <= Word::shown_bytes) return "'" + escaped(text) + "'";
  return "'" + escaped(utf8_prefix(text, Word::shown_bytes)) + "...'";
}

// Follows the scanner through the file, building the table and noting each
// likely mistake as it passes it.
class Checker {
 public:
  explicit Checker(CheckReport& report) : report_(report) {
    index_.fill(-1);
    report_.subjects.reserve(0x80);  // so that subject_ stays valid
  }

  void key(FilePosition at, int byte) {
    key_ = to_upper(byte);
    key_byte_ = byte;
    key_line_ = at.line;
    // An empty line's entries are the next line.
    list_line_ = byte == '\n' ? at.line + 1 : at.line;
    in_list_ = true;
    naming_ = false;
    // The first word after a key that is a slip was the key meant.
    quiet_line_ = is_slip_key(byte) ? list_line_ : 0;
    quiet_first_column_only_ = false;
    after_key_ = is_letter(byte);
    if (byte >= 0x80) {
      key_bytes_ = std::string(1, static_cast<char>(byte));
    } else {
      warn_about_key(at.line, byte);
    }
    if (key_ >= 0x80) {
      subject_ = nullptr;
      return;
    }
    if (index_[key_] < 0) {
      index_[key_] = static_cast<int>(report_.subjects.size());
      report_.subjects.push_back(CheckedSubject{key_, {}, {}, {}, {}, false});
      first_key_byte_[key_] = byte;
      naming_ = true;
    }
    subject_ = &report_.subjects[index_[key_]];
    subject_->lines.add(at.line);
  }

  void blank(FilePosition at, int byte) {
    // The bytes of a UTF-8 character that starts the line.
    if (!key_bytes_.empty() && at.line == key_line_ && key_bytes_.size() < 4 &&
        at.column == static_cast<long>(key_bytes_.size()) + 1 && byte >= 0x80) {
      key_bytes_ += static_cast<char>(byte);
      if (utf8_length(key_bytes_) == key_bytes_.size()) settle_key();
      return;
    }
    settle_key();
    if (after_key_ && at.line == key_line_ && at.column == 2 && (byte == ' ' || byte == '\t'))
      ++spaced_lines_;
    after_key_ = false;
  }

  void entry(FilePosition at, EntryKind kind, int byte, int next) {
    settle_key();
    note_after_key(at, kind == EntryKind::fixed ? byte : 0);
    if (!word_.empty() && (at.line != word_line_ || at.column != word_end_ + 1)) end_word();
    if (word_.empty()) start_word(at);
    word_end_ = at.column;
    const char slot = word_.add(byte, kind);
    if (slot != 0 && !quiet_word_ && keeps(at.line)) {
      std::string message = "'a";
      message += slot;
      message += "' is the fixed lecture ";
      message += slot;
      message += ": only a capital A marks an alternative";
      warn(at.line, std::move(message));
    }

    if (kind == EntryKind::fixed) {
      add(at.line, byte - '0', true);
    } else if (kind == EntryKind::alternative) {
      add(at.line, next - '0', false);
    } else if (kind == EntryKind::empty_marker && !quiet_word_) {
      warn_about_marker(at.line, next);
    }
    if (kind == EntryKind::alternative || kind == EntryKind::empty_marker) {
      // The byte the marker took belongs to its word unless it is a blank.
      if (next == EOF || next == '.' || is_blank_code(next)) {
        end_word();
      } else {
        word_.add(next, kind);
        word_end_ = at.column + 1;
      }
    }
  }

  void full_stop(FilePosition at) {
    settle_key();
    note_after_key(at, 0);
    end_word();
    in_list_ = false;
    in_text_ = true;
    text_line_ = at.line;
    // A line meant as the closing line; an empty line before it has been
    // warned of.
    if (at.column == 1 && at.line > key_line_) swallowed_closing_line_ = true;
    if (at.line > list_line_) {
      if (subject_ != nullptr) ran_on_[key_] = true;
      const std::string where = std::to_string(at.line);
      if (at.column == 1) {
        warn(list_line_,
             "no full stop on this line: the entry list of " + owner() +
                 " runs on to the full stop that starts line " + where,
             "so line " + where + " closes no file; end the list with a full stop");
      } else {
        warn(list_line_,
             "no full stop on this line: the entry list of " + owner() +
                 " runs on to the full stop on line " + where,
             "end the list with a full stop: everything before the one on line " + where +
                 " is read as its entries");
      }
    }
  }

  void free_text(FilePosition at, int byte) {
    if (subject_ == nullptr) return;  // the line is dropped, and said so
    if (text_.add(byte))
      warn(at.line,
           "the text after the full stop holds the control character " + text_.control() +
               ", which can steer a terminal",
           "remove it; it is shown escaped");
  }

  void line_end(FilePosition at) {
    settle_key();
    after_key_ = false;
    end_word();
    if (in_text_) {
      end_text();
    } else if (in_list_ && at.line >= list_line_) {
      // The list runs on: the next line's first word was meant as its key.
      quiet_line_ = at.line + 1;
      quiet_first_column_only_ = true;
    }
  }

  void closing_line(FilePosition at) {
    last_line_ = at.line;
    closing_line_ = at.line;
  }

  // Reports the first line after the closing line that holds anything but
  // blanks: timetable never reads it.
  bool after_closing_line(FilePosition at, int byte) {
    if (byte == '\n' || byte == ' ' || byte == '\t' || byte == '\r') return true;
    warn(at.line,
         "text after the closing line on line " + std::to_string(closing_line_) + " is never read");
    return false;
  }

  void end_of_file(FilePosition at) {
    settle_key();
    end_word();
    if (in_text_) end_text();
    if (in_list_)
      warn(std::min(list_line_, at.line),
           "no full stop: the entry list of " + owner() + " runs to the end of the file",
           "end the list with a full stop");
    // A closing line that a list took has been warned of.
    if (!swallowed_closing_line_)
      warn(at.line, "no closing line: the file should end with a line holding a lone full stop");
    last_line_ = at.line;
  }

  // What only the whole file shows: subjects that fit nowhere or get no
  // lecture, lines that lost their key, a file without subjects. Leaves
  // the table as timetable places it, and the warnings in file order.
  void finish() {
    for (CheckedSubject& subject : report_.subjects) {
      const Subject& read = read_[subject.key];
      subject.fixed = SlotSet();
      subject.alternative = SlotSet();
      bool placeable = read.alternative.is_empty();
      for (int j = 1; j <= slot_count; ++j) {
        if (read.fixed.contains(j)) subject.fixed.add(j);
        if (read.alternative.contains(j) && !read.fixed.contains(j)) {
          subject.alternative.add(j);
          placeable = true;
        }
      }
      // A list that ran on took in the lines it should not: that is warned of.
      if (!placeable && !ran_on_[subject.key])
        warn(subject.lines.last, subject_text(subject.key) +
                                     " fits in no timetable: none of its alternatives is a slot 1 "
                                     "to 9 other than its own fixed lectures");
      if (read.fixed.is_empty() && read.alternative.is_empty() && !is_slip_key(subject.key) &&
          !entries_warned_[subject.key])
        warn(subject.lines.first(),
             subject_text(subject.key) + " gets no lecture: no line gives it a slot",
             "put its slots before the full stop, as in " + key_text(subject.key) + " 1 A3. Name");
    }
    // A file that mostly writes a blank after the key: lines that start
    // with A and a digit have most likely lost theirs.
    if (spaced_lines_ > unspaced_lines_) {
      for (const auto& [line, slot] : lost_keys_)
        warn(line,
             std::string("line starts with 'A") + slot + "': its key is A and " + slot +
                 " a fixed lecture, so the line has likely lost its key",
             "start it with its key and a blank, as the other lines do");
      report_.more_warnings += lost_key_count_ - static_cast<long>(lost_keys_.size());
    }
    if (report_.subjects.empty())
      warn(last_line_ > 0 ? 1 : 0, "no subject: the file gives none that a choice can name");
    std::sort_heap(report_.warnings.begin(), report_.warnings.end(), earlier);
  }

 private:
  static bool earlier(const Warning& a, const Warning& b) {
    return a.line != b.line ? a.line < b.line : a.order < b.order;
  }

  // Whether a warning at `line` would be kept; one that would not is only
  // counted, so that a file of a million slips costs no text for them.
  bool keeps(long line) {
    if (in_list_ && subject_ != nullptr) entries_warned_[key_] = true;
    const auto& kept = report_.warnings;
    if (kept.size() < CheckReport::max_warnings || line < kept.front().line) return true;
    ++report_.more_warnings;
    ++order_;
    return false;
  }

  // Keeps the warnings of the lowest lines, as a heap whose top is the
  // latest kept.
  void warn(long line, std::string message, std::string note = {}) {
    // A subject without lectures whose entries had a slip has been warned of.
    if (in_list_ && subject_ != nullptr) entries_warned_[key_] = true;
    if (!keeps(line)) return;
    auto& kept = report_.warnings;
    Warning warning{line, std::move(message), std::move(note), order_++};
    if (kept.size() == CheckReport::max_warnings) {
      std::pop_heap(kept.begin(), kept.end(), earlier);
      kept.pop_back();
      ++report_.more_warnings;
    }
    kept.push_back(std::move(warning));
    std::push_heap(kept.begin(), kept.end(), earlier);
  }

  std::string owner() const { return key_ < 0x80 ? subject_text(key_) : "the dropped line"; }

  void warn_about_key(long line, int byte) {
    if (is_letter(byte)) return;
    if (byte == '\n') {
      warn(line,
           "empty line: its line end becomes a key, and line " + std::to_string(line + 1) +
               " is read as that key's entries",
           "remove the empty line");
    } else if (byte == ' ' || byte == '\t') {
      warn(line,
           std::string("line starts with a ") + (byte == ' ' ? "blank" : "tab") +
               ": that is its key, and the key meant is read as an entry",
           "start the line with its key");
    } else if (byte <= 0x20) {
      warn(line, "the key " + key_text(byte) + " is a control character: no choice can name it");
    } else {
      warn(line,
           "the key " + quoted(byte) + " is not a letter: the prompt asks for the letters A to Z");
    }
  }

  // Warns of a key of 0x80 or above once its character is known.
  void settle_key() {
    if (!key_bytes_.empty()) warn_about_high_key();
  }

  void warn_about_high_key() {
    const std::size_t length = utf8_length(key_bytes_);
    const std::string character =
        length == key_bytes_.size() && length > 0
            ? "'" + escaped(key_bytes_) + "'"
            : "the byte " + key_text(static_cast<unsigned char>(key_bytes_[0]));
    warn(key_line_,
         "line starts with " + character +
             ", which is no ASCII character: the line is dropped, since no choice can name it");
    key_bytes_.clear();
  }

  // Counts whether the key is followed at once by a blank, as most files
  // write it, and notes a line that starts with A and a digit.
  // `digit` is the byte there when it is a fixed lecture, else 0.
  void note_after_key(FilePosition at, int digit) {
    if (!after_key_) return;
    after_key_ = false;
    if (at.line != key_line_ || at.column != 2) return;
    if (key_byte_ == 'A' && digit != 0) {
      ++lost_key_count_;
      if (lost_keys_.size() < CheckReport::max_warnings)
        lost_keys_.push_back({at.line, static_cast<char>(digit)});
      return;
    }
    ++unspaced_lines_;
  }

  void warn_about_marker(long line, int next) {
    if (!keeps(line)) return;
    std::string message;
    std::string note;
    if (next == EOF) {
      message = "'A' at the end of the file adds no alternative";
    } else if (next == '\n') {
      message = "'A' at the end of the line adds no alternative: its slot must follow it at once";
    } else if (next == '.') {
      message = "'A' right before the full stop adds no alternative";
    } else if (is_blank_code(next)) {
      message =
          "'A' followed by a blank adds no alternative, and a digit after the blank is a fixed "
          "lecture";
      note = "write the A and its slot together, as in A3";
    } else if (next == 'A') {
      message =
          "'AA' adds no alternative: the first A takes the second, so a digit after them is a "
          "fixed lecture";
    } else {
      message = "'A' followed by " + quoted(next) +
                " adds no alternative: only a digit right after an A is a slot";
    }
    warn(line, std::move(message), std::move(note));
  }

  // Adds slot n to the current subject's fixed or alternative lectures.
  void add(long line, int n, bool fixed) {
    if (subject_ == nullptr) return;
    Subject& read = read_[key_];
    SlotSet& set = fixed ? read.fixed : read.alternative;
    const SlotSet& other = fixed ? read.alternative : read.fixed;
    // On a line that a list ran on to, the clash follows from that.
    if (n != 0 && !set.contains(n) && other.contains(n) && line <= list_line_)
      warn(line, "slot " + std::to_string(n) + " is both a fixed lecture and an alternative of " +
                     subject_text(key_) + ": that alternative can never be taken");
    set.add(n);
  }

  void start_word(FilePosition at) {
    word_line_ = at.line;
    quiet_word_ = at.line == quiet_line_ && (!quiet_first_column_only_ || at.column == 1);
    if (at.line == quiet_line_) quiet_line_ = 0;
  }

  // Looks at a run of entry bytes with nothing between them, such as a word
  // written before the full stop.
  void end_word() {
    if (word_.empty()) return;
    if (!quiet_word_) judge_word();
    word_.clear();
  }

  void judge_word() {
    const Word::Slip slip = word_.slip();
    if (slip != Word::Slip::none && !keeps(word_line_)) return;
    const auto text = [this] { return "'" + word_.shown() + "'"; };
    switch (slip) {
      case Word::Slip::letters_and_digits:
        warn(word_line_,
             text() + " stands before the full stop, so each digit in it is a fixed lecture",
             "put names and remarks after the full stop");
        return;
      case Word::Slip::adjacent_digits:
        warn(word_line_,
             text() +
                 ": each digit is a fixed lecture of its own, since a slot is one digit, 1 to 9");
        return;
      case Word::Slip::joined_alternative:
        warn(word_line_,
             text() +
                 ": only the digit right after an A is an alternative, the others are fixed "
                 "lectures",
             "give each alternative its own A, as in A3 A4");
        return;
      case Word::Slip::none: break;
    }
    if (word_.has_slot_zero()) {
      warn(word_line_, "slot 0 is never part of a timetable: slots are 1 to 9");
      return;
    }
    // A name, then a slot: the name began before the full stop.
    if (word_.is_fixed_only() && name_line_ == word_line_ && word_line_ == list_line_ &&
        name_warned_line_ != word_line_) {
      name_warned_line_ = word_line_;
      warn(word_line_,
           text() + " after " + name_word_ +
               " is a fixed lecture: the name started before the full stop",
           "end the entries with a full stop before the name");
    }
    if (word_.is_name()) {
      name_line_ = word_line_;
      name_word_ = "'" + word_.shown() + "'";
    }
  }

  // The end of a line's free text: the subject's name, or a second line of
  // its key, and free text that was meant as entries.
  void end_text() {
    in_text_ = false;
    if (subject_ != nullptr) {
      if (naming_) {
        subject_->name = text_.text();
        subject_->name_cut = text_.cut();
        naming_ = false;
      } else if (key_line_ != subject_->lines.first() && !is_slip_key(key_) &&
                 !text_.text().empty() &&
                 (text_.text() != subject_->name || text_.cut() != subject_->name_cut)) {
        warn_about_second_line();
      }
      if (text_.starts_as_entries())
        warn(text_line_,
             shown(text_.text(), text_.cut()) +
                 " after the full stop is free text: timetable reads no entries in it",
             "end the entry list with one full stop, after its last entry");
    }
    text_.clear();
  }

  // A later line of a key that names another subject.
  void warn_about_second_line() {
    const long first = subject_->lines.first();
    std::string note = "this line names it " + shown(text_.text(), text_.cut()) + ", line " +
                       std::to_string(first) + " " +
                       (subject_->name.empty() ? std::string("gives no name")
                                               : shown(subject_->name, subject_->name_cut)) +
                       ": give each subject a key of its own";
    const int first_byte = first_key_byte_[key_];
    if (first_byte != key_byte_)
      note +=
          " ('" + key_text(key_byte_) + "' and '" + key_text(first_byte) + "' are the same key)";
    warn(key_line_,
         subject_text(key_) + " was already given on line " + std::to_string(first) +
             ": the lectures of both lines add up",
         std::move(note));
  }

  CheckReport& report_;
  long order_ = 0;
  std::array<int, 0x80> index_;              // where each key's subject is in the table, or -1
  std::array<Subject, 0x80> read_{};         // each key's lectures as read, slot 0 and all
  std::array<int, 0x80> first_key_byte_{};   // the byte that first gave each key
  std::array<bool, 0x80> entries_warned_{};  // a warning was given on an entry list of each key
  std::array<bool, 0x80> ran_on_{};          // an entry list of each key ran on
  CheckedSubject* subject_ = nullptr;
  int key_ = 0;
  int key_byte_ = 0;
  long key_line_ = 0;
  std::string key_bytes_;  // a key of 0x80 or above, and the bytes after it
  long list_line_ = 0;     // the line the current entry list belongs on
  bool in_list_ = false;
  bool in_text_ = false;
  bool naming_ = false;  // the free text is the current subject's name
  long closing_line_ = 0;
  bool swallowed_closing_line_ = false;
  long last_line_ = 0;

  // Whether lines put a blank after their key, and lines that start with A
  // and a digit: the first of them, with the digit, and how many in all.
  bool after_key_ = false;
  long spaced_lines_ = 0;
  long unspaced_lines_ = 0;
  std::vector<std::pair<long, char>> lost_keys_;
  long lost_key_count_ = 0;

  Word word_;
  long word_line_ = 0;
  long word_end_ = 0;  // the column of the word's last byte
  bool quiet_word_ = false;
  long quiet_line_ = 0;  // the line whose first word was meant as a key
  bool quiet_first_column_only_ = false;
  long name_line_ = 0;  // the line of the last word of letters
  std::string name_word_;
  long name_warned_line_ = 0;

  FreeText text_{max_name_bytes};
  long text_line_ = 0;  // the line of the full stop it follows
};

}  // namespace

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

void check_timetable(std::FILE* file, CheckReport& report) {
  report = CheckReport{};
  Checker checker(report);
  scan_timetable(file, checker);
  if (std::ferror(file) == 0) checker.finish();
}
