#include "io/writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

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

// A sink that keeps the size of every write it gets.
Sink size_sink(std::vector<std::size_t>& sizes) {
  return Sink{[](void* context, const char*, std::size_t size) {
                static_cast<std::vector<std::size_t>*>(context)->push_back(size);
                return 0;
              },
              &sizes};
}

// The buffer goes out when what comes next does not fit, and not before:
// each case fills it with `before` bytes, writes one more piece and flushes.
struct FullBufferCase {
  const char* name;
  std::size_t before;
  void (*write)();                  // the piece written after `before` bytes
  std::vector<std::size_t> writes;  // the sizes the sink gets
};

void PrintTo(const FullBufferCase& c, std::ostream* os) { *os << c.name; }

class WriterWhenFull : public ::testing::TestWithParam<FullBufferCase> {};

TEST_P(WriterWhenFull, DrainsOnlyWhatCannotTakeMore) {
  const FullBufferCase& c = GetParam();
  std::vector<std::size_t> sizes;
  output.bind(size_sink(sizes));
  output.text(std::string(c.before, 'x'));
  c.write();
  output.flush();
  output.bind(Sink{});
  EXPECT_EQ(sizes, c.writes);
}

constexpr std::size_t full = Writer::capacity;

const FullBufferCase full_buffer_cases[] = {
    {"line_end_into_a_full_buffer", full, [] { output.put('\n'); }, {full, 1}},
    {"line_end_into_the_last_byte", full - 1, [] { output.put('\n'); }, {full}},
    {"text_into_a_full_buffer", full, [] { output.text("ab"); }, {full, 2}},
    {"text_that_just_fits", full - 2, [] { output.text("ab"); }, {full}},
    {"row_into_a_full_buffer", full, [] { output.extend(46)[45] = '\n'; }, {full, 46}},
    {"row_that_just_fits", full - 46, [] { output.extend(46)[45] = '\n'; }, {full}},
    {"row_one_byte_too_long", full - 45, [] { output.extend(46)[45] = '\n'; }, {full - 45, 46}},
};

INSTANTIATE_TEST_SUITE_P(Pieces, WriterWhenFull, ::testing::ValuesIn(full_buffer_cases),
                         [](const auto& info) { return std::string(info.param.name); });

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

// A stream that has failed before counts as failed, although fwrite takes
// every byte into its buffer, and a failure that leaves no errno is EIO.
TEST(StreamSink, TrustsTheStreamsErrorFlagOverTheCountWritten) {
  TemporaryFile file;
  std::FILE* stream = std::fopen(file.path().c_str(), "wb");
  ASSERT_NE(stream, nullptr);
  // Reading a stream open only for writing fails, and the GNU C library
  // sets the stream's error flag for it; Windows' C runtime does not.
  EXPECT_EQ(std::fgetc(stream), EOF);
  if (std::ferror(stream) == 0) {
    std::fclose(stream);
    GTEST_SKIP() << "this C library sets no error flag for a failed read";
  }
  const Sink sink = stream_sink(stream);
  errno = EDOM;  // left over from something else
  EXPECT_EQ(sink.write(sink.context, "row\n", 4), EIO);
  std::fclose(stream);
}

TEST(Writer, BindingDiscardsPendingOutput) {
  std::string first;
  output.bind(string_sink(first));
  output.text("pending");
  CapturedOutput second;
  output.text("new");
  EXPECT_EQ(second.text(), "new");
  EXPECT_EQ(first, "");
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
