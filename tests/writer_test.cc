#include "timetable/writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <string>

#include "test_support.h"

namespace {

TEST(Writer, TextLongerThanTheBufferArrivesWhole) {
  std::string text;
  for (std::size_t i = 0; i < 3 * Writer::capacity + 7; ++i)
    text += static_cast<char>('a' + i % 26);
  CapturedOutput out;
  output.put('<');
  output.text(text);
  output.put('>');
  EXPECT_EQ(out.text(), "<" + text + ">");
}

TEST(Writer, NumbersAreWrittenInDecimal) {
  CapturedOutput out;
  for (long n : {0L, 7L, 362880L, -12L, LONG_MAX}) {
    output.number(n);
    output.put(' ');
  }
  EXPECT_EQ(out.text(), "0 7 362880 -12 " + std::to_string(LONG_MAX) + " ");
}

// A sink whose every write fails as a full disk does, counting the tries.
int fail_as_full(void* tries, const char*, std::size_t) {
  ++*static_cast<int*>(tries);
  return ENOSPC;
}

TEST(Writer, FirstFailureIsKeptAndLaterOutputDropped) {
  int tries_so_far = 0;
  output.bind(Sink{&fail_as_full, &tries_so_far});
  EXPECT_EQ(output.error(), 0);
  output.text("lost");
  output.flush();
  EXPECT_EQ(output.error(), ENOSPC);
  const int tries = tries_so_far;
  EXPECT_GT(tries, 0);

  for (int i = 0; i < 10; ++i) output.text(std::string(Writer::capacity, 'x'));
  output.flush();
  EXPECT_EQ(tries_so_far, tries) << "nothing more is written after a failure";
  EXPECT_EQ(output.error(), ENOSPC);

  CapturedOutput fresh;  // binding again starts clean
  EXPECT_EQ(output.error(), 0);
  output.text("ok");
  EXPECT_EQ(fresh.text(), "ok");
}

// A stream open only for reading refuses every write, on every system.
TEST(StreamSink, ReportsAStreamThatCannotBeWritten) {
  Input read_only("");
  const Sink sink = stream_sink(read_only);
  EXPECT_NE(sink.write(sink.context, "row\n", 4), 0);
}

TEST(StreamSink, WritesEveryByteToAWritableStream) {
  TemporaryFile file;
  std::FILE* stream = std::fopen(file.path().c_str(), "wb");
  ASSERT_NE(stream, nullptr);
  const Sink sink = stream_sink(stream);
  EXPECT_EQ(sink.write(sink.context, "row\n", 4), 0);
  std::fclose(stream);
  EXPECT_EQ(file.contents(), "row\n");
}

}  // namespace
