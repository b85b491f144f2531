// What only the whole file shows about its subjects: one that fits in no
// timetable, one that gets no lecture, and a file with no subject at all.
#include "check/rule_support.h"

namespace {

class SubjectRule : public Rule {
 public:
  void finish(const CheckContext& context, WarningList& warnings) override {
    for (const CheckedSubject& subject : context.subjects()) {
      const Subject& read = context.read(subject.key);
      bool placeable = read.alternative.is_empty();
      for (int j = 1; j <= slot_count; ++j)
        if (read.alternative.contains(j) && !read.fixed.contains(j)) placeable = true;
      // A list that ran on took in the lines it should not: that is warned of.
      if (!placeable && !context.ran_on(subject.key))
        warnings.warn(subject.lines.last,
                      subject_text(subject.key) +
                          " fits in no timetable: none of its alternatives is a slot 1 to 9 "
                          "other than its own fixed lectures",
                      "give it an alternative in a slot from 1 to 9 that is not a fixed lecture");
      if (read.fixed.is_empty() && read.alternative.is_empty() && !is_slip_key(subject.key))
        warnings.warn(
            subject.lines.first(),
            subject_text(subject.key) + " gets no lecture: no line gives it a slot",
            "put its slots before the full stop, as in " + key_text(subject.key) + " 1 A3. Name");
    }
    if (context.subjects().empty())
      warnings.warn(context.last_line() > 0 ? 1 : 0,
                    "no subject: the file gives none that a choice can name",
                    "write a line for each subject: its key, its slots, a full stop, its name");
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(subject, SubjectRule)
