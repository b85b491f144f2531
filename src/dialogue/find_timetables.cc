#include "dialogue/find_timetables.h"

#include <algorithm>

#include "timetable/print_slots.h"
#include "timetable/timetable.h"

namespace {

// A choice that has alternatives, with its alternative slots as bits 1 to 9.
struct Level {
  char key;
  unsigned alternatives;
};

// The members 1 to 9 of a set, member j as bit j.
unsigned slot_bits(const SlotSet& set) {
  unsigned bits = 0;
  for (int j = 1; j <= slot_count; ++j)
    if (set.contains(j)) bits |= 1u << j;
  return bits;
}

// Places level and every level after it, each in one of its alternative slots
// that is still open; writes a row for every complete placement.
void place(const Level* level, const Level* end, unsigned open, long& timetable_count) {
  const unsigned candidates = level->alternatives & open;
  const bool last = level + 1 == end;
  for (int j = 1; j <= slot_count; ++j) {
    const unsigned bit = 1u << j;
    if ((candidates & bit) == 0) continue;
    slots[j] = level->key;
    if (last) {
      print_slots(slot_count);
      ++timetable_count;
    } else {
      place(level + 1, end, open & ~bit, timetable_count);
    }
    slots[j] = blank;
  }
}

}  // namespace

void find_timetables(int position, std::int16_t choice_count, long& timetable_count) {
  // A choice without alternatives adds exactly one way to go on and nothing to
  // the row, so the search runs over the other choices only: the same rows in
  // the same order, without walking the others at every step.
  Level levels[max_choices];
  Level* end = levels;
  const int last = std::min<int>(choice_count, max_choices);
  for (int i = std::max(position, 1); i <= last; ++i) {
    // A set that holds only slot 0 is not empty: that choice needs a slot it
    // can never get, and so ends every branch.
    const SlotSet& alternative = subject_of(choices[i]).alternative;
    if (!alternative.is_empty()) *end++ = Level{choices[i], slot_bits(alternative)};
  }

  if (end == levels) {
    print_slots(slot_count);
    ++timetable_count;
    return;
  }
  unsigned open = 0;
  for (int j = 1; j <= slot_count; ++j)
    if (slots[j] == blank) open |= 1u << j;
  place(levels, end, open, timetable_count);
}
