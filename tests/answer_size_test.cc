// The height of an answer, known before it is written, against the answer
// itself at several widths.
#include "dialogue/answer_size.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dialogue/dialogue.h"
#include "test_support.h"

namespace {

// The height of `text` at `width` columns, counted the slow way.
long height(const std::string& text, int width) {
  long rows = 0, column = 0;
  auto wrap = [&](long length) { return width > 0 && length > width ? (length - 1) / width : 0; };
  for (char c : text) {
    if (c != '\n') {
      ++column;
      continue;
    }
    rows += 1 + wrap(column);
    column = 0;
  }
  return column > 0 ? rows + 1 + wrap(column) : rows;
}

TEST(AnswerLineCount, IsTheHeightOfTheAnswerWritten) {
  std::mt19937 random(20261225);
  const std::string keys = "ABCDEF,X";
  for (int round = 0; round < 600; ++round) {
    std::string file;
    for (char key : keys.substr(0, 7)) {
      file += key;
      for (int j = 0; j <= 9; ++j) {
        if (random() % 100 < 12) file += " " + std::to_string(j);
        if (random() % 100 < 25) file += " A" + std::to_string(j);
      }
      file += ".\n";
    }
    file += ".\n";
    std::string line;
    const int length = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < length; ++i) line += keys[random() % keys.size()];
    AnswerOptions options;
    options.explain = random() % 4 != 0;
    options.kept_free = random() % 2 == 0 ? 0 : (1u << (1 + random() % 9));
    // Each width where a heading, a row or a letter a row wraps differently.
    for (int width : {0, 80, 46, 45, 44, 42, 41, 27, 26, 20, 7, 1}) {
      const std::int16_t choice_count = load_and_read(file, line + ".\n");
      const long predicted = answer_line_count(choice_count, options, width);
      std::string written;
      {
        CapturedOutput out;
        answer_choices(choice_count, options);
        written = out.text();
      }
      ASSERT_EQ(predicted, height(written, width))
          << file << line << " width " << width << " explain " << options.explain << "\n"
          << written;
    }
  }
}

// The count line is as wide as its number: 90 timetables make it 22
// columns, which wrap at 21 but not at 22.
TEST(AnswerLineCount, CountsTheDigitsOfTheCount) {
  const std::string file = "A A1 A2 A3.\nB A4 A5 A6 A7 A8 A9.\nC A4 A5 A6 A7 A8 A9.\n.\n";
  for (int width : {21, 22}) {
    const std::int16_t choice_count = load_and_read(file, "abc.\n");
    const long predicted = answer_line_count(choice_count, AnswerOptions{}, width);
    CapturedOutput out;
    answer_choices(choice_count, AnswerOptions{});
    const std::string written = out.text();
    ASSERT_NE(written.find("\n90 possible timetables"), std::string::npos);
    EXPECT_EQ(predicted, height(written, width)) << width;
  }
}

// Counting writes nothing and leaves the tables as they were.
TEST(AnswerLineCount, WritesNothing) {
  const std::int16_t choice_count = load_and_read("M 1 2 A3 A4.\nP 5 A3 A4.\nH 1.\n.\n", "mph.\n");
  CapturedOutput out;
  AnswerOptions options;
  options.explain = true;
  // The line end, the clash line, one slot line, the leaving-out heading
  // and its three keys.
  EXPECT_EQ(answer_line_count(choice_count, options, 80), 7);
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(slot_cells(), "         ");
}

}  // namespace
