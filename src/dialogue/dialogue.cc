#include "dialogue/dialogue.h"

#include "dialogue/read_choices.h"
#include "timetable/timetable.h"
#include "timetable/writer.h"

void take_turn(std::FILE* in, std::int16_t& choice_count) {
  output.text(prompt);
  output.flush();  // the prompt must show before the program waits
  read_choices(in, choice_count);
  if (choice_count == 0) return;
  output.put('\n');
  if (choice_count > max_choices) {
    output.text("too many subject choices: at most 98 fit on one line\n");
    return;
  }
}

void run_dialogue(std::FILE* in) {
  std::int16_t choice_count = 0;
  do take_turn(in, choice_count);
  while (choice_count != 0 && output.error() == 0);
}
