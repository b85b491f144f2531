// How tall an answer is, known before it is written: for a pager, which must
// decide whether the answer fits the window before the first byte goes out.
#pragma once

#include <cstdint>

#include "dialogue/dialogue.h"

// The height of what answer_choices(choice_count, options) writes, at a
// terminal `width` columns wide (0 or less: lines never wrap): a row for
// each of its lines, the leading line end's included and its last line
// (the count, which may have no line end) too, plus the rows that lines
// longer than `width` wrap onto. Writes nothing and changes no table. The
// rows are counted, not written, and the advice is written into a counter,
// so it costs about what the advice costs. REQUIRES: 1 <= choice_count <=
// max_choices, the slot table all blank, as read_choices leaves it.
long answer_line_count(std::int16_t choice_count, const AnswerOptions& options, int width);
