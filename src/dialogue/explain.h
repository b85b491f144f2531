// What --explain adds after an answer: where each clash is, the keys that
// name no lectures, why nothing fits, what leaving out one or two subjects
// would give, and which subject could still be added.
#pragma once

#include <cstdint>

#include "io/writer.h"

// Writes to `out` the advice on the answer to choices 1 to choice_count,
// each line with its line end, every count keeping the slots `kept_free`
// (slot j as bit j) free: fits is false after a clash, and timetable_count
// is the number of timetables written otherwise. After a count, whose line
// has no line end of its own, a line end comes first. It reads only the
// choice list and the subject table, so it can be written anywhere.
void explain_answer(Writer& out, std::int16_t choice_count, bool fits, long timetable_count,
                    unsigned kept_free);
