#pragma once

#include <cstdint>

// Writes every timetable that gives each of choices `position` to
// choice_count that has alternative lectures one of its alternative slots
// still blank in the slot table, one row each, in depth-first order: by the
// slot of the first such choice, ascending, then of the next, and so on.
// A choice without alternatives takes nothing. Adds the number of rows to
// timetable_count and leaves the slot table as it found it.
void find_timetables(int position, std::int16_t choice_count, long& timetable_count);
