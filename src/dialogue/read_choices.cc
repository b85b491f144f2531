#include "dialogue/read_choices.h"

#include <cstring>

#include "timetable/keys.h"
#include "timetable/timetable.h"

void read_choices(const Source& in, std::int16_t& choice_count, LineEnd& line_end) {
  std::memset(slots + 1, blank, slot_count);
  std::int16_t keys = 0;
  int c;
  // EOF and source_error are both below 0.
  while ((c = in.next(in.context, true)) >= 0) {
    if (is_blank_code(c)) continue;
    const int key = to_upper(c);
    if (key == '.') break;
    // Past the list's end the line is only read to its full stop.
    if (keys > max_choices) continue;
    if (++keys <= max_choices) choices[keys] = static_cast<char>(key);
  }
  if (keys <= max_choices) choices[keys + 1] = '.';
  choice_count = keys;
  line_end = c < 0 ? LineEnd::end_of_input : LineEnd::full_stop;
  // Discard the rest of the line; at end of input there is nothing to discard.
  while (c >= 0 && c != '\n') c = in.next(in.context, false);
  if (c == source_error) {
    choice_count = 0;
    line_end = LineEnd::read_error;
  }
}

void read_choices(std::FILE* in, std::int16_t& choice_count, LineEnd& line_end) {
  read_choices(stream_source(in), choice_count, line_end);
}
