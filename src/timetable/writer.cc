#include "timetable/writer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

Writer output;

void Writer::bind(std::FILE* stream) {
  stream_ = stream;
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
  if (stream_ != nullptr && error_ == 0) {
    errno = 0;
    // The stream's error flag is the final word: on an unbuffered stream
    // fwrite can report every byte written although the write failed.
    const bool written = std::fwrite(buffer_, 1, used_, stream_) == used_ &&
                         std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
    if (!written) error_ = errno != 0 ? errno : EIO;
  }
  used_ = 0;
}
