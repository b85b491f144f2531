// The timetable model: the slot set, the subject, and the three tables that
// hold the whole state of the program.
//
// A timetable has nine lecture slots, numbered 1 to 9. A subject is known only
// by its key, one character. Every table is a global array that lives for the
// whole run; the program's own data takes no heap memory.
#pragma once

#include <cassert>
#include <cstdint>

// Number of slots in a timetable; slot cells are numbered 1 to slot_count.
constexpr int slot_count = 9;

// Most choices one line can hold: cells 1 to 98 of the choice list, with the
// full stop that ended them in the cell after the last.
constexpr int max_choices = 98;

// A free cell of the slot table.
constexpr char blank = ' ';

// A set of slot numbers 0 to 9. A plain value type, meant to be copied.
//
// Member n is bit (n mod 8) of byte (n div 8) of `bits`, bit 0 being the least
// significant. Member 0 can be stored (a digit 0 in the timetable file puts it
// there) but slot 0 is never part of a timetable.
class SlotSet {
 public:
  static constexpr int capacity = 10;

  constexpr SlotSet() : bits{0, 0}, byte_count((capacity + 7) / 8) {}

  // Adds member n; any n outside 0 to 9 is ignored.
  constexpr void add(int n) {
    if (n >= 0 && n < capacity) bits[n / 8] |= static_cast<std::uint8_t>(1u << (n % 8));
  }

  // Whether n is a member; false for any n outside 0 to 9.
  constexpr bool contains(int n) const {
    return n >= 0 && n < capacity && (bits[n / 8] >> (n % 8) & 1u) != 0;
  }

  constexpr bool is_empty() const {
    for (int i = 0; i < byte_count; ++i)
      if (bits[i] != 0) return false;
    return true;
  }

 private:
  std::uint8_t bits[(capacity + 7) / 8];
  std::int16_t byte_count;  // storage bytes in `bits`, always 2
};

// One subject's lectures: it holds every fixed lecture, and, when it has
// alternatives, exactly one of them in each timetable.
struct Subject {
  SlotSet fixed;
  SlotSet alternative;
};

// The subject table, indexed by the code of a key. Keys from a choice line
// have codes 0x21 to 0x7F; the timetable file can name any code below 0x80.
// A key the file never mentions keeps two empty sets.
constexpr int subject_table_size = 255;
extern Subject subjects[subject_table_size];

// The entry of a chosen key. REQUIRES: key is below 0x80, as every key the
// choice reader stores is.
inline const Subject& subject_of(char key) {
  assert(static_cast<unsigned char>(key) < 0x80);
  return subjects[static_cast<unsigned char>(key)];
}

// The choices of the current line: cells 1 to choice_count hold the keys in
// the order typed, cell choice_count + 1 the full stop. Cell 0 is not used.
extern char choices[max_choices + 2];

// The timetable being built: cell j (1 to 9) holds `blank` or the key of the
// subject whose lecture takes slot j. Cell 0 is not used.
extern char slots[slot_count + 1];
