#include "dialogue/pager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "dialogue/answer_size.h"
#include "dialogue/dialogue.h"
#include "io/escape.h"
#include "io/platform.h"
#include "io/writer.h"

namespace {

// A positive number from the environment variable `name`, else `fallback`.
int number_from_environment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' && value > 0 && value <= 0xFFFF ? static_cast<int>(value) : fallback;
}

// Whether the program the pager's first word names has been looked for,
// and found: it is looked for once, when the first tall answer comes.
enum class PagerProgram { unknown, found, missing } pager_program = PagerProgram::unknown;

bool pager_found(const char* command) {
  if (pager_program == PagerProgram::unknown) {
    const char* word = command + std::strspn(command, " \t\n");
    const std::size_t length = std::strcspn(word, " \t\n");
    pager_program = find_program(word, length) ? PagerProgram::found : PagerProgram::missing;
    if (pager_program == PagerProgram::missing) {
      // The answers before this one are on the terminal already.
      output.flush();
      std::fputs("timetable: cannot run pager '", stderr);
      for (std::string_view name(word, length); !name.empty();) {
        char piece[max_escaped_piece];
        std::size_t size = 0;
        name.remove_prefix(escape_character(name, piece, size));
        std::fwrite(piece, 1, size, stderr);
      }
      std::fputs("': not found\n", stderr);
    }
  }
  return pager_program == PagerProgram::found;
}

}  // namespace

void answer_through_pager(std::int16_t choice_count, const AnswerOptions& options) {
  int rows = 0;
  int columns = 0;
  window_for_answers(rows, columns);  // read now: the window may have changed
  const long room = rows - 1;
  const bool tall = options.pager != nullptr &&
                    answer_line_count(choice_count, options, columns) > room &&
                    pager_found(options.pager);
  output.flush();  // all that came before the answer shows before the pager
  Sink pipe;
  if (!tall || !start_pager(options.pager, pipe)) {
    answer_choices(choice_count, options);
    return;
  }
  const Sink terminal = output.sink();
  output.bind(pipe);
  answer_choices(choice_count, options);
  output.flush();
  end_pager();
  // A pager quit early broke the pipe: that answer ends there, and the
  // next goes to the terminal as before.
  output.bind(terminal);
}

void window_for_answers(int& rows, int& columns) {
  if (window_size(rows, columns)) return;
  rows = number_from_environment("LINES", 24);
  columns = number_from_environment("COLUMNS", 80);
}
