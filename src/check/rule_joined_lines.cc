// Two subject lines joined into one: the second stands after the first's
// full stop, as free text, and its subject is lost.
#include "check/rule_support.h"

namespace {

class JoinedLinesRule : public Rule {
 public:
  void text(const CheckContext&, WarningList& warnings, const FreeText& text, long line,
            bool) override {
    const Words<2> words(text.text());
    if (words.count < 2 || words.word[0].size() != 1 ||
        !is_letter(static_cast<unsigned char>(words.word[0][0])) || !is_slot_word(words.word[1]))
      return;
    const std::string lost = subject_text(to_upper(static_cast<unsigned char>(words.word[0][0])));
    warnings.warn(line,
                  "two subject lines on one line: " + shown(text.text(), text.cut()) +
                      " after the full stop is free text, so " + lost + " is lost",
                  "put " + lost + " on a line of its own");
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(joined_lines, JoinedLinesRule)
