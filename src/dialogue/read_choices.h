#pragma once

#include <cstdint>
#include <cstdio>

// Reads one choice line from `in` into the choice list and clears the slot
// table. Keys are the bytes 0x21 to 0x7F before the first full stop, upper-
// cased; blanks and line ends between them are skipped, and the rest of the
// line after the full stop is discarded. End of input ends the line as a full
// stop would.
//
// choice_count comes back as the number of keys, or as max_choices + 1 for a
// line with more keys than the list holds; such a line is counted to its full
// stop but only its first max_choices keys are stored.
void read_choices(std::FILE* in, std::int16_t& choice_count);
