#pragma once

#include <cstdint>

// Places the fixed lectures of choices 1 to choice_count, in the order typed
// and by ascending slot, into the blank slot table. Each clash is written the
// moment it is found, as "%c * %c": the key being placed, then the key
// already in the slot, which keeps its place. fixed_ok comes back 1 when
// nothing clashed, else 0.
void place_fixed_lectures(std::int16_t choice_count, std::int16_t& fixed_ok);
