/*
 * Filters terminal key sequences out of a byte stream, pulling bytes through a callback until one
 * stands outside any sequence.
 */
#include "dialogue/escape_sequences.h"

namespace {

constexpr int escape = 0x1b;

constexpr bool is_final_byte(int c) { return c >= 0x40 && c <= 0x7e; }

constexpr bool cuts_sequence_short(int c) { return c < 0 || c == '\n' || c == escape; }

}  // namespace

int next_outside_escape_sequences(int (*get)(void* context), void* context) {
  int c = get(context);
  while (c == escape) {
    c = get(context);
    if (c == '[' || c == 'O') {
      const bool control_sequence = c == '[';
      c = get(context);
      // The Linux console sends ESC [ [ A to E for F1 to F5.
      if (control_sequence && c == '[') c = get(context);
      while (!is_final_byte(c) && !cuts_sequence_short(c)) c = get(context);
      // Only a final byte is skipped: after ESC [ 1 and a line end, c still holds the line end,
      // which is returned.
      if (is_final_byte(c)) c = get(context);
    } else if (!cuts_sequence_short(c)) {
      c = get(context);
    }
  }
  return c;
}
