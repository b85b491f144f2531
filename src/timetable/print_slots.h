// Timetable rows, written from the slot table.
#pragma once

#include <cstddef>

#include "timetable/timetable.h"

// Each slot takes five columns: its number right-aligned in three, a blank,
// and the occupant. A row is this template with the occupants filled in.
constexpr int columns_per_slot = 5;
constexpr char row_template[] = "  1    2    3    4    5    6    7    8    9  \n";
// Bytes in a row of all nine slots, its line end included.
constexpr std::size_t row_size = slot_count * columns_per_slot + 1;
static_assert(sizeof row_template - 1 == row_size);

// The column of a row that shows the occupant of slot j.
constexpr int occupant_column(int j) { return j * columns_per_slot - 1; }

// Writes the row of the whole slot table into the row_size bytes at `row`.
void render_row(char* row);

// Writes one timetable row: "%3d %c" for each slot j from 1 to n with the
// content of cell j, then "\n". An n above 9 is taken as 9.
void print_slots(int n);
