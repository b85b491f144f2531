// Sets of slots 1 to 9 as bit masks, slot j as bit j, for the searches and
// counts that run over them.
#pragma once

#include "timetable/timetable.h"

// Every slot of a timetable.
constexpr unsigned all_slots = ((1u << (slot_count + 1)) - 1) & ~1u;

// The members 1 to 9 of a set; slot 0 is never part of a timetable.
inline unsigned slot_bits(const SlotSet& set) {
  unsigned bits = 0;
  for (int j = 1; j <= slot_count; ++j)
    if (set.contains(j)) bits |= 1u << j;
  return bits;
}

// How many slots a mask holds.
constexpr int slots_in(unsigned mask) {
  int n = 0;
  for (; mask != 0; mask &= mask - 1) ++n;
  return n;
}
