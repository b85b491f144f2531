/*
 * Tries small changes to the typed line and prints how many timetables count_timetables finds for
 * them. The functions share no state: each builds the changed line in a local array and passes
 * kept_free on unchanged. Leaving out goes by the distinct keys of the tally, while the line
 * itself still holds the repeated ones.
 */
#include "dialogue/choice_counts.h"

#include "dialogue/count_timetables.h"
#include "timetable/slot_mask.h"
#include "timetable/timetable.h"

namespace {

// The keys of `line` but for every copy of `a` and of `b`, into `rest`.
// Returns how many are left.
int line_without(const char* line, int count, char a, char b, char (&rest)[max_choices]) {
  // A repeated key goes as a whole: X X Q without X is Q. With a equal to b just one key is left
  // out, as write_leaving_out_one needs.
  int rest_count = 0;
  for (int i = 0; i < count; ++i)
    if (line[i] != a && line[i] != b) rest[rest_count++] = line[i];
  return rest_count;
}

// "  M: 2 possible timetables", or with `second` "  M and H: ...".
void write_count_line(Writer& out, char first, const char* second, long timetables) {
  out.text("  ");
  write_key(out, first);
  if (second != nullptr) {
    out.text(" and ");
    write_key(out, *second);
  }
  out.text(": ");
  out.number(timetables);
  out.text(" possible timetables\n");
}

// Whether a subject has a lecture the advice can speak of: an entry in slots
// 1 to 9.
bool has_lectures(const Subject& subject) {
  return (slot_bits(subject.fixed) | slot_bits(subject.alternative)) != 0;
}

}  // namespace

bool write_leaving_out_one(Writer& out, const char* line, int count, const KeyTally& keys,
                           unsigned kept_free) {
  if (keys.count < 2) return true;
  out.text("Leaving out one subject:\n");
  bool helps = false;
  for (int k = 0; k < keys.count; ++k) {
    char rest[max_choices];
    const int rest_count = line_without(line, count, keys.keys[k], keys.keys[k], rest);
    const long timetables = count_timetables(rest, rest_count, kept_free);
    helps = helps || timetables > 0;
    write_count_line(out, keys.keys[k], nullptr, timetables);
  }
  return helps;
}

void write_leaving_out_two(Writer& out, const char* line, int count, const KeyTally& keys,
                           unsigned kept_free) {
  // With two keys the only pair would leave an empty line, for which count_timetables finds 1, a
  // count that says nothing.
  if (keys.count < 3) return;
  constexpr int shown = 10;
  int helping = 0;
  for (int a = 0; a < keys.count; ++a) {
    // Starting at a + 1 tries each pair once: X, Q, Z gives X Q, X Z and Q Z.
    for (int b = a + 1; b < keys.count; ++b) {
      char rest[max_choices];
      const int rest_count = line_without(line, count, keys.keys[a], keys.keys[b], rest);
      const long timetables = count_timetables(rest, rest_count, kept_free);
      if (timetables == 0) continue;
      if (helping == 0) out.text("Leaving out two subjects:\n");
      if (helping < shown) write_count_line(out, keys.keys[a], &keys.keys[b], timetables);
      // Counting goes on past the ten shown: 13 helping pairs print ten lines and then "and 3
      // more".
      ++helping;
    }
  }
  if (helping == 0) {
    out.text("Leaving out two subjects does not help either.\n");
  } else if (helping > shown) {
    out.text("  and ");
    out.number(helping - shown);
    out.text(" more\n");
  }
}

void write_adding_one(Writer& out, const char* line, int count, unsigned kept_free) {
  // The added key needs a place at longer[count], which a full line does not have.
  if (count >= max_choices) return;
  char longer[max_choices];
  for (int i = 0; i < count; ++i) longer[i] = line[i];
  bool candidates = false;
  bool fitting = false;
  // Only the keys a line can name: 0x21 to 0x7F.
  for (int key = 0x21; key <= 0x7F; ++key) {
    const char c = static_cast<char>(key);
    if (!has_lectures(subject_of(c))) continue;
    bool on_line = false;
    for (int i = 0; i < count && !on_line; ++i) on_line = line[i] == c;
    if (on_line) continue;
    candidates = true;
    // Overwrites the key tried before, with the typed keys still in front.
    longer[count] = c;
    const long timetables = count_timetables(longer, count + 1, kept_free);
    if (timetables == 0) continue;
    if (!fitting) out.text("Adding one subject:\n");
    fitting = true;
    write_count_line(out, c, nullptr, timetables);
  }
  if (candidates && !fitting) out.text("No other subject fits.\n");
}
