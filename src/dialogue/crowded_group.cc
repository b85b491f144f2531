#include "dialogue/crowded_group.h"

#include <cassert>

#include "timetable/slot_mask.h"

namespace {

// Whether the slots `a` come before the slots `b` of the same number, by
// their sorted slot numbers: the lowest slot in one set and not the other
// decides.
bool comes_first(unsigned a, unsigned b) {
  const unsigned differ = a ^ b;
  return (a & lowest_bit(differ)) != 0;
}

}  // namespace

bool find_crowded_group(const char* keys, int count, unsigned kept_free, CrowdedGroup& group) {
  assert(count <= max_choices);
  unsigned taken = kept_free;
  for (int i = 0; i < count; ++i) taken |= slot_bits(subject_of(keys[i]).fixed);
  const unsigned free_slots = all_slots & ~taken;

  // The free alternatives of each choice that has alternatives; then, for
  // every set of slots, how many choices have all theirs inside it.
  constexpr unsigned sets = slot_masks;
  unsigned free_alternatives[max_choices];
  int inside[sets] = {};
  for (int i = 0; i < count; ++i) {
    const SlotSet& alternative = subject_of(keys[i]).alternative;
    free_alternatives[i] = slot_bits(alternative) & free_slots;
    if (!alternative.is_empty()) ++inside[free_alternatives[i]];
  }
  for (int j = 1; j <= slot_count; ++j)
    for (unsigned set = 0; set < sets; ++set)
      if ((set >> j & 1u) != 0) inside[set] += inside[set & ~(1u << j)];

  // More choices than slots in a set: those choices are a crowded group.
  bool found = false;
  unsigned best = 0;
  for (unsigned set = 0; set < sets; ++set) {
    if ((set & ~free_slots) != 0 || inside[set] <= slots_in(set)) continue;
    const bool better = slots_in(set) < slots_in(best) ||
                        (slots_in(set) == slots_in(best) && comes_first(set, best));
    if (!found || better) best = set;
    found = true;
  }
  if (!found) return false;

  group.size = slots_in(best) + 1;
  group.slots = best;
  int members = 0;
  for (int i = 0; i < count && members < group.size; ++i)
    if (!subject_of(keys[i]).alternative.is_empty() && (free_alternatives[i] & ~best) == 0)
      group.positions[members++] = i;
  return true;
}
