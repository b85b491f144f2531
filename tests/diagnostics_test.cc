// The escaping of bytes that diagnostics show.
#include "io/diagnostics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "test_support.h"

namespace {

std::string escaped(const char* text) {
  TemporaryFile file;
  std::FILE* stream = std::fopen(file.path().c_str(), "wb");
  if (stream == nullptr) {
    ADD_FAILURE() << "cannot write " << file.path();
    return "";
  }
  write_escaped(text, stream);
  std::fclose(stream);
  return file.contents();
}

// Each side of each edge of the bytes a terminal would obey: below the
// space, DEL, and 0x80 to 0x9F.
TEST(WriteEscaped, ShowsTheBytesATerminalWouldObeyAsHex) {
  EXPECT_EQ(escaped("\x01\x1f \x7e"), "\\x01\\x1f \x7e");
  EXPECT_EQ(escaped("\x7f\x80\x9f\xa0\xff"), "\\x7f\\x80\\x9f\\xa0\\xff");
  EXPECT_EQ(escaped("caf\xc3\xa9 \\"), "caf\xc3\xa9 \\\\");
  EXPECT_EQ(escaped("week\n"), "week\\x0a");
  EXPECT_EQ(escaped(""), "");
}

}  // namespace
