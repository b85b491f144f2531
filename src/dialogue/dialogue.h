// The console dialogue: a prompt, a choice line, and the answer to it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dialogue/read_choices.h"

constexpr const char* prompt =
    "\nType in your subject choices A..Z followed by a full stop, or . to quit ";

// How every line is answered, beyond the plain answer. The plain answer,
// through pipes and files, is what a default AnswerOptions gives.
struct AnswerOptions {
  // After each answer, the advice: where each clash is, why nothing fits,
  // what to leave out, what could be added.
  bool explain = false;
  // Slots kept free, slot j as bit j (1 to 9); 0 for none. Every row shows
  // them as kept_free_cell, a fixed lecture there is a clash, and no
  // alternative or count uses them.
  unsigned kept_free = 0;
  // At a terminal: the command of the pager for answers taller than the
  // window (answer_through_pager); nullptr for none.
  const char* pager = nullptr;
};

// What a kept-free slot shows in a row and in a clash pair. No subject of a
// file read with slots kept free may have this key.
constexpr char kept_free_cell = '-';

// Writes the answer to the choices 1 to choice_count of the choice list, as
// read by read_choices: from the line end that follows the line to the
// count of timetables or the clash report, and the advice `options` asks
// for. Takes the slot table as read_choices leaves it, all blank.
// REQUIRES: 1 <= choice_count <= max_choices.
void answer_choices(std::int16_t choice_count, const AnswerOptions& options);

// One turn: shows the prompt through `in`, reads a choice line from it and
// answers it. choice_count comes back 0 when the dialogue is over:
// the user quit, the input ended or failed, or the output could not be
// written (then without reading a line). line_end tells how the line ended.
// When the input ends with neither a key nor a full stop on the line, a line
// end follows the prompt, so that whatever the terminal shows next starts on
// a line of its own.
void take_turn(const Source& in, std::int16_t& choice_count, LineEnd& line_end,
               const AnswerOptions& options);

// The same, reading the C stream `in` as it stands.
void take_turn(std::FILE* in, std::int16_t& choice_count, LineEnd& line_end,
               const AnswerOptions& options);

// Takes turns until the user quits, the input ends or fails, or the output
// can no longer be written. read_error comes back as the errno of a failed
// read of `in`, else 0.
void run_dialogue(const Source& in, const AnswerOptions& options, int& read_error);
