#include "dialogue/find_timetables.h"

#include <algorithm>
#include <cstring>

#include "dialogue/slot_mask.h"
#include "io/writer.h"
#include "timetable/print_slots.h"
#include "timetable/timetable.h"

namespace {

// A choice that has alternatives, with its alternative slots as bits 1 to 9.
struct Level {
  char key;
  unsigned alternatives;
};

// The lowest slot and the number of slots of every mask of slot bits 0 to 9,
// looked up in the search's inner loops so that they visit only the slots
// they can use.
struct MaskTable {
  std::uint8_t lowest[1u << (slot_count + 1)] = {};
  std::uint8_t count[1u << (slot_count + 1)] = {};
  constexpr MaskTable() {
    for (unsigned mask = 1; mask < sizeof lowest; ++mask) {
      int j = 0;
      while ((mask >> j & 1u) == 0) ++j;
      lowest[mask] = static_cast<std::uint8_t>(j);
      count[mask] = static_cast<std::uint8_t>(count[mask & (mask - 1)] + 1);
    }
  }
};
constexpr MaskTable masks;

// The search keeps the text of the current row beside the slot table, so
// that a timetable is written as a copy of that row with a byte or two
// changed instead of being formatted anew: rows are nearly all the output.
//
// The last two choices are written into each copy, never into the row
// itself. A one-byte store into the row followed at once by the wide loads
// of its copy would stall the processor on every row.
class Search {
 public:
  explicit Search(const Level* end) : end_(end) { render_row(row_); }

  // Places `level` and every level after it, each in one of its alternative
  // slots that is still open, and writes a row for each complete placement.
  // Returns the number of rows.
  long place(const Level* level, unsigned open) {
    if (level + 1 == end_) return write_rows(level->key, level->alternatives & open, 0, blank);
    if (level + 2 == end_) return place_last_two(level, open);
    long rows = 0;
    for (unsigned rest = level->alternatives & open; rest != 0; rest &= rest - 1) {
      const int j = masks.lowest[rest];
      set(j, level->key);
      rows += place(level + 1, open & ~(1u << j));
      set(j, blank);
    }
    return rows;
  }

 private:
  void set(int j, char key) {
    slots[j] = key;
    row_[occupant_column(j)] = key;
  }

  // The last two choices: the first one's slot goes into each copy of the row
  // along with the last one's.
  long place_last_two(const Level* level, unsigned open) {
    const Level& last = level[1];
    long rows = 0;
    for (unsigned rest = level->alternatives & open; rest != 0; rest &= rest - 1) {
      const int j = masks.lowest[rest];
      slots[j] = level->key;
      rows += write_rows(last.key, last.alternatives & open & ~(1u << j), j, level->key);
      slots[j] = blank;
    }
    return rows;
  }

  // One row for each candidate slot of the last choice `key`, in one stretch
  // of the output: the current row with `key` in that slot, and with
  // `other_key` in slot `other` unless `other` is 0.
  long write_rows(char key, unsigned candidates, int other, char other_key) {
    const int rows = masks.count[candidates];
    char* out = output.extend(static_cast<std::size_t>(rows) * row_size);
    for (unsigned rest = candidates; rest != 0; rest &= rest - 1) {
      std::memcpy(out, row_, row_size);
      if (other != 0) out[occupant_column(other)] = other_key;
      out[occupant_column(masks.lowest[rest])] = key;
      out += row_size;
    }
    return rows;
  }

  const Level* end_;
  char row_[row_size];
};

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
  Search search(end);
  timetable_count += search.place(levels, open);
}
