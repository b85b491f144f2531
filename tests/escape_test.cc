// The one escaper, on every kind of byte a name or a file can hold, and keys
// as people read them.
#include "io/escape.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(Escape, EscapesEveryByteThatCouldSteerATerminal) {
  const std::pair<std::string, std::string> cases[] = {
      {"Maths 101, room 3.14 ~", "Maths 101, room 3.14 ~"},
      {"\xc3\x96konomie \xe2\x80\x93 \xf0\x9f\x93\x9a",
       "\xc3\x96konomie \xe2\x80\x93 \xf0\x9f\x93\x9a"},
      {"\x1b]52;c;eA==\x07", "\\x1b]52;c;eA==\\x07"},
      {"a\rb\tc\nd\x7f", "a\\x0db\\x09c\\x0ad\\x7f"},
      // A backslash cannot pass for an escape.
      {"we\\x0aek \\", "we\\\\x0aek \\\\"},
      // Bidi controls, each byte, and the characters beside them, which stay.
      {"\xe2\x80\xaa\xe2\x80\xae \xe2\x81\xa6\xe2\x81\xa9",
       "\\xe2\\x80\\xaa\\xe2\\x80\\xae \\xe2\\x81\\xa6\\xe2\\x81\\xa9"},
      {"\xe2\x80\xa9\xe2\x80\xaf \xe2\x81\xa5\xe2\x81\xaa",
       "\xe2\x80\xa9\xe2\x80\xaf \xe2\x81\xa5\xe2\x81\xaa"},
      // DEL after a lead byte: both escaped.
      {"Caf\xc3\x7f", "Caf\\xc3\\x7f"},
      // 0xC1 leads only overlong forms, never a character.
      {"x\xc1\x81", "x\\xc1\\x81"},
      {"\xc2\x9b"
       "31m \x9b \xc2\xa0",
       "\\xc2\\x9b"
       "31m \\x9b \xc2\xa0"},  // C1 in UTF-8 and raw; U+00A0 stays
      {"\xc3 \xe2\x80 \xff \xc0\x80 \xed\xa0\x80 \xf4\x90\x80\x80",
       "\\xc3 \\xe2\\x80 \\xff \\xc0\\x80 \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},  // invalid UTF-8
      // The edges of each length of UTF-8 character, valid and not.
      {"\xc2\x9f \xc2\xa0 \xc3\xbf \xdf\xbf", "\\xc2\\x9f \xc2\xa0 \xc3\xbf \xdf\xbf"},
      {"\xc3\xc0 \xef\x80\x80 \xf0\x8f\xbf\xbf", "\\xc3\\xc0 \xef\x80\x80 \\xf0\\x8f\\xbf\\xbf"},
      {"\xe0\xa0\x80 \xe0\x9f\xbf \xe1\x80\x80 \xed\x9f\xbf \xef\xbf\xbf",
       "\xe0\xa0\x80 \\xe0\\x9f\\xbf \xe1\x80\x80 \xed\x9f\xbf \xef\xbf\xbf"},
      {"\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf \xf5\x80\x80\x80 \x80\x80\x80\x80",
       "\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf \\xf5\\x80\\x80\\x80 \\x80\\x80\\x80\\x80"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(escaped(text), shown);
  EXPECT_EQ(utf8_length(""), 0u);
}

TEST(Escape, QuotesEveryKeyButLetters) {
  const std::pair<int, std::string> cases[] = {
      {'M', "M"},
      {'q', "q"},
      {',', "','"},
      {'1', "'1'"},
      {' ', "' '"},
      {'\'', "'\\''"},
      {'\\', "'\\\\'"},
      {0x7f, "'\\x7f'"},
      {'\n', "'\\x0a'"},
      {0x80, "'\\x80'"},
      // The letters' edges, and the bytes just beyond them.
      {'A', "A"},
      {'Z', "Z"},
      {'a', "a"},
      {'z', "z"},
      {'@', "'@'"},
      {'[', "'['"},
      {'`', "'`'"},
      {'{', "'{'"},
  };
  for (const auto& [key, shown] : cases) EXPECT_EQ(quoted_key(key), shown) << key;
}

}  // namespace
