// A lower-case a before a digit, as in a3: the digit is a fixed lecture.
// One warning a line, whose fix names every such slot on it.
#include "check/rule_support.h"

namespace {

class LowerCaseMarkerRule : public ByteRule {
 public:
  void entry(const CheckContext& context, WarningList&, FilePosition at, EntryKind, int,
             int) override {
    const char slot = context.a_slot();
    if (slot == 0 || context.word_quiet()) return;
    if (line_ != at.line) {
      line_ = at.line;
      first_ = slot;
      slots_ = 0;
    }
    slots_ |= 1u << (slot - '0');
  }

  void line(const CheckContext&, WarningList& warnings, const LineView&) override {
    warn(warnings);
  }
  void end_of_file(const CheckContext&, WarningList& warnings, FilePosition) override {
    warn(warnings);
  }

 private:
  void warn(WarningList& warnings) {
    if (line_ == 0) return;
    if (warnings.takes(line_)) {
      std::string fix;
      for (int n = 0; n <= slot_count; ++n) {
        if ((slots_ & (1u << n)) == 0) continue;
        fix += fix.empty() ? "A" : " A";
        fix += static_cast<char>('0' + n);
      }
      std::string message = "'a";
      message += first_;
      message += "' is the fixed lecture ";
      message += first_;
      message += ": only a capital A marks an alternative";
      warnings.warn(line_, std::move(message),
                    ((slots_ & (slots_ - 1)) != 0 ? "write them as " : "write it as ") + fix);
    }
    line_ = 0;
  }

  long line_ = 0;  // a line with a lower-case a before a digit, not yet warned of
  char first_ = 0;
  unsigned slots_ = 0;  // the slots of those a's, one bit each
};

}  // namespace

TIMETABLE_CHECK_RULE(lower_case_marker, LowerCaseMarkerRule)
