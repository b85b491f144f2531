// One name under two keys: the lines were most likely meant for one subject.
#include "check/rule_support.h"

namespace {

class SameNameRule : public Rule {
 public:
  void text(const CheckContext& context, WarningList& warnings, const FreeText& text, long line,
            bool names) override {
    // Only names kept whole are compared, since two long names could agree up to the cut and
    // differ after it.
    if (!names || text.text().empty() || text.cut() || is_slip_key(context.key())) return;
    for (const CheckedSubject& other : context.subjects()) {
      // Without the key test, a subject could match its own entry in the list.
      if (other.key == context.key() || other.name != text.text() || other.name_cut ||
          is_slip_key(other.key))
        continue;
      warnings.warn(
          line,
          subject_text(context.key()) + " has the name " + shown(text.text(), false) + " of " +
              subject_text(other.key) + " on line " + std::to_string(other.lines.first()) +
              ": timetable keeps them apart",
          "if they are one subject, give both lines the same key, " + key_text(other.key));
      // One match is enough: a third key with the same name gets one warning, not two.
      return;
    }
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(same_name, SameNameRule)
