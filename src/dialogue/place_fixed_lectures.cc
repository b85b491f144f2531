/*
 * Fills blank slots from the chosen subjects' fixed lectures; a key typed twice clashes with
 * itself.
 */
#include "dialogue/place_fixed_lectures.h"

#include <algorithm>

#include "io/writer.h"
#include "timetable/timetable.h"

void place_fixed_lectures(std::int16_t choice_count, std::int16_t& fixed_ok) {
  fixed_ok = 1;
  // An overlong line comes back from read_choices as max_choices + 1, with only max_choices keys
  // stored.
  const int last = std::min<int>(choice_count, max_choices);
  for (int i = 1; i <= last; ++i) {
    const char key = choices[i];
    const SlotSet& fixed = subject_of(key).fixed;
    for (int j = 1; j <= slot_count; ++j) {
      if (!fixed.contains(j)) continue;
      if (slots[j] == blank) {
        slots[j] = key;
      } else {
        // Every clash is reported, so placing goes on after one.
        fixed_ok = 0;
        output.put(key);
        output.text(" * ");
        output.put(slots[j]);
      }
    }
  }
}
