#include "dialogue/explain.h"

#include "dialogue/count_timetables.h"
#include "dialogue/crowded_group.h"
#include "io/writer.h"
#include "timetable/timetable.h"

bool explain_answers = false;

namespace {

// Keys of a line, each once, in the order they were first typed.
struct KeyList {
  char keys[max_choices];
  int count = 0;

  void add(char key) {
    for (int i = 0; i < count; ++i)
      if (keys[i] == key) return;
    keys[count++] = key;
  }
};

// Writes "X", "X and Q" or "X, Q and Z".
void write_keys(const KeyList& list) {
  for (int i = 0; i < list.count; ++i) {
    if (i > 0) output.text(i + 1 == list.count ? " and " : ", ");
    output.put(list.keys[i]);
  }
}

// "X has no lectures in the timetable file.", or "X and Q have ...".
void name_keys_without_lectures(const char* line, int count) {
  KeyList empty;
  for (int i = 0; i < count; ++i) {
    const Subject& subject = subject_of(line[i]);
    if (subject.fixed.is_empty() && subject.alternative.is_empty()) empty.add(line[i]);
  }
  if (empty.count == 0) return;
  write_keys(empty);
  output.text(empty.count == 1 ? " has" : " have");
  output.text(" no lectures in the timetable file.\n");
}

// "No timetable: M, P and C need 3 slots for their alternatives, and only 3
// and 4 are free."
void name_crowded_group(const char* line, int count) {
  CrowdedGroup group;
  if (!find_crowded_group(line, count, group)) return;
  KeyList keys;
  for (int i = 0; i < group.size; ++i) keys.add(line[group.positions[i]]);
  const bool one = keys.count == 1;
  output.text("No timetable: ");
  write_keys(keys);
  output.text(one ? " needs " : " need ");
  output.number(group.size);
  output.text(group.size == 1 ? " slot" : " slots");
  output.text(one ? " for its alternatives, and " : " for their alternatives, and ");
  if (group.slots == 0) {
    output.text("none is free.\n");
    return;
  }
  output.text("only ");
  const int free_count = group.size - 1;
  int written = 0;
  for (int j = 1; j <= slot_count; ++j) {
    if ((group.slots >> j & 1u) == 0) continue;
    if (written > 0) output.text(written + 1 == free_count ? " and " : ", ");
    output.put(static_cast<char>('0' + j));
    ++written;
  }
  output.text(free_count == 1 ? " is free.\n" : " are free.\n");
}

// "Leaving out one subject:" and, for each key, the timetables of the line
// without every choice of it.
void count_without_each_key(const char* line, int count) {
  KeyList keys;
  for (int i = 0; i < count; ++i) keys.add(line[i]);
  if (keys.count < 2) return;
  output.text("Leaving out one subject:\n");
  for (int k = 0; k < keys.count; ++k) {
    char rest[max_choices];
    int rest_count = 0;
    for (int i = 0; i < count; ++i)
      if (line[i] != keys.keys[k]) rest[rest_count++] = line[i];
    output.text("  ");
    output.put(keys.keys[k]);
    output.text(": ");
    output.number(count_timetables(rest, rest_count));
    output.text(" possible timetables\n");
  }
}

}  // namespace

void explain_answer(std::int16_t choice_count, bool fits, long timetable_count) {
  if (fits) output.put('\n');
  const char* line = choices + 1;
  const int count = choice_count < max_choices ? choice_count : max_choices;
  name_keys_without_lectures(line, count);
  if (fits && timetable_count == 0) name_crowded_group(line, count);
  if (!fits || timetable_count == 0) count_without_each_key(line, count);
}
