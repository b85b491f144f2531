#include "dialogue/source.h"

#include "dialogue/escape_sequences.h"
#include "io/writer.h"

namespace {

void show(void*, const char* prompt) {
  output.text(prompt);
  output.flush();
}

int stream_byte(void* context) {
  auto* stream = static_cast<std::FILE*>(context);
  const int c = std::getc(stream);
  return c == EOF && std::ferror(stream) != 0 ? source_error : c;
}

int next_in_stream(void* context, bool) { return stream_byte(context); }

void ask_at_keyboard(void* context, const char* prompt) {
  static_cast<Keyboard*>(context)->reading = false;
  show(nullptr, prompt);
}

int next_at_keyboard(void* context, bool before_full_stop) {
  auto& keyboard = *static_cast<Keyboard*>(context);
  // A terminal passes on a line at a time: past a line end the program
  // waits for the next line, and the prompt says why.
  if (keyboard.reading && keyboard.at_line_end && before_full_stop && keyboard.continuation_prompt)
    show(nullptr, continuation_prompt);
  keyboard.reading = true;
  const int c = next_outside_escape_sequences(&stream_byte, keyboard.stream);
  keyboard.at_line_end = c == '\n';
  return c;
}

}  // namespace

Source stream_source(std::FILE* stream) { return Source{&show, &next_in_stream, stream}; }

Source keyboard_source(Keyboard& keyboard) {
  return Source{&ask_at_keyboard, &next_at_keyboard, &keyboard};
}
