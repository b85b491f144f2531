#include "dialogue/count_timetables.h"

#include <cstring>

#include "dialogue/slot_mask.h"
#include "timetable/timetable.h"

long count_timetables(const char* keys, int count) {
  unsigned taken = 0;
  for (int i = 0; i < count; ++i) {
    const unsigned fixed = slot_bits(subject_of(keys[i]).fixed);
    if ((fixed & taken) != 0) return 0;
    taken |= fixed;
  }
  const unsigned open = all_slots & ~taken;

  // ways[used] is the number of ways the choices placed so far, each with
  // alternatives, take exactly the slots `used`. Each takes one slot, so
  // only sets with as many slots as choices placed are ever filled.
  constexpr unsigned sets = 1u << (slot_count + 1);
  long ways[sets] = {};
  long next[sets];
  ways[0] = 1;
  int placed = 0;
  for (int i = 0; i < count; ++i) {
    const SlotSet& alternative = subject_of(keys[i]).alternative;
    // A choice without alternatives takes nothing; one whose alternatives
    // are all taken or slot 0 fits in no timetable.
    if (alternative.is_empty()) continue;
    const unsigned candidates = slot_bits(alternative) & open;
    if (++placed > slots_in(open) || candidates == 0) return 0;
    std::memset(next, 0, sizeof next);
    for (unsigned used = 0; used < sets; ++used) {
      if (ways[used] == 0) continue;
      for (unsigned rest = candidates & ~used; rest != 0; rest &= rest - 1)
        next[used | (rest & (0u - rest))] += ways[used];
    }
    std::memcpy(ways, next, sizeof ways);
  }
  long total = 0;
  for (const long w : ways) total += w;
  return total;
}
