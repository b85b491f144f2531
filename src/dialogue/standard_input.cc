#include "dialogue/standard_input.h"

#include "io/platform.h"

namespace {

Keyboard keyboard;

// Whether a line that the editor gave up on goes on, read without it.
bool line_goes_on = false;

// The line editor's lines, and the keyboard's while the window does not
// fit the editor.
LineStatus read_edited(void*, const char* prompt, const char*& text, std::size_t& length,
                       int& error) {
  if (!line_goes_on) {
    switch (edit_line(prompt, text, length, error)) {
      case EditStatus::line: return LineStatus::line;
      case EditStatus::end_of_input: return LineStatus::end_of_input;
      case EditStatus::failed: return LineStatus::failed;
      case EditStatus::editor_off:
        // What was typed before is on the screen, prompt and all; the rest
        // of the line follows it there.
        line_goes_on = text != nullptr;
        if (line_goes_on) return LineStatus::line;
        break;
    }
  }
  const LineStatus status = keyboard_reader(keyboard).read(&keyboard, prompt, text, length, error);
  line_goes_on = status == LineStatus::line && text[length - 1] != '\n';
  return status;
}

void remember_edited(void*, const char* choice) { remember_line(choice); }

}  // namespace

Source standard_input_source(bool leaving_words) {
  static StreamInput stream;
  stream.stream = stdin;
  if (!is_terminal(stdin)) return stream_source(stream);
  static TerminalInput input;
  keyboard.stream = stdin;
  const bool seen = is_terminal(stdout);
  input.continuation_prompt = seen;
  input.leaving_words = seen && leaving_words;
  input.reader = keyboard_reader(keyboard);
  if (seen && start_line_editor())
    input.reader = LineReader{&read_edited, &remember_edited, nullptr};
  return terminal_source(input);
}
