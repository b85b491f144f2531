// The console dialogue: a prompt, a choice line, and the answer to it.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr const char* prompt =
    "\nType in your subject choices A..Z followed by a full stop, or . to quit ";

// One turn: writes the prompt, flushes the output, reads a choice line from
// `in` and answers it. choice_count comes back 0 when the user quit, or when
// the output could not be written, without reading a line.
void take_turn(std::FILE* in, std::int16_t& choice_count);

// Takes turns until the user quits or the output can no longer be written.
void run_dialogue(std::FILE* in);
