#include "dialogue/standard_input.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "dialogue/escape_sequences.h"
#include "io/platform.h"
#include "io/writer.h"

namespace {

// The lines the line editor has read, handed on a byte at a time.
struct EditedLines {
  const char* line = "";
  std::size_t length = 0;
  std::size_t position = 0;
  // What the editor shows before the first line of the next choice line.
  const char* prompt = "";
  // Whether a line has been read since the last prompt.
  bool reading = false;
  bool before_full_stop = false;
  // The end of the input is final, as it is for a stream.
  bool ended = false;
} edited;

void ask_editor(void*, const char* prompt) {
  // The prompt's last line goes to the editor, which shows it and redraws
  // it with the line; the line ends before it are output like any other.
  const char* last_line = std::strrchr(prompt, '\n');
  last_line = last_line == nullptr ? prompt : last_line + 1;
  output.text(std::string_view(prompt, static_cast<std::size_t>(last_line - prompt)));
  output.flush();
  edited.prompt = last_line;
  edited.reading = false;
}

int edited_byte(void*) {
  if (edited.position == edited.length) {
    if (edited.ended) {
      // Past the end of the input the editor reads no more, but the prompt
      // still shows, as it does without the editor.
      if (!edited.reading) {
        output.text(edited.prompt);
        output.flush();
        edited.reading = true;
      }
      return EOF;
    }
    const char* prompt = edited.prompt;
    if (edited.reading) prompt = edited.before_full_stop ? continuation_prompt : "";
    edited.reading = true;
    edited.position = 0;
    edited.length = 0;
    int error = 0;
    if (!edit_line(prompt, edited.line, edited.length, error)) {
      edited.ended = true;
      if (error == 0) return EOF;
      errno = error;
      return source_error;
    }
  }
  return static_cast<unsigned char>(edited.line[edited.position++]);
}

int next_edited(void*, bool before_full_stop) {
  edited.before_full_stop = before_full_stop;
  // An escape sequence that the editor did not take as a key of its own
  // never becomes keys either.
  return next_outside_escape_sequences(&edited_byte, nullptr);
}

}  // namespace

Source standard_input_source() {
  if (!is_terminal(stdin)) return stream_source(stdin);
  const bool seen = is_terminal(stdout);
  if (seen && start_line_editor()) return Source{&ask_editor, &next_edited, nullptr};
  static Keyboard keyboard;
  keyboard.stream = stdin;
  keyboard.continuation_prompt = seen;
  return keyboard_source(keyboard);
}
