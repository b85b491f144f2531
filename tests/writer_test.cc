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

// A stream whose every write fails as a full disk does, counting the tries.
class FullStream {
 public:
  FullStream() : stream_(fopencookie(this, "w", {nullptr, &FullStream::write, nullptr, nullptr})) {
    std::setvbuf(stream_, nullptr, _IONBF, 0);
  }
  ~FullStream() { std::fclose(stream_); }
  FullStream(const FullStream&) = delete;
  FullStream& operator=(const FullStream&) = delete;

  std::FILE* stream() const { return stream_; }
  int tries() const { return tries_; }

 private:
  static ssize_t write(void* cookie, const char*, std::size_t) {
    ++static_cast<FullStream*>(cookie)->tries_;
    errno = ENOSPC;
    return -1;
  }

  std::FILE* stream_;
  int tries_ = 0;
};

TEST(Writer, FirstFailureIsKeptAndLaterOutputDropped) {
  FullStream full;
  output.bind(full.stream());
  EXPECT_EQ(output.error(), 0);
  output.text("lost");
  output.flush();
  EXPECT_EQ(output.error(), ENOSPC);
  const int tries = full.tries();
  EXPECT_GT(tries, 0);

  for (int i = 0; i < 10; ++i) output.text(std::string(Writer::capacity, 'x'));
  output.flush();
  EXPECT_EQ(full.tries(), tries) << "nothing more is written after a failure";
  EXPECT_EQ(output.error(), ENOSPC);

  CapturedOutput fresh;  // binding again starts clean
  EXPECT_EQ(output.error(), 0);
  output.text("ok");
  EXPECT_EQ(fresh.text(), "ok");
}

}  // namespace
