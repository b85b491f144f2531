// Helpers that let tests run the program's real code on strings.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "dialogue/read_choices.h"
#include "io/writer.h"
#include "timetable/load_timetable.h"
#include "timetable/timetable.h"

// A file of its own in the temporary folder, holding `text` at first and
// removed at the end. Test processes run side by side, so each name carries
// a random part.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& text = "") {
    static std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    path_ = (std::filesystem::temp_directory_path() /
             ("timetable_test_" + std::to_string(random()) + ".txt"))
                .string();
    std::FILE* out = std::fopen(path_.c_str(), "wb");
    if (out == nullptr || std::fwrite(text.data(), 1, text.size(), out) != text.size() ||
        std::fclose(out) != 0)
      ADD_FAILURE() << "cannot write " << path_;
  }
  ~TemporaryFile() { std::remove(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }

  // What the file holds now.
  std::string contents() const {
    std::string text;
    if (std::FILE* in = std::fopen(path_.c_str(), "rb")) {
      for (int c; (c = std::getc(in)) != EOF;) text += static_cast<char>(c);
      std::fclose(in);
    }
    return text;
  }

 private:
  std::string path_;
};

// A string read through a FILE*, as the readers take their input, in binary
// mode so that every byte arrives as written on every system.
class Input {
 public:
  explicit Input(const std::string& text)
      : file_(text), stream_(std::fopen(file_.path().c_str(), "rb")) {
    if (stream_ == nullptr) ADD_FAILURE() << "cannot read " << file_.path();
  }
  ~Input() {
    if (stream_ != nullptr) std::fclose(stream_);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  operator std::FILE*() const { return stream_; }  // NOLINT: used where a FILE* is read

 private:
  TemporaryFile file_;
  std::FILE* stream_;
};

// A sink that appends everything written to it to the std::string `text`.
inline Sink string_sink(std::string& text) {
  return Sink{[](void* context, const char* data, std::size_t size) {
                static_cast<std::string*>(context)->append(data, size);
                return 0;
              },
              &text};
}

// Binds the program's output to memory for the life of the object.
class CapturedOutput {
 public:
  CapturedOutput() { output.bind(string_sink(text_)); }
  ~CapturedOutput() { output.bind(Sink{}); }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  // Everything written so far.
  std::string text() {
    output.flush();
    return text_;
  }

 private:
  std::string text_;
};

// Binds the program's output to a sink that checks rows as they pass: each
// line must be a timetable row, 45 characters and a line end. Keeps only the
// first and last row, so it can watch hundreds of thousands of them.
class RowWatcher {
 public:
  RowWatcher() { output.bind(Sink{&RowWatcher::write, this}); }
  ~RowWatcher() { output.bind(Sink{}); }
  RowWatcher(const RowWatcher&) = delete;
  RowWatcher& operator=(const RowWatcher&) = delete;

  // Sends everything written so far past the watcher.
  void finish() { output.flush(); }

  long rows() const { return rows_; }
  long writes() const { return writes_; }  // calls of the sink
  long malformed() const { return malformed_ + (line_.empty() ? 0 : 1); }
  const std::string& first() const { return first_; }
  const std::string& last() const { return last_; }

 private:
  static int write(void* context, const char* data, std::size_t size) {
    auto* self = static_cast<RowWatcher*>(context);
    ++self->writes_;
    for (std::size_t i = 0; i < size; ++i) {
      self->line_ += data[i];
      if (data[i] != '\n') continue;
      if (self->line_.size() == 46) {
        if (self->rows_++ == 0) self->first_ = self->line_;
        self->last_ = self->line_;
      } else {
        ++self->malformed_;
      }
      self->line_.clear();
    }
    return 0;
  }

  std::string line_, first_, last_;
  long rows_ = 0;
  long writes_ = 0;
  long malformed_ = 0;
};

// Puts every table back as it is when the program starts.
inline void reset_tables() {
  for (Subject& subject : subjects) subject = Subject{};
  for (char& cell : choices) cell = 0;
  for (char& cell : slots) cell = blank;
}

// Starts from fresh tables, loads the timetable file `file` and reads the
// choice line `line`. Returns the choice count.
inline std::int16_t load_and_read(const std::string& file, const std::string& line) {
  reset_tables();
  Input data(file);
  load_timetable(data);
  Input in(line);
  std::int16_t choice_count = 0;
  LineEnd line_end = LineEnd::full_stop;
  read_choices(in, choice_count, line_end);
  return choice_count;
}

// A fixture for tests that use the global tables.
class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_tables(); }
};

// The members of a set as digits, ascending: {1, 2} is "12".
inline std::string members(const SlotSet& set) {
  std::string digits;
  for (int n = 0; n < SlotSet::capacity; ++n)
    if (set.contains(n)) digits += static_cast<char>('0' + n);
  return digits;
}

// The row print_slots writes for slot cells 1 to 9 given as a string,
// formatted here independently of the program's row template.
inline std::string expected_row(const std::string& cells) {
  std::string text;
  for (int j = 1; j <= slot_count; ++j) {
    text += "  ";
    text += static_cast<char>('0' + j);
    text += ' ';
    text += cells.at(j - 1);
  }
  return text + "\n";
}

// The slot table's cells 1 to 9 as a string.
inline std::string slot_cells() { return std::string(slots + 1, slots + 1 + slot_count); }
