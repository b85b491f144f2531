// The console dialogue: a prompt, a choice line, and the answer to it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dialogue/read_choices.h"

constexpr const char* prompt =
    "\nType in your subject choices A..Z followed by a full stop, or . to quit ";

// One turn: shows the prompt through `in`, reads a choice line from it and
// answers it. choice_count comes back 0 when the dialogue is over:
// the user quit, the input ended or failed, or the output could not be
// written (then without reading a line). line_end tells how the line ended.
// When the input ends with neither a key nor a full stop on the line, a line
// end follows the prompt, so that whatever the terminal shows next starts on
// a line of its own.
void take_turn(const Source& in, std::int16_t& choice_count, LineEnd& line_end);

// The same, reading the C stream `in` as it stands.
void take_turn(std::FILE* in, std::int16_t& choice_count, LineEnd& line_end);

// Takes turns until the user quits, the input ends or fails, or the output
// can no longer be written. read_error comes back as the errno of a failed
// read of `in`, else 0.
void run_dialogue(const Source& in, int& read_error);
