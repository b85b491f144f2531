// The same thing twice: a slot given twice on one line, as a fixed lecture
// or as an alternative, and a subject line copied exactly.
#include "check/rule_support.h"

namespace {

class TwiceRule : public ByteRule {
 public:
  void key(const CheckContext&, WarningList&, FilePosition at, int) override {
    line_ = at.line;
    fixed_ = 0;
    alternative_ = 0;
  }

  void slot(const CheckContext& context, WarningList& warnings, long line, int n,
            bool fixed) override {
    if (line != line_ || line != context.list_line() || n == 0) return;
    unsigned& seen = fixed ? fixed_ : alternative_;
    const unsigned bit = 1u << n;
    if ((seen & bit) != 0 && warnings.takes(line))
      warnings.warn(line,
                    std::string(fixed ? "the fixed lecture " : "the alternative A") +
                        static_cast<char>('0' + n) + " is given twice on this line",
                    "give it once");
    seen |= bit;
  }

  // A line copied right below itself.
  void line(const CheckContext& context, WarningList& warnings, const LineView& view) override {
    const std::string_view text = trimmed(view.text);
    const bool subject_line = view.starts_subject && !view.cut && context.subject() != nullptr;
    if (subject_line && !text.empty() && previous_line_ + 1 == view.number && text == previous_ &&
        warnings.takes(view.number))
      warnings.warn(view.number,
                    "line " + std::to_string(view.number) + " repeats line " +
                        std::to_string(previous_line_) + " exactly",
                    "remove the copy");
    previous_.assign(text.data(), subject_line ? text.size() : 0);
    previous_line_ = view.number;
  }

 private:
  long line_ = 0;
  unsigned fixed_ = 0;
  unsigned alternative_ = 0;
  std::string previous_;  // the last line, when it was a subject line
  long previous_line_ = 0;
};

}  // namespace

TIMETABLE_CHECK_RULE(twice, TwiceRule)
