/*
 * Copies text and numbers into the buffer; drain alone calls the sink, keeps its error and empties
 * the buffer.
 */
#include "io/writer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

Writer output;

namespace {

int write_to_stream(void* context, const char* data, std::size_t size) {
  auto* stream = static_cast<std::FILE*>(context);
  // Cleared so that an earlier call's errno is not reported for this write; a failure that sets
  // none becomes EIO.
  errno = 0;
  // The stream's error flag is the final word: on an unbuffered stream
  // fwrite can report every byte written although the write failed.
  const bool written = std::fwrite(data, 1, size, stream) == size && std::fflush(stream) == 0 &&
                       std::ferror(stream) == 0;
  if (written) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace

Sink stream_sink(std::FILE* stream) { return Sink{&write_to_stream, stream}; }

void Writer::bind(Sink sink) {
  sink_ = sink;
  error_ = 0;
  used_ = 0;
}

void Writer::text(std::string_view s) {
  while (!s.empty()) {
    if (used_ == capacity) drain();
    // With 65530 bytes used, a 10-byte text puts 6 here and 4 after a drain.
    const std::size_t n = std::min(s.size(), capacity - used_);
    std::memcpy(buffer_ + used_, s.data(), n);
    used_ += n;
    s.remove_prefix(n);
  }
}

void Writer::number(long n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void Writer::drain() {
  if (sink_.write != nullptr && error_ == 0 && used_ != 0)
    error_ = sink_.write(sink_.context, buffer_, used_);
  // Emptied even after a failure, so that put and text find room.
  used_ = 0;
}
