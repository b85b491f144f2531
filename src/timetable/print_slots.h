#pragma once

// Writes one timetable row: "%3d %c" for each slot j from 1 to n with the
// content of cell j, then "\n". An n above 9 is taken as 9.
void print_slots(int n);
