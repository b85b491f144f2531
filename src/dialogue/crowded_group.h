// Why a line whose fixed lectures fit has no timetable: by Hall's theorem
// there is then a group of its choices with alternatives whose free
// alternatives, put together, are fewer than the group.
#pragma once

#include "timetable/timetable.h"

// A group of choices that cannot all get an alternative lecture.
struct CrowdedGroup {
  int size = 0;        // how many choices it holds; 0 for no group
  unsigned slots = 0;  // the free slots their alternatives share, slot j as
                       // bit j: always size - 1 of them
  // The positions of its choices in the line (from 0), in typed order.
  int positions[slot_count + 1] = {};
};

// Looks for the smallest crowded group among the `count` keys at `keys`,
// whose fixed lectures must fit. A free slot is one that no fixed lecture of
// the line takes and that is not kept free (`kept_free`, slot j as bit j); a
// key typed twice is two choices. Of the smallest groups it
// takes the one whose slots come first: fewer slots first, then by their
// sorted slot numbers (3 4 before 3 5 before 4 5); its choices are the first
// ones, in typed order, whose free alternatives all lie in those slots.
// Returns false when every choice can get an alternative.
// REQUIRES: count <= max_choices, as on every line.
bool find_crowded_group(const char* keys, int count, unsigned kept_free, CrowdedGroup& group);
