// The one buffered writer all of the program's output goes through.
//
// Output collects in a fixed buffer and goes to the bound sink when the
// buffer fills or on flush(). The first failed write is remembered; from then
// on output is dropped, so a program whose output cannot be written stops
// producing it and can report why.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

// Where the writer's output goes: a stream in the programs, memory or a
// failing device in the tests. `write` must write all `size` bytes at `data`
// and return 0, or the errno of a failure; it gets `context` as it stands.
// A function and a pointer rather than a virtual class, whose type
// information would come from the C++ runtime library: timetable uses
// nothing else of it and so loads no libstdc++ when it starts.
// timetable-check, which builds strings and tables, does load it.
struct Sink {
  int (*write)(void* context, const char* data, std::size_t size) = nullptr;
  void* context = nullptr;
};

// A sink that writes to the C stream `stream` and flushes it after every
// write.
Sink stream_sink(std::FILE* stream);

class Writer {
 public:
  static constexpr std::size_t capacity = 1 << 16;

  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Sends later output to `sink` (one without a write function drops it)
  // and forgets any earlier error. Pending output is discarded, not flushed.
  // The sink's context must outlive the binding.
  void bind(Sink sink);

  // The sink output goes to, so that output can go elsewhere for a while
  // (through a pager) and come back, its error forgotten, by bind.
  Sink sink() const { return sink_; }

  void put(char c) {
    if (used_ == capacity) drain();
    buffer_[used_++] = c;
  }

  void text(std::string_view s);

  // Writes n in decimal, as "%ld" does.
  void number(long n);

  // Returns room for `size` bytes at the end of the output, which the caller
  // must fill. REQUIRES: size <= capacity.
  char* extend(std::size_t size) {
    if (capacity - used_ < size) drain();
    char* room = buffer_ + used_;
    used_ += size;
    return room;
  }

  // Hands all pending output to the sink.
  void flush() { drain(); }

  // 0 while every byte has been written; otherwise the errno of the failure.
  int error() const { return error_; }

 private:
  void drain();

  Sink sink_;
  int error_ = 0;
  std::size_t used_ = 0;
  char buffer_[capacity];
};

// The program's output; main binds it to standard output.
extern Writer output;
