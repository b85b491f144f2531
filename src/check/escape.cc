/*
 * Turns raw bytes into printable text and cuts text at UTF-8 character borders. The escaping loop
 * steps through its input by the length that utf8_length validates, copying printable characters
 * and writing the rest as escapes. The prefix cut looks at lead bytes alone and does not validate.
 */
#include "check/escape.h"

namespace {

constexpr char hex[] = "0123456789abcdef";

void append_hex(std::string& out, unsigned char byte) {
  out += "\\x";
  out += hex[byte >> 4];
  out += hex[byte & 0xF];
}

constexpr bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8_length(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;   // the bounds of the second byte, which rule out
  unsigned char high = 0xBF;  // overlong forms, surrogates and values past U+10FFFF
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first, so a character cut short returns 0 before its second byte is read.
  // ED A0 80, a surrogate, fails here because A0 is above 9F.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!is_continuation(byte(i))) return 0;
  return length;
}

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.front());
    std::size_t length = utf8_length(text);
    // U+0080 to U+009F are the C1 controls in UTF-8 dress.
    if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[1]) <= 0x9F) length = 0;
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (length == 0 || is_control_byte(c)) {
      append_hex(out, c);
      // Only one byte is consumed, so the next is judged afresh: C2 85 gives \xc2, then 85, a lone
      // continuation byte, gives \x85.
      length = 1;
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return out;
}

std::string key_text(int key) {
  if (key == ' ') return "' '";
  if (key > 0x20 && key < 0x7F) return std::string(1, static_cast<char>(key));
  if (key == '\n' || key == '\t' || key == '\r')
    return escaped(std::string(1, static_cast<char>(key)));
  std::string out;
  append_hex(out, static_cast<unsigned char>(key));
  return out;
}

std::string_view utf8_prefix(std::string_view text, std::size_t size) {
  text = text.substr(0, size);
  // A lead byte among the last three bytes whose character runs past the end.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto c = static_cast<unsigned char>(text[text.size() - back]);
    if (!is_continuation(c)) {
      // With E2 82 at the end, back is 2 and the length 3, so both bytes go; with E2 82 AC, back
      // is 3 and the text stays whole.
      const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      return length > back ? text.substr(0, text.size() - back) : text;
    }
  }
  // Reached when the text is empty or its last bytes, up to three, are all continuation bytes, as
  // after a complete four-byte character.
  return text;
}
