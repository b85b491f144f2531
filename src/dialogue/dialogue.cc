#include "dialogue/dialogue.h"

#include "dialogue/explain.h"
#include "dialogue/find_timetables.h"
#include "dialogue/place_fixed_lectures.h"
#include "dialogue/read_choices.h"
#include "timetable/print_slots.h"
#include "timetable/timetable.h"
#include "io/writer.h"

void take_turn(const Source& in, std::int16_t& choice_count, LineEnd& line_end) {
  in.ask(in.context, prompt);  // the prompt shows before the program waits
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
  output.put('\n');
  if (choice_count > max_choices) {
    static_assert(max_choices == 98, "the message names the limit");
    output.text("too many subject choices: at most 98 fit on one line\n");
    return;
  }

  std::int16_t fixed_ok = 0;
  place_fixed_lectures(choice_count, fixed_ok);
  if (fixed_ok == 0) {
    output.text(" clashes\n");
    if (explain_answers) explain_answer(choice_count, false, 0);
    return;
  }
  output.text("Fixed lectures as follows:\n");
  print_slots(slot_count);

  long timetable_count = 0;
  output.text("Fixed and alternative lectures as follows:\n");
  find_timetables(1, choice_count, timetable_count);
  output.number(timetable_count);
  // The next prompt's leading line end closes this line.
  output.text(" possible timetables");
  if (explain_answers) explain_answer(choice_count, true, timetable_count);
}

void take_turn(std::FILE* in, std::int16_t& choice_count, LineEnd& line_end) {
  take_turn(stream_source(in), choice_count, line_end);
}

void run_dialogue(const Source& in, int& read_error) {
  std::int16_t choice_count = 0;
  LineEnd line_end = LineEnd::full_stop;
  do take_turn(in, choice_count, line_end);
  while (choice_count != 0 && output.error() == 0);
  read_error = line_end == LineEnd::read_error ? in.failure(in.context) : 0;
}
