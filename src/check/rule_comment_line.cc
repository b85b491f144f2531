// A comment or title line, such as "# sciences" or "Key Slots Name": the
// format has no comment lines, so it is read as a subject line.
#include "check/rule_support.h"

namespace {

// A number of two digits or more, which is no slot: 2024.
bool is_number_word(std::string_view word) {
  if (word.size() < 2) return false;
  for (char c : word)
    if (!is_digit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool is_comment(std::string_view text) {
  if (text.empty()) return false;
  // A remark: no slot with a full stop after it, which would make it a
  // subject line of a key that is no letter.
  if (text[0] == '#' || text[0] == ';' || text[0] == '%' || text.substr(0, 2) == "//" ||
      text.substr(0, 2) == "--")
    return text.find('.') == std::string_view::npos ||
           text.find_first_of("0123456789") == std::string_view::npos;
  // A title: words of letters, or numbers such as a year, and no slot nor
  // full stop.
  const Words<8> words(text);
  if (words.count < 2 || !is_name_word(words.word[0])) return false;
  for (std::size_t i = 1; i < words.count; ++i)
    if (!is_name_word(words.word[i]) && !is_number_word(words.word[i])) return false;
  return text.find('.') == std::string_view::npos;
}

class CommentLineRule : public Rule {
 public:
  void line(const CheckContext&, WarningList& warnings, const LineView& view) override {
    if (!view.starts_subject || view.cut || !is_comment(trimmed(view.text))) return;
    if (view.text[0] == '\t' || view.text[0] == ' ') return;
    warnings.warn(view.number,
                  shown(trimmed(view.text), false) +
                      " is read as a subject line: a timetable "
                      "file has no comment lines",
                  "remove the line, or put the remark after a subject's full stop");
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(comment_line, CommentLineRule)
