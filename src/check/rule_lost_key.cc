// A line that starts with A and a digit in a file that mostly writes a
// blank after the key: the line has most likely lost its key.
#include <utility>
#include <vector>

#include "check/rule_support.h"

namespace {

class LostKeyRule : public ByteRule {
 public:
  void key(const CheckContext&, WarningList&, FilePosition at, int byte) override {
    after_key_ = is_letter(byte);
    key_byte_ = byte;
    key_line_ = at.line;
  }
  void blank(const CheckContext&, WarningList&, FilePosition at, int byte) override {
    if (after_key_ && at.line == key_line_ && at.column == 2 && (byte == ' ' || byte == '\t'))
      ++spaced_lines_;
    after_key_ = false;
  }
  void entry(const CheckContext&, WarningList&, FilePosition at, EntryKind kind, int byte,
             int) override {
    note_after_key(at, kind == EntryKind::fixed ? byte : 0);
  }
  void full_stop(const CheckContext&, WarningList&, FilePosition at) override {
    note_after_key(at, 0);
  }

  void finish(const CheckContext&, WarningList& warnings) override {
    if (spaced_lines_ <= unspaced_lines_) return;
    for (const auto& [line, slot] : lost_keys_)
      warnings.warn(line,
                    std::string("line starts with 'A") + slot + "': its key is A and " + slot +
                        " a fixed lecture, so the line has likely lost its key",
                    "start it with its key and a blank, as the other lines do");
    // Those past the ones noted lie past the kept warnings: they are counted.
    warnings.count_more(lost_key_count_ - static_cast<long>(lost_keys_.size()));
  }

 private:
  // Counts whether the key is followed at once by a blank, as most files
  // write it, and notes a line that starts with A and a digit. `digit` is
  // the byte there when it is a fixed lecture, else 0.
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

  bool after_key_ = false;
  int key_byte_ = 0;
  long key_line_ = 0;
  long spaced_lines_ = 0;
  long unspaced_lines_ = 0;
  std::vector<std::pair<long, char>> lost_keys_;  // the first of them, with the digit
  long lost_key_count_ = 0;
};

}  // namespace

TIMETABLE_CHECK_RULE(lost_key, LostKeyRule)
