// A slot that is both a fixed lecture and an alternative of one subject:
// that alternative can never be taken.
#include "check/rule_support.h"

namespace {

class FixedAndAlternativeRule : public ByteRule {
 public:
  void slot(const CheckContext& context, WarningList& warnings, long line, int n,
            bool fixed) override {
    const Subject& read = context.read(context.key());
    const SlotSet& set = fixed ? read.fixed : read.alternative;
    const SlotSet& other = fixed ? read.alternative : read.fixed;
    // On a line that a list ran on to, the clash follows from that.
    if (n != 0 && !set.contains(n) && other.contains(n) && line <= context.list_line())
      warnings.warn(line,
                    "slot " + std::to_string(n) +
                        " is both a fixed lecture and an alternative of " +
                        subject_text(context.key()) + ": that alternative can never be taken",
                    "remove one of them");
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(fixed_and_alternative, FixedAndAlternativeRule)
