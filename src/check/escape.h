// Showing bytes from a file safely: nothing a file holds may reach a
// terminal as a control sequence, and nothing it holds makes a line long.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `text` with every byte that could steer a terminal written as \x and two
// hex digits: C0 controls, DEL, C1 controls (raw or UTF-8-encoded, U+0080 to
// U+009F) and every byte that is not part of valid UTF-8. A line feed, tab
// or carriage return is written \n, \t or \r. Printable ASCII and valid
// UTF-8 stay as they are.
std::string escaped(std::string_view text);

// A key as the report shows it: a printable character as itself, a blank as
// ' ', a line feed, tab or carriage return as \n, \t or \r, any other byte
// as \x and two hex digits.
std::string key_text(int key);

// At most the first `size` bytes of `text`, ending on no part of a UTF-8
// character whose other bytes it would cut off.
std::string_view utf8_prefix(std::string_view text, std::size_t size);

// The length of the UTF-8 character at the start of `text`, or 0 when it
// starts with no valid UTF-8 character.
std::size_t utf8_length(std::string_view text);

// Whether a byte of free text is a control character: C0 (a tab aside) or
// DEL. C1 controls need the byte before them; see is_c1_control.
constexpr bool is_control_byte(int c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// Whether `byte`, coming after `before`, is a C1 control: UTF-8-encoded
// (0xC2 and 0x80 to 0x9F) or raw (0x80 to 0x9F after a byte below 0x80).
constexpr bool is_c1_control(int before, int byte) {
  return byte >= 0x80 && byte <= 0x9F && (before == 0xC2 || before < 0x80);
}
