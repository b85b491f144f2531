// Answers taller than the window go through the user's pager, as psql and
// git send theirs. Whether an answer is tall is decided before it is
// written, from counts, so that no answer is ever held back in memory.
#pragma once

#include <cstdint>

struct AnswerOptions;

// Writes the answer as answer_choices does: through the pager
// `options.pager` names when the answer is taller than the window less one
// row, else directly. A pager whose program cannot be found is reported
// once on standard error and not started.
void answer_through_pager(std::int16_t choice_count, const AnswerOptions& options);

// The size of the window to decide by: the terminal's, else LINES and
// COLUMNS from the environment, else 24 rows and 80 columns.
void window_for_answers(int& rows, int& columns);
