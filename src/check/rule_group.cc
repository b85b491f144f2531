// One A meant for a group of slots (A2 4 9), or an A dropped in a comma
// list (A3, 5): fixed lectures after an alternative on a line. Judged by the
// file's own style: only where other lines write fixed lectures first, and
// as often as the lines in doubt.
#include <vector>

#include "check/rule_support.h"

namespace {

// The slots of a mask as alternatives: "A2 A4 A9".
std::string alternatives_text(unsigned mask) {
  std::string text;
  for (int n = 1; n <= slot_count; ++n) {
    if ((mask & (1u << n)) == 0) continue;
    text += text.empty() ? "A" : " A";
    text += static_cast<char>('0' + n);
  }
  return text;
}

class GroupRule : public ByteRule {
 public:
  void key(const CheckContext&, WarningList&, FilePosition at, int) override {
    end_line();
    line_ = at.line;
  }

  void slot(const CheckContext& context, WarningList&, long line, int n, bool fixed) override {
    if (line != line_ || line != context.list_line() || n == 0) return;
    if (!fixed) {
      if (alternatives_ == 0) first_ = n;
      alternatives_ |= 1u << n;
    } else if (alternatives_ != 0) {
      after_ |= 1u << n;
    } else {
      fixed_before_ = true;
    }
  }

  void finish(const CheckContext&, WarningList& warnings) override {
    end_line();
    if (fixed_first_lines_ == 0 || fixed_first_lines_ < doubtful_lines_) return;
    for (const Doubt& doubt : doubts_)
      warnings.warn(doubt.line,
                    "the slots after A" + std::string(1, static_cast<char>('0' + doubt.first)) +
                        " are fixed lectures: only the digit right after an A is an "
                        "alternative, and the other lines write fixed lectures first",
                    "give each alternative its own A: " + alternatives_text(doubt.slots));
    // The lines past those kept lie past a hundred warned lines: each is a
    // warning the report counts but does not show.
    warnings.count_more(doubts_past_kept_);
  }

 private:
  void end_line() {
    if (after_ != 0) {
      ++doubtful_lines_;
      if (doubts_.size() < CheckReport::max_warnings) {
        doubts_.push_back({line_, first_, alternatives_ | after_});
      } else {
        ++doubts_past_kept_;
      }
    } else if (fixed_before_ && alternatives_ != 0) {
      ++fixed_first_lines_;
    }
    alternatives_ = 0;
    after_ = 0;
    fixed_before_ = false;
  }

  struct Doubt {
    long line;
    int first;       // the slot of its first alternative
    unsigned slots;  // its alternatives and the fixed lectures after them, as bits
  };
  long line_ = 0;
  // The current line's alternatives, and the fixed lectures after the first
  // of them, one bit a slot.
  unsigned alternatives_ = 0;
  unsigned after_ = 0;
  int first_ = 0;
  bool fixed_before_ = false;
  long fixed_first_lines_ = 0;
  long doubtful_lines_ = 0;
  std::vector<Doubt> doubts_;  // the first of the lines in doubt
  long doubts_past_kept_ = 0;  // the lines in doubt after them
};

}  // namespace

TIMETABLE_CHECK_RULE(group, GroupRule)
