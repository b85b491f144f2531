// The words the advice is made of: keys as people read them, lists of keys
// and of slot numbers.
#pragma once

#include "io/writer.h"
#include "timetable/timetable.h"

// Keys of a line, each once, in the order they were first typed, with how
// often each was typed.
struct KeyTally {
  char keys[max_choices];
  int copies[max_choices];
  int count = 0;

  void add(char key);
  // The copies of every key together.
  int total() const;
};

// The distinct keys of the `count` keys at `line`.
KeyTally tally_keys(const char* line, int count);

// A key as the advice shows it: a letter bare, any other key quoted.
void write_key(Writer& out, char key);

// Writes "X", "X and Q" or "X, Q and Z"; with `copies`, a key typed more
// than once as "X (typed 2 times)".
void write_keys(Writer& out, const KeyTally& keys, bool copies);

// Writes the slots of `mask` as "3", "3 and 4" or "3, 4 and 6".
void write_slot_numbers(Writer& out, unsigned mask);
