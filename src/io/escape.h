// The one escaper: every byte that a person reads, from a file, a name or a
// command line, goes through it, so that nothing reaches a terminal as a
// control sequence and no text can pass for an escape it is not.
//
// A C0 control, DEL, a C1 control (U+0080 to U+009F in UTF-8), a bidi
// control (U+202A to U+202E, U+2066 to U+2069) and every byte that is not
// part of valid UTF-8 become \x and two hex digits, byte by byte; a
// backslash becomes \\. All other valid UTF-8 stays as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most bytes escape_character writes for one piece of text.
constexpr std::size_t max_escaped_piece = 4;

// Escapes the piece at the start of `text` (one character, or one byte that
// must be escaped) into `out`, sets `size` to the bytes written and returns
// the bytes of `text` it took. REQUIRES: `text` is not empty.
std::size_t escape_character(std::string_view text, char (&out)[max_escaped_piece],
                             std::size_t& size);

// The most bytes quote_key writes: '\x7f'.
constexpr std::size_t max_quoted_key = 6;

// A key as people read it: a letter bare, any other key between single
// quotes and escaped, with a quote inside them as \' (M, ',', '\'', '\\',
// '\x7f'). Writes it into `out` and returns its length.
std::size_t quote_key(int key, char (&out)[max_quoted_key]);

// `text` escaped. Inline, so that only programs that want a std::string
// build one.
inline std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());  // most text has nothing to escape
  char piece[max_escaped_piece];
  while (!text.empty()) {
    std::size_t size = 0;
    text.remove_prefix(escape_character(text, piece, size));
    out.append(piece, size);
  }
  return out;
}

// The key as quote_key writes it.
inline std::string quoted_key(int key) {
  char text[max_quoted_key];
  return std::string(text, quote_key(key, text));
}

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
