// An entry list with no full stop on its line: it runs on to the next full
// stop, and the lines on the way are read as its entries.
#include <algorithm>

#include "check/rule_support.h"

namespace {

class RunOnRule : public ByteRule {
 public:
  void key(const CheckContext&, WarningList&, FilePosition, int) override {
    lost_key_ = 0;
    letter_ = 0;
  }

  // A letter at the start of the first line the list took, then a slot: a
  // subject line lost in the list.
  void entry(const CheckContext& context, WarningList&, FilePosition at, EntryKind kind, int byte,
             int) override {
    if (at.line != context.list_line() + 1) return;
    if (at.column == 1) {
      letter_ = is_letter(byte) ? byte : 0;
    } else if (letter_ != 0) {
      if (kind == EntryKind::fixed || kind == EntryKind::alternative) lost_key_ = letter_;
      letter_ = 0;
    }
  }

  void full_stop(const CheckContext& context, WarningList& warnings, FilePosition at) override {
    if (at.line <= context.list_line()) return;
    const long line = context.list_line();
    const std::string where = std::to_string(at.line);
    if (at.column == 1) {
      warnings.warn(line,
                    "no full stop on this line: the entry list of " + context.owner() +
                        " runs on to the full stop that starts line " + where,
                    "so line " + where + " closes no file; end the list with a full stop");
    } else if (lost_key_ != 0 && at.line == line + 1) {
      const std::string lost = subject_text(to_upper(lost_key_));
      warnings.warn(line,
                    "no full stop on this line: " + lost + " on line " + where +
                        " is lost, since its line is read as entries of " + context.owner(),
                    "end this list with a full stop, before the name");
    } else {
      warnings.warn(line,
                    "no full stop on this line: the entry list of " + context.owner() +
                        " runs on to the full stop on line " + where,
                    "end the list with a full stop: everything before the one on line " + where +
                        " is read as its entries");
    }
  }

  void end_of_file(const CheckContext& context, WarningList& warnings, FilePosition at) override {
    if (!context.in_list()) return;
    const long line = std::min(context.list_line(), at.line);
    warnings.warn(line,
                  "no full stop and no closing line: the entry list of " + context.owner() +
                      " runs to the end of the file",
                  "end the list with a full stop, and the file with a line holding a lone full "
                  "stop");
  }

 private:
  int letter_ = 0;    // the letter that starts the first line the list took
  int lost_key_ = 0;  // the key of a subject line the list took
};

}  // namespace

TIMETABLE_CHECK_RULE(run_on, RunOnRule)
