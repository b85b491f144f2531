// A file saved as UTF-16: every other byte is a NUL, and timetable, which
// reads bytes, loses its subjects. One warning for the whole file.
#include <climits>

#include "check/rule_support.h"

namespace {

bool is_utf16(std::string_view text) {
  if (text.size() >= 2 &&
      ((text[0] == '\xff' && text[1] == '\xfe') || (text[0] == '\xfe' && text[1] == '\xff')))
    return true;
  // Without a byte-order mark: ASCII text with a NUL after or before each
  // character.
  if (text.size() < 4) return false;
  const std::size_t zero = text[0] == '\0' ? 0 : 1;
  for (std::size_t i = zero; i < 4; i += 2)
    if (text[i] != '\0' || text[i + 1 - 2 * zero] == '\0') return false;
  return true;
}

class Utf16Rule : public Rule {
 public:
  void line(const CheckContext&, WarningList& warnings, const LineView& view) override {
    if (view.number != 1) return;
    if (!is_utf16(view.text)) return;
    warnings.warn(1,
                  "the file is saved as UTF-16, a NUL byte beside each character: timetable "
                  "reads bytes, and loses its subjects",
                  "save it as UTF-8 (in Notepad: Save as, then Encoding: UTF-8)");
    warnings.claim(1, LONG_MAX);
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(utf16, Utf16Rule)
