#include "dialogue/answer_size.h"

#include "dialogue/count_timetables.h"
#include "dialogue/explain.h"
#include "io/writer.h"
#include "timetable/print_slots.h"
#include "timetable/slot_mask.h"
#include "timetable/timetable.h"

namespace {

// Counts line ends, and the rows that long lines wrap onto, of what passes.
struct LineCounter {
  long width;
  long lines = 0;
  long column = 0;

  // The rows beyond its first that a line of `length` columns wraps onto.
  long extra_rows(long length) const {
    return width > 0 && length > width ? (length - 1) / width : 0;
  }
  // A whole line of `length` columns and its line end.
  void line(long length) { lines += 1 + extra_rows(length); }

  static int write(void* context, const char* data, std::size_t size) {
    auto* self = static_cast<LineCounter*>(context);
    for (std::size_t i = 0; i < size; ++i) {
      if (data[i] != '\n') {
        ++self->column;
        continue;
      }
      self->line(self->column);
      self->column = 0;
    }
    return 0;
  }
};

// The digits of a count, as Writer::number writes it.
long digits(long n) {
  long count = 1;
  for (n /= 10; n != 0; n /= 10) ++count;
  return count;
}

}  // namespace

long answer_line_count(std::int16_t choice_count, const AnswerOptions& options, int width) {
  LineCounter counter{width};
  counter.line(0);  // the leading line end
  const char* line = choices + 1;
  const int count = choice_count < max_choices ? choice_count : max_choices;

  // The clash pairs, as the fixed lecture check finds them.
  unsigned taken = options.kept_free & all_slots;
  long pairs = 0;
  for (int i = 0; i < count; ++i) {
    const unsigned fixed = slot_bits(subject_of(line[i]).fixed);
    pairs += slots_in(fixed & taken);
    taken |= fixed;
  }
  const bool fits = pairs == 0;
  long timetables = 0;
  if (fits) {
    const long row_length = static_cast<long>(row_size) - 1;
    counter.line(26);          // "Fixed lectures as follows:"
    counter.line(row_length);  // the fixed row
    counter.line(42);          // "Fixed and alternative lectures as follows:"
    timetables = count_timetables(line, count, options.kept_free);
    counter.lines += timetables * (1 + counter.extra_rows(row_length));
    counter.column = digits(timetables) + 20;  // "N possible timetables"
  } else {
    counter.line(pairs * 5 + 8);  // "P * M" each, then " clashes"
  }
  // The advice is counted as it is written.
  if (options.explain) {
    static Writer advice;
    advice.bind(Sink{&LineCounter::write, &counter});
    explain_answer(advice, choice_count, fits, timetables, options.kept_free);
    advice.flush();
    advice.bind(Sink{});
  }
  // The count, when no advice follows it, has no line end of its own; the
  // next prompt's line end closes it, and it still takes its rows.
  if (counter.column > 0) counter.line(counter.column);
  return counter.lines;
}
