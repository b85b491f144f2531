// The escape sequences a terminal sends for arrow keys, function keys and
// keys pressed with Alt.
#pragma once

// Returns the next byte that `get` gives outside escape sequences, or what
// below 0 it gives for the end of the input or a failure. A sequence is ESC,
// then `[` or `O` and the bytes up to its final byte (0x40 to 0x7E), or else
// ESC and one byte; it is dropped whole. A line end, another ESC or the end
// of the input cuts a sequence short and is not dropped with it: a line end
// still ends the line, and an ESC starts the next sequence.
int next_outside_escape_sequences(int (*get)(void* context), void* context);
