/*
 * Turns the slot list of --free into a bit mask and checks the kept-free marker against the
 * subject keys.
 */
#include "dialogue/kept_free.h"

#include "dialogue/dialogue.h"
#include "timetable/timetable.h"

bool read_kept_free(const char* text, unsigned& mask) {
  mask = 0;
  bool after_digit = false;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c >= '1' && *c <= '9') {
      mask |= 1u << (*c - '0');
      after_digit = true;
    } else if (*c == ',' && after_digit && c[1] != '\0') {
      // Cleared so that a second comma fails: 1,9 gives 2 + 512 = 514, but 1,,9 is refused.
      after_digit = false;
    } else {
      return false;
    }
  }
  return mask != 0;
}

bool kept_free_cell_is_a_key() {
  const Subject& subject = subject_of(kept_free_cell);
  return !subject.fixed.is_empty() || !subject.alternative.is_empty();
}
