#include "dialogue/count_timetables.h"

#include <cstring>

#include "timetable/slot_mask.h"
#include "timetable/timetable.h"

long count_timetables(const char* keys, int count, unsigned kept_free) {
  // First the cheap answers: a clash of fixed lectures, or more choices
  // with alternatives than open slots, leave no timetable.
  unsigned taken = kept_free & all_slots;
  int with_alternatives = 0;
  for (int i = 0; i < count; ++i) {
    const Subject& subject = subject_of(keys[i]);
    const unsigned fixed = slot_bits(subject.fixed);
    if ((fixed & taken) != 0) return 0;
    taken |= fixed;
    if (!subject.alternative.is_empty()) ++with_alternatives;
  }
  const unsigned open = all_slots & ~taken;
  if (with_alternatives > slots_in(open)) return 0;

  // ways[used] is the number of ways the choices placed so far, each with
  // alternatives, take exactly the slots `used`. Each takes one slot, so
  // only sets with as many slots as choices placed are ever filled.
  long ways[slot_masks] = {};
  long next[slot_masks];
  ways[0] = 1;
  for (int i = 0; i < count; ++i) {
    const SlotSet& alternative = subject_of(keys[i]).alternative;
    // A choice without alternatives takes nothing; one whose alternatives
    // are all taken or slot 0 fits in no timetable.
    if (alternative.is_empty()) continue;
    const unsigned candidates = slot_bits(alternative) & open;
    if (candidates == 0) return 0;
    std::memset(next, 0, sizeof next);
    for (unsigned used = 0; used < slot_masks; ++used) {
      if (ways[used] == 0) continue;
      for (unsigned rest = candidates & ~used; rest != 0; rest = without_lowest(rest))
        next[used | lowest_bit(rest)] += ways[used];
    }
    std::memcpy(ways, next, sizeof ways);
  }
  long total = 0;
  for (const long w : ways) total += w;
  return total;
}
