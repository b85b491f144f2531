// Sets of slots 1 to 9 as bit masks, slot j as bit j, and the bit tricks
// that the searches and counts over them use, each under a name.
#pragma once

#include <cstdint>

#include "timetable/timetable.h"

// Every slot of a timetable.
constexpr unsigned all_slots = ((1u << (slot_count + 1)) - 1) & ~1u;

// Masks of slot bits 0 to 9 there are.
constexpr unsigned slot_masks = 1u << (slot_count + 1);

// The members 1 to 9 of a set; slot 0 is never part of a timetable.
inline unsigned slot_bits(const SlotSet& set) {
  unsigned bits = 0;
  for (int j = 1; j <= slot_count; ++j)
    if (set.contains(j)) bits |= 1u << j;
  return bits;
}

// The mask without its lowest member: mask & (mask - 1).
constexpr unsigned without_lowest(unsigned mask) { return mask & (mask - 1); }

// The lowest member alone, as a mask: 0 for an empty mask.
constexpr unsigned lowest_bit(unsigned mask) { return mask & (0u - mask); }

namespace slot_mask_detail {

// The lowest slot and the number of slots of every mask of slot bits 0 to 9,
// looked up so that the inner loops of the search visit only the slots they
// can use.
struct MaskTable {
  std::uint8_t lowest[slot_masks] = {};
  std::uint8_t count[slot_masks] = {};
  constexpr MaskTable() {
    for (unsigned mask = 1; mask < slot_masks; ++mask) {
      int j = 0;
      while ((mask >> j & 1u) == 0) ++j;
      lowest[mask] = static_cast<std::uint8_t>(j);
      count[mask] = static_cast<std::uint8_t>(count[without_lowest(mask)] + 1);
    }
  }
};
inline constexpr MaskTable masks;

}  // namespace slot_mask_detail

// The number of the lowest slot of a mask. REQUIRES: mask is not empty and
// holds only bits 0 to 9.
inline int lowest_slot(unsigned mask) { return slot_mask_detail::masks.lowest[mask]; }

// How many slots a mask of bits 0 to 9 holds.
inline int slots_in(unsigned mask) {
  return slot_mask_detail::masks.count[mask & (slot_masks - 1)];
}

// Whether slot j is a member.
constexpr bool has_slot(unsigned mask, int j) { return (mask >> j & 1u) != 0; }
