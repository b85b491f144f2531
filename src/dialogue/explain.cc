#include "dialogue/explain.h"

#include "dialogue/advice_words.h"
#include "dialogue/choice_counts.h"
#include "dialogue/crowded_group.h"
#include "timetable/slot_mask.h"
#include "timetable/timetable.h"

namespace {

// One line for each slot where the fixed lecture check found a clash: two
// fixed lectures or more, or one in a kept-free slot. "M and H both need
// slot 1.", "M, H and L all need slot 1.", "M (typed 2 times) needs slot
// 1.", "P needs slot 5, which is kept free."
void name_clash_slots(Writer& out, const char* line, int count, unsigned kept_free) {
  for (int j = 1; j <= slot_count; ++j) {
    KeyTally keys;
    for (int i = 0; i < count; ++i)
      if (subject_of(line[i]).fixed.contains(j)) keys.add(line[i]);
    const bool kept = has_slot(kept_free, j);
    if (keys.total() + (kept ? 1 : 0) < 2) continue;
    write_keys(out, keys, true);
    if (kept || keys.count == 1)
      out.text(keys.count == 1 ? " needs slot " : " need slot ");
    else
      out.text(keys.count == 2 ? " both need slot " : " all need slot ");
    out.put(static_cast<char>('0' + j));
    out.text(kept ? ", which is kept free.\n" : ".\n");
  }
}

// "X has no lectures in the timetable file.", or "X and Q have ...": keys
// with no entry in slots 1 to 9.
void name_keys_without_lectures(Writer& out, const char* line, int count) {
  KeyTally empty;
  for (int i = 0; i < count; ++i) {
    const Subject& subject = subject_of(line[i]);
    if ((slot_bits(subject.fixed) | slot_bits(subject.alternative)) == 0) empty.add(line[i]);
  }
  if (empty.count == 0) return;
  write_keys(out, empty, false);
  out.text(empty.count == 1 ? " has" : " have");
  out.text(" no lectures in the timetable file.\n");
}

// "No timetable: M, P and C need 3 slots for their alternatives, and only
// slots 3 and 4 of them are free." Every copy of a key of the group counts,
// and the kept-free slots among their alternatives are named at the end.
void name_crowded_group(Writer& out, const char* line, int count, unsigned kept_free) {
  CrowdedGroup group;
  if (!find_crowded_group(line, count, kept_free, group)) return;
  KeyTally named;
  for (int i = 0; i < group.size; ++i) named.add(line[group.positions[i]]);
  KeyTally keys;
  unsigned alternatives = 0;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < named.count; ++k) {
      if (line[i] != named.keys[k]) continue;
      keys.add(line[i]);
      alternatives |= slot_bits(subject_of(line[i]).alternative);
    }
  }
  const bool one = keys.count == 1;
  const int needed = keys.total();
  out.text("No timetable: ");
  write_keys(out, keys, true);
  out.text(one ? " needs " : " need ");
  out.number(needed);
  out.text(needed == 1 ? " slot" : " slots");
  out.text(one ? " for its alternatives, and " : " for their alternatives, and ");
  const int free_count = slots_in(group.slots);
  if (free_count == 0) {
    out.text("none of them is free");
  } else {
    out.text(free_count == 1 ? "only slot " : "only slots ");
    write_slot_numbers(out, group.slots);
    out.text(free_count == 1 ? " of them is free" : " of them are free");
  }
  const unsigned kept = alternatives & kept_free;
  if (kept != 0) {
    out.text(slots_in(kept) == 1 ? "; slot " : "; slots ");
    write_slot_numbers(out, kept);
    out.text(slots_in(kept) == 1 ? " is kept free" : " are kept free");
  }
  out.text(".\n");
}

}  // namespace

void explain_answer(Writer& out, std::int16_t choice_count, bool fits, long timetable_count,
                    unsigned kept_free) {
  kept_free &= all_slots;
  if (fits) out.put('\n');
  const char* line = choices + 1;
  const int count = choice_count < max_choices ? choice_count : max_choices;
  const KeyTally keys = tally_keys(line, count);
  if (!fits) name_clash_slots(out, line, count, kept_free);
  name_keys_without_lectures(out, line, count);
  if (fits && timetable_count > 0) {
    write_adding_one(out, line, count, kept_free);
    return;
  }
  if (fits) name_crowded_group(out, line, count, kept_free);
  if (!write_leaving_out_one(out, line, count, keys, kept_free))
    write_leaving_out_two(out, line, count, keys, kept_free);
}
