// A full stop inside a title, as in "Mr. Smith", before the entries are
// done: it ends the entry list, and the slots after it are free text.
#include "check/rule_support.h"

namespace {

class StopInNameRule : public Rule {
 public:
  void line(const CheckContext&, WarningList& warnings, const LineView& view) override {
    // A full stop past the bytes kept is not looked at.
    if (!view.starts_subject || view.full_stop_column == 0 ||
        view.full_stop_column > static_cast<long>(view.text.size()))
      return;
    const std::string_view before = view.text.substr(0, view.full_stop_column - 1);
    std::size_t start = before.size();
    while (start > 0 && is_letter(static_cast<unsigned char>(before[start - 1]))) --start;
    const std::string_view title = before.substr(start);
    if (title.empty() || title.size() > 4 || start < 2 || !is_space_byte(before[start - 1]) ||
        title[0] < 'A' || title[0] > 'Z')
      return;
    const Words<8> after(view.text.substr(view.full_stop_column));
    std::string slots;
    for (std::size_t i = 0; i < after.count; ++i)
      if (is_slot_word(after.word[i]))
        slots += (slots.empty() ? "" : " ") + std::string(after.word[i]);
    if (slots.empty()) return;
    warnings.warn(view.number,
                  "the full stop after " + shown(title, false) +
                      " ends the entry list: " + shown(slots, false) + " after it are free text",
                  "write the name after the entries' full stop, as in " +
                      key_text(static_cast<unsigned char>(view.text[0])) + " ... " + slots +
                      ". Name");
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(stop_in_name, StopInNameRule)
