// A key given again on a later line that names another subject: the
// lectures of both lines add up under one key.
#include "check/rule_support.h"

namespace {

// "Mathematics lectures" and "Mathematics tutorials" name one subject.
bool same_first_word(std::string_view a, std::string_view b) {
  const Words<1> first(a);
  const Words<1> second(b);
  return first.count == 1 && second.count == 1 && first.word[0] == second.word[0];
}

class SecondLineRule : public Rule {
 public:
  void text(const CheckContext& context, WarningList& warnings, const FreeText& text, long,
            bool names) override {
    const CheckedSubject* subject = context.subject();
    // The first line of a subject names it.
    if (names || is_slip_key(context.key()) || text.text().empty() ||
        (text.text() == subject->name && text.cut() == subject->name_cut) ||
        same_first_word(text.text(), subject->name))
      return;
    const long first = subject->lines.first();
    std::string note = "this line names it " + shown(text.text(), text.cut()) + ", line " +
                       std::to_string(first) + " " +
                       (subject->name.empty() ? std::string("gives no name")
                                              : shown(subject->name, subject->name_cut)) +
                       ": give each subject a key of its own";
    const int first_byte = context.first_key_byte(context.key());
    if (first_byte != context.key_byte())
      note += " ('" + key_text(context.key_byte()) + "' and '" + key_text(first_byte) +
              "' are the same key)";
    warnings.warn(context.key_line(),
                  subject_text(context.key()) + " was already given on line " +
                      std::to_string(first) + ": the lectures of both lines add up",
                  std::move(note));
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(second_line, SecondLineRule)
