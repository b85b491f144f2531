/*
 * Tallies the keys of a line and puts keys and slot numbers into words. tally_keys feeds
 * KeyTally::add, and write_keys prints the tally in the order it was filled.
 */
#include "dialogue/advice_words.h"

#include "io/escape.h"
#include "timetable/slot_mask.h"

void KeyTally::add(char key) {
  for (int i = 0; i < count; ++i) {
    if (keys[i] == key) {
      ++copies[i];
      return;
    }
  }
  // A line of at most max_choices keys never has more distinct ones than the arrays hold.
  keys[count] = key;
  copies[count++] = 1;
}

int KeyTally::total() const {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += copies[i];
  return sum;
}

KeyTally tally_keys(const char* line, int count) {
  KeyTally tally;
  for (int i = 0; i < count; ++i) tally.add(line[i]);
  return tally;
}

void write_key(Writer& out, char key) {
  char text[max_quoted_key];
  out.text(std::string_view(text, quote_key(static_cast<unsigned char>(key), text)));
}

void write_keys(Writer& out, const KeyTally& keys, bool copies) {
  for (int i = 0; i < keys.count; ++i) {
    if (i > 0) out.text(i + 1 == keys.count ? " and " : ", ");
    write_key(out, keys.keys[i]);
    if (copies && keys.copies[i] > 1) {
      out.text(" (typed ");
      out.number(keys.copies[i]);
      out.text(" times)");
    }
  }
}

void write_slot_numbers(Writer& out, unsigned mask) {
  const int total = slots_in(mask);
  int written = 0;
  for (int j = 1; j <= slot_count; ++j) {
    if (!has_slot(mask, j)) continue;
    // For slots 3, 4 and 6, total is 3: a comma goes before 4, and 6, reached with written at 2,
    // gets the "and".
    if (written > 0) out.text(written + 1 == total ? " and " : ", ");
    out.put(static_cast<char>('0' + j));
    ++written;
  }
}
