// A line whose key is not its first byte: "- C 7 A8.", "1. C 7.", a name
// written before the key ("Maths M 1 2."), or two keys ("V W 3 A4."). The
// subject meant is lost, or gets lectures by chance.
#include "check/rule_support.h"

namespace {

// Whether `word` is a key: one ASCII letter.
bool is_key_word(std::string_view word) {
  return word.size() == 1 && is_letter(static_cast<unsigned char>(word[0]));
}

class KeyFirstRule : public Rule {
 public:
  void line(const CheckContext&, WarningList& warnings, const LineView& view) override {
    if (!view.starts_subject || view.text.empty()) return;
    const Words<3> words(view.text);
    if (words.count < 3 || !is_key_word(words.word[1]) || !is_slot_word(words.word[2])) return;
    const std::string_view first = words.word[0];
    const int meant = to_upper(static_cast<unsigned char>(words.word[1][0]));
    if (view.text[0] == ' ' || view.text[0] == '\t') return;  // the blank key is warned of
    std::string fix = "start the line with its key: ";
    fix += static_cast<char>(meant);
    // The rest of the line, as shown as a word is: escaped, and cut when long.
    const std::string_view rest = view.text.substr(words.word[2].data() - view.text.data() - 1);
    fix += escaped(utf8_prefix(rest, Word::shown_bytes));
    if (rest.size() > Word::shown_bytes || view.cut) fix += "...";
    if (is_key_word(first)) {
      // An A and a blank is warned of as that, and a lower-case second
      // letter is no key.
      if (meant == 'A' || words.word[1][0] != meant) return;
      warnings.warn(view.number,
                    "two keys start the line, " + quoted(first[0]) + " and " + quoted(meant) +
                        ": the second is ignored, and the lectures go to " +
                        subject_text(to_upper(first[0])),
                    "give each subject a line of its own, its key first");
    } else if (is_name_word(first)) {
      warnings.warn(view.number,
                    "the line starts with the name " + shown(first, false) + ": its key is " +
                        quoted(first[0]) + ", and the key must come first",
                    fix);
    } else if (!is_letter(static_cast<unsigned char>(first[0]))) {
      warnings.warn(view.number,
                    subject_text(meant) + " is lost: the line starts with " + shown(first, false) +
                        ", which becomes its key; the key must come first",
                    fix);
    }
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(key_first, KeyFirstRule)
