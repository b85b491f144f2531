// Helpers that let tests run the program's real code on strings.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogue/read_choices.h"
#include "timetable/load_timetable.h"
#include "timetable/timetable.h"
#include "timetable/writer.h"

// A string read through a FILE*, as the readers take their input.
class Input {
 public:
  explicit Input(std::string text)
      : text_(std::move(text)), file_(fmemopen(text_.data(), text_.size(), "r")) {}
  ~Input() { std::fclose(file_); }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  operator std::FILE*() const { return file_; }  // NOLINT: used where a FILE* is read

 private:
  std::string text_;
  std::FILE* file_;
};

// Binds the program's output to memory for the life of the object.
class CapturedOutput {
 public:
  CapturedOutput() : stream_(open_memstream(&data_, &size_)) { output.bind(stream_); }
  ~CapturedOutput() {
    output.bind(nullptr);
    std::fclose(stream_);
    std::free(data_);
  }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  // Everything written so far.
  std::string text() {
    output.flush();
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

// Binds the program's output to a stream that checks rows as they pass: each
// line must be a timetable row, 45 characters and a line end. Keeps only the
// first and last row, so it can watch hundreds of thousands of them.
class RowWatcher {
 public:
  RowWatcher() : stream_(fopencookie(this, "w", {nullptr, &RowWatcher::write, nullptr, nullptr})) {
    output.bind(stream_);
  }
  ~RowWatcher() {
    output.bind(nullptr);
    std::fclose(stream_);
  }
  RowWatcher(const RowWatcher&) = delete;
  RowWatcher& operator=(const RowWatcher&) = delete;

  // Sends everything written so far past the watcher.
  void finish() { output.flush(); }

  long rows() const { return rows_; }
  long malformed() const { return malformed_ + (line_.empty() ? 0 : 1); }
  const std::string& first() const { return first_; }
  const std::string& last() const { return last_; }

 private:
  static ssize_t write(void* cookie, const char* data, std::size_t size) {
    auto* self = static_cast<RowWatcher*>(cookie);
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
    return static_cast<ssize_t>(size);
  }

  std::FILE* stream_;
  std::string line_, first_, last_;
  long rows_ = 0;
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
