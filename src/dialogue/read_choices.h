#pragma once

#include <cstdint>
#include <cstdio>

#include "dialogue/source.h"

// How a choice line ended.
enum class LineEnd {
  full_stop,     // the line's full stop was read
  end_of_input,  // the input ended first
  read_error,    // the input could not be read; the source's failure tells why
};

// Reads one choice line from `in` into the choice list and clears the slot
// table. Keys are the bytes 0x21 to 0x7F before the first full stop, upper-
// cased; blanks and line ends between them are skipped, and the rest of the
// line after the full stop is discarded. End of input ends the line as a full
// stop would.
//
// choice_count comes back as the number of keys, or as max_choices + 1 for a
// line with more keys than the list holds; such a line is counted to its full
// stop but only its first max_choices keys are stored. After a read error it
// comes back 0, so that a partly read line is never answered, and `in` is
// not touched again before returning.
void read_choices(const Source& in, std::int16_t& choice_count, LineEnd& line_end);

// The same, reading the C stream `in` as it stands.
void read_choices(std::FILE* in, std::int16_t& choice_count, LineEnd& line_end);
