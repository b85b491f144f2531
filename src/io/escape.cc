#include "io/escape.h"

namespace {

constexpr char hex[] = "0123456789abcdef";

std::size_t write_hex(unsigned char byte, char* out) {
  out[0] = '\\';
  out[1] = 'x';
  out[2] = hex[byte >> 4];
  out[3] = hex[byte & 0xF];
  return 4;
}

constexpr bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Whether the valid UTF-8 character of `length` bytes at `text` is one that
// can steer a terminal or reorder what it shows.
bool is_control_character(std::string_view text, std::size_t length) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (length == 1) return byte(0) < 0x20 || byte(0) == 0x7F;
  if (length == 2) return byte(0) == 0xC2 && byte(1) <= 0x9F;  // C1: U+0080 to U+009F
  if (length == 3 && byte(0) == 0xE2) {
    const unsigned second = byte(1);
    const unsigned third = byte(2);
    return (second == 0x80 && third >= 0xAA && third <= 0xAE) ||  // U+202A to U+202E
           (second == 0x81 && third >= 0xA6 && third <= 0xA9);    // U+2066 to U+2069
  }
  return false;
}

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
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!is_continuation(byte(i))) return 0;
  return length;
}

std::size_t escape_character(std::string_view text, char (&out)[max_escaped_piece],
                             std::size_t& size) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead == '\\') {
    out[0] = '\\';
    out[1] = '\\';
    size = 2;
    return 1;
  }
  const std::size_t length = utf8_length(text);
  // A control character is escaped a byte at a time: its continuation
  // bytes, standing alone, are no valid UTF-8 and are escaped in turn.
  if (length == 0 || is_control_character(text, length)) {
    size = write_hex(lead, out);
    return 1;
  }
  for (std::size_t i = 0; i < length; ++i) out[i] = text[i];
  size = length;
  return length;
}

std::size_t quote_key(int key, char (&out)[max_quoted_key]) {
  const auto byte = static_cast<unsigned char>(key);
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
    out[0] = static_cast<char>(byte);
    return 1;
  }
  std::size_t size = 1;
  out[0] = '\'';
  if (byte == '\'') {
    out[1] = '\\';
    out[2] = '\'';
    size = 3;
  } else {
    const char text[1] = {static_cast<char>(byte)};
    char piece[max_escaped_piece];
    std::size_t piece_size = 0;
    escape_character(std::string_view(text, 1), piece, piece_size);
    for (std::size_t i = 0; i < piece_size; ++i) out[size++] = piece[i];
  }
  out[size++] = '\'';
  return size;
}

std::string_view utf8_prefix(std::string_view text, std::size_t size) {
  text = text.substr(0, size);
  // A lead byte among the last three bytes whose character runs past the end.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto c = static_cast<unsigned char>(text[text.size() - back]);
    if (!is_continuation(c)) {
      const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      return length > back ? text.substr(0, text.size() - back) : text;
    }
  }
  return text;
}
