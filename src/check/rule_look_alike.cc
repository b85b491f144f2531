// Characters in an entry list that look like entries but are none: a
// full-width digit or A, a dash between slots, a no-break space or NUL
// right after an A, a shifted digit such as * for 8, and an l or I for 1.
// Each is named by its code point, with what timetable reads instead.
#include <cstdio>

#include "check/rule_support.h"

namespace {

// The code point of the UTF-8 character at the start of `text`, or -1.
long code_point(std::string_view text, std::size_t& length) {
  length = utf8_length(text);
  if (length == 0) {
    length = 1;
    return -1;
  }
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (length == 1) return byte(0);
  long value = byte(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = value << 6 | (byte(i) & 0x3F);
  return value;
}

std::string code_text(long code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04lX", code);
  return text;
}

bool is_shifted_digit(char c) {
  return c == '*' || c == '!' || c == '@' || c == '$' || c == '%' || c == '&' || c == '(' ||
         c == ')' || c == '=' || c == '^';
}

class LookAlikeRule : public Rule {
 public:
  void line(const CheckContext&, WarningList& warnings, const LineView& view) override {
    if (!view.starts_subject && !view.continues_list) return;
    // The entry list's part of the line.
    std::string_view list = view.text;
    if (view.full_stop_column > 0) list = list.substr(0, view.full_stop_column - 1);
    std::size_t i = view.starts_subject ? 1 : 0;
    while (i < list.size()) {
      std::size_t length = 0;
      const long code = code_point(list.substr(i), length);
      const std::string_view character = list.substr(i, length);
      const char before = i > 0 ? list[i - 1] : ' ';
      const char after = i + length < list.size() ? list[i + length] : ' ';
      if (warn_of(warnings, view.number, code, character, before, after)) return;
      i += length;
    }
  }

 private:
  static bool warn_of(WarningList& warnings, long line, long code, std::string_view character,
                      char before, char after) {
    // Built only for a warning: most characters are none.
    const auto name = [&] { return "'" + escaped(character) + "' (" + code_text(code) + ")"; };
    if (code >= 0xFF10 && code <= 0xFF19) {
      const char digit = static_cast<char>('0' + code - 0xFF10);
      warnings.warn(
          line, name() + " is a full-width digit: timetable reads it as a blank, not as " + digit,
          std::string("write it as the digit ") + digit);
      return true;
    }
    if (code == 0xFF21 || code == 0xFF41) {
      warnings.warn(line,
                    name() +
                        " is a full-width letter: timetable reads it as a blank, so the digit "
                        "after it is a fixed lecture",
                    "write it as a capital A");
      return true;
    }
    if ((code == 0x2013 || code == 0x2014 || code == 0x2212) && is_digit(after)) {
      warnings.warn(line,
                    name() +
                        " between slots is read as a blank, so the digit after it is a fixed "
                        "lecture",
                    "write each slot on its own, as in A8 A9");
      return true;
    }
    if ((code == 0xA0 || code == 0 || code == 0x202F || code == 0x2009) && before == 'A') {
      warnings.warn(line,
                    "'A' followed by " + code_text(code) +
                        ", which is read as a blank: the A adds no alternative, and the digit "
                        "after it is a fixed lecture",
                    "write the A and its slot together, with nothing between them");
      return true;
    }
    const bool alone = is_space_byte(before) && (is_space_byte(after) || after == ',');
    if (character.size() == 1 && (character[0] == 'l' || character[0] == 'I') && alone) {
      warnings.warn(line,
                    "'" + std::string(character) +
                        "' stands where a slot would, but is a letter: timetable ignores it",
                    "write the digit meant: 1, if the letter stands for it");
      return true;
    }
    if (character.size() == 1 && is_shifted_digit(character[0]) && alone) {
      warnings.warn(line,
                    "'" + std::string(character) +
                        "' stands where a slot would, but is no digit: timetable ignores it",
                    "write the digit meant (a key held with shift gives it)");
      return true;
    }
    return false;
  }
};

}  // namespace

TIMETABLE_CHECK_RULE(look_alike, LookAlikeRule)
