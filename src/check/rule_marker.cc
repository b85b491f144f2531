// An A that adds no alternative, since no digit follows it at once, unless
// it starts a word of a name.
#include "check/rule_support.h"

namespace {

class MarkerRule : public ByteRule {
 public:
  void entry(const CheckContext& context, WarningList& warnings, FilePosition at, EntryKind kind,
             int, int next) override {
    if (kind != EntryKind::empty_marker || context.word_quiet()) return;
    // A name written before the full stop, as in "Advanced Maths.": its A
    // adds nothing, and nothing was meant.
    if (next >= 'a' && next <= 'z') return;
    if (!warnings.takes(at.line)) return;
    if (next == EOF) {
      warnings.warn(at.line, "'A' at the end of the file adds no alternative");
    } else if (next == '\n') {
      warnings.warn(at.line,
                    "'A' at the end of the line adds no alternative: its slot must follow it at "
                    "once",
                    "join the lines, so that the slot follows the A, as in A4");
    } else if (next == '.') {
      warnings.warn(at.line, "'A' right before the full stop adds no alternative");
    } else if (is_blank_code(next)) {
      // The word after the blank tells the slot meant.
      blank_line_ = at.line;
      own_word_ = true;
    } else if (next == 'A') {
      warnings.warn(at.line,
                    "'AA' adds no alternative: the first A takes the second, so a digit after "
                    "them is a fixed lecture");
    } else {
      warnings.warn(at.line, "'A' followed by " + quoted(next) +
                                 " adds no alternative: only a digit right after an A is a slot");
    }
  }

  void word(const CheckContext&, WarningList& warnings, const Word& word, long, bool) override {
    if (blank_line_ == 0) return;
    if (own_word_) {  // the A's own
      own_word_ = false;
      return;
    }
    const std::string text = word.shown();
    warn_about_blank(warnings, text.size() == 1 && is_digit(text[0]) ? text : "");
  }
  void line(const CheckContext&, WarningList& warnings, const LineView&) override {
    if (blank_line_ != 0) warn_about_blank(warnings, "");
  }
  void end_of_file(const CheckContext&, WarningList& warnings, FilePosition) override {
    if (blank_line_ != 0) warn_about_blank(warnings, "");
  }

 private:
  // `slot` is the digit after the blank, or empty when no digit follows.
  void warn_about_blank(WarningList& warnings, const std::string& slot) {
    if (warnings.takes(blank_line_))
      warnings.warn(blank_line_,
                    "'A' followed by a blank adds no alternative, and a digit after the blank is a "
                    "fixed lecture",
                    slot.empty() ? "write the A and its slot together, as in A3"
                                 : "write the A and its slot together: A" + slot);
    blank_line_ = 0;
  }

  bool own_word_ = false;  // the next word to end is the A's
  long blank_line_ = 0;    // the line of an A followed by a blank, not yet warned of
};

}  // namespace

TIMETABLE_CHECK_RULE(marker, MarkerRule)
