// Answers taller than the window go through the user's pager, as psql and
// git send theirs. Whether an answer is tall is decided before it is
// written, from counts, so that no answer is ever held back in memory.
#pragma once

#include <cstddef>
#include <cstdint>

struct AnswerOptions;

// Counts the rows that text takes at a terminal `columns` wide: each line
// at least one row, and one more for each `columns` columns it runs past.
// UTF-8 continuation bytes take no column. Stops counting past `limit`.
class RowCounter {
 public:
  RowCounter(int columns, long limit) : columns_(columns), limit_(limit) {}

  // Counts `size` bytes; returns false once the rows are past the limit.
  bool add(const char* text, std::size_t size);
  // The rows so far, the last line counted even without its line end.
  long rows() const;

 private:
  int columns_;
  long limit_;
  long rows_ = 0;    // of the lines ended so far
  long column_ = 0;  // columns of the line being counted
};

// The rows the answer to choices 1 to choice_count takes at a terminal
// `columns` wide, from its leading line end, or some number past `limit`
// when it takes more. Writes nothing and leaves the tables as they were.
// REQUIRES: 1 <= choice_count <= max_choices.
long answer_rows(std::int16_t choice_count, const AnswerOptions& options, int columns, long limit);

// Writes the answer as answer_choices does: through the pager
// `options.pager` names when the answer is taller than the window less one
// row, else directly. A pager whose program cannot be found is reported
// once on standard error and not started.
void answer_through_pager(std::int16_t choice_count, const AnswerOptions& options);

// The size of the window to decide by: the terminal's, else LINES and
// COLUMNS from the environment, else 24 rows and 80 columns.
void window_for_answers(int& rows, int& columns);
