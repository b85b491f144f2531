// What --explain adds after an answer: the keys that name no lectures, why
// nothing fits, and what leaving out one subject would give.
#pragma once

#include <cstdint>

// Writes the explanation of the answer to choices 1 to choice_count, each
// line with its line end: fits is false after a clash, and timetable_count
// is the number of timetables written otherwise. After a count, whose line
// has no line end of its own, a line end comes first.
void explain_answer(std::int16_t choice_count, bool fits, long timetable_count);
