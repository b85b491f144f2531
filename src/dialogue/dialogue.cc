/*
 * Runs the dialogue as a loop of turns, each of which prompts, reads a line into the choice list
 * and answers it directly or through the pager. Both routes end in answer_choices, which places
 * the fixed lectures first and searches for alternatives only when those fit. The turns share the
 * choice list, the slot table and the global output, whose error state also ends the loop.
 */
#include "dialogue/dialogue.h"

#include "dialogue/explain.h"
#include "dialogue/find_timetables.h"
#include "dialogue/pager.h"
#include "dialogue/place_fixed_lectures.h"
#include "dialogue/read_choices.h"
#include "io/writer.h"
#include "timetable/print_slots.h"
#include "timetable/timetable.h"

void answer_choices(std::int16_t choice_count, const AnswerOptions& options) {
  output.put('\n');
  // A kept-free slot is taken before any lecture: a fixed lecture there
  // clashes with it, no alternative goes there, and every row shows it.
  for (int j = 1; j <= slot_count; ++j)
    if ((options.kept_free >> j & 1u) != 0) slots[j] = kept_free_cell;
  std::int16_t fixed_ok = 0;
  place_fixed_lectures(choice_count, fixed_ok);
  // A clash ends the answer before any search, so the advice gets fits as false and a timetable
  // count of 0.
  if (fixed_ok == 0) {
    output.text(" clashes\n");
    if (options.explain) explain_answer(output, choice_count, false, 0, options.kept_free);
    return;
  }
  output.text("Fixed lectures as follows:\n");
  print_slots(slot_count);

  // find_timetables adds its rows to this count, so it has to start at 0.
  long timetable_count = 0;
  output.text("Fixed and alternative lectures as follows:\n");
  find_timetables(1, choice_count, timetable_count);
  output.number(timetable_count);
  // The next prompt's leading line end closes this line.
  output.text(" possible timetables");
  if (options.explain)
    explain_answer(output, choice_count, true, timetable_count, options.kept_free);
}

void take_turn(const Source& in, std::int16_t& choice_count, LineEnd& line_end,
               const AnswerOptions& options) {
  in.ask(in.context, prompt);  // the prompt shows before the program waits
  // Set before the early return below, so that run_dialogue does not take an unwritable output for
  // a read error.
  line_end = LineEnd::full_stop;
  if (output.error() != 0) {
    // Nobody can see the answers: stop asking.
    choice_count = 0;
    return;
  }
  read_choices(in, choice_count, line_end);
  if (choice_count == 0) {
    if (line_end == LineEnd::end_of_input) output.put('\n');
    return;
  }
  // The count stays above 98 here instead of going to 0, so run_dialogue goes on to a new prompt.
  if (choice_count > max_choices) {
    static_assert(max_choices == 98, "the message names the limit");
    output.text("\ntoo many subject choices: at most 98 fit on one line\n");
    return;
  }
  if (options.pager != nullptr) {
    answer_through_pager(choice_count, options);
  } else {
    answer_choices(choice_count, options);
  }
}

void take_turn(std::FILE* in, std::int16_t& choice_count, LineEnd& line_end,
               const AnswerOptions& options) {
  take_turn(stream_source(in), choice_count, line_end, options);
}

void run_dialogue(const Source& in, const AnswerOptions& options, int& read_error) {
  std::int16_t choice_count = 0;
  LineEnd line_end = LineEnd::full_stop;
  do take_turn(in, choice_count, line_end, options);
  while (choice_count != 0 && output.error() == 0);
  read_error = line_end == LineEnd::read_error ? in.failure(in.context) : 0;
}
