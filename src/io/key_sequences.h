// The escape sequences a terminal sends for arrow keys, function keys and
// keys pressed with Alt: one grammar, read by the line editor and by the
// keyboard without one.
#pragma once

// The keys a sequence can stand for that mean something while a line is
// typed. Every other sequence is `none`: it is dropped whole.
enum class Key { none, up, down, right, left, home, end, delete_under_cursor };

// What reading one sequence gave.
struct KeySequence {
  Key key = Key::none;
  // Whether a line end or the end of the input (or a failure) cut the
  // sequence short; then `cut_by` is that byte ('\r' or '\n'), or what
  // below 0 the reader gave.
  bool cut_short = false;
  int cut_by = 0;
};

// Reads the rest of a sequence whose ESC has just been read, a byte at a
// time through `get`. A sequence is ESC, then `[` or `O` and the bytes up to
// its final byte (0x40 to 0x7E), or else ESC and one byte. Another ESC
// inside a sequence starts the next one, whose key counts. The Linux
// console's ESC [ [ and a letter (F1 to F5) stands for no key.
KeySequence read_key_sequence(int (*get)(void* context), void* context);

// Returns the next byte that `get` gives outside escape sequences, or what
// below 0 it gives for the end of the input or a failure. A line end or the
// end of the input cuts a sequence short and is not dropped with it.
int next_outside_escape_sequences(int (*get)(void* context), void* context);
