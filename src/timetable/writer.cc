#include "timetable/writer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

Writer output;

int StreamSink::write(const char* data, std::size_t size) {
  errno = 0;
  // The stream's error flag is the final word: on an unbuffered stream
  // fwrite can report every byte written although the write failed.
  const bool written = std::fwrite(data, 1, size, stream_) == size && std::fflush(stream_) == 0 &&
                       std::ferror(stream_) == 0;
  if (written) return 0;
  return errno != 0 ? errno : EIO;
}

void Writer::bind(Sink* sink) {
  sink_ = sink;
  error_ = 0;
  used_ = 0;
}

void Writer::text(std::string_view s) {
  while (!s.empty()) {
    if (used_ == capacity) drain();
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
  if (sink_ != nullptr && error_ == 0 && used_ != 0) error_ = sink_->write(buffer_, used_);
  used_ = 0;
}
