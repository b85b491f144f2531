// Free text after the full stop that holds a control character, or that
// starts as entries would: a second full stop, or slots, which are not read.
// A name that starts with a number ("2. Fremdsprache") is a name.
#include "check/rule_support.h"

namespace {

// A number, and a name after it: an ordinal or a count that starts a name.
bool starts_with_numbered_name(std::string_view text) {
  const Words<2> words(text);
  if (words.count < 2) return false;
  std::string_view number = words.word[0];
  if (!number.empty() && number.back() == '.') number.remove_suffix(1);
  if (number.size() != 1 || !is_digit(static_cast<unsigned char>(number[0]))) return false;
  return !is_slot_word(words.word[1]);
}

class FreeTextRule : public Rule {
 public:
  void text(const CheckContext&, WarningList& warnings, const FreeText& text, long line,
            bool) override {
    if (!text.control().empty())
      warnings.warn(line,
                    "the text after the full stop holds the control character " + text.control() +
                        ", which can steer a terminal",
                    "remove it; it is shown escaped");
    if (text.starts_as_entries() && !starts_with_numbered_name(text.text()))
      warnings.warn(line,
                    shown(text.text(), text.cut()) +
                        " after the full stop is free text: timetable reads no entries in it",
                    "end the entry list with one full stop, after its last entry");
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(free_text, FreeTextRule)
