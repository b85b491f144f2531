#include "dialogue/source.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "io/key_sequences.h"
#include "io/writer.h"
#include "timetable/keys.h"

namespace {

void show(const char* text) {
  output.text(text);
  output.flush();
}

void show_prompt(void*, const char* prompt) { show(prompt); }

// The next byte of `stream`, or EOF, or source_error with `error` set. A
// read that a signal interrupted is no failure: it is made again.
int stream_byte(std::FILE* stream, int& error) {
  for (;;) {
    errno = 0;
    const int c = std::getc(stream);
    if (c != EOF || std::ferror(stream) == 0) return c;
    if (errno != EINTR) {
      error = errno != 0 ? errno : EIO;
      return source_error;
    }
    std::clearerr(stream);
  }
}

int next_in_input(void* context, bool) {
  auto& input = *static_cast<StreamInput*>(context);
  return stream_byte(input.stream, input.error);
}

int input_failure(void* context) { return static_cast<StreamInput*>(context)->error; }

int next_in_stream(void* context, bool) {
  int error = 0;
  return stream_byte(static_cast<std::FILE*>(context), error);
}

int stream_failure(void*) { return EIO; }

// Whether the line `text`, with its line end, holds nothing but a word
// people type to leave, in any case, with blanks around it.
bool is_leaving_word(std::string_view text) {
  while (!text.empty() && is_blank_code(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && is_blank_code(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  static constexpr std::string_view words[] = {"QUIT", "EXIT", "BYE", "\\Q", ":Q"};
  for (const std::string_view word : words) {
    if (word.size() != text.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size(); ++i)
      same = same && to_upper(static_cast<unsigned char>(text[i])) == word[i];
    if (same) return true;
  }
  return false;
}

// Writes what the question holds before its last line, which the reader
// shows with the line it reads.
void ask_question(TerminalInput& input) {
  const char* last_line = std::strrchr(input.question, '\n');
  last_line = last_line == nullptr ? input.question : last_line + 1;
  output.text(
      std::string_view(input.question, static_cast<std::size_t>(last_line - input.question)));
  output.flush();
  input.question_line = last_line;
  input.reading = false;
  input.at_line_start = true;
  input.choice_length = 0;
  input.choice_too_long = false;
}

void ask_at_terminal(void* context, const char* prompt) {
  auto& input = *static_cast<TerminalInput*>(context);
  // The choice before is over: it is kept whole for recall.
  if (input.choice_length > 0 && !input.choice_too_long && input.reader.remember != nullptr)
    input.reader.remember(input.reader.context, input.choice);
  input.question = prompt;
  ask_question(input);
}

// Adds a piece of a line to the choice it belongs to, lines joined by a
// blank.
void add_to_choice(TerminalInput& input, std::string_view piece, bool starts_line) {
  if (!piece.empty() && piece.back() == '\n') piece.remove_suffix(1);
  if (piece.empty()) return;
  const std::size_t joined = starts_line && input.choice_length > 0 ? 1 : 0;
  if (input.choice_length + joined + piece.size() >= sizeof input.choice) {
    input.choice_too_long = true;
    return;
  }
  if (joined != 0) input.choice[input.choice_length++] = ' ';
  piece.copy(input.choice + input.choice_length, piece.size());
  input.choice_length += piece.size();
  input.choice[input.choice_length] = '\0';
}

// Reads the next piece of input. Returns false at the end of the input or
// a failure, which are final.
bool read_piece(TerminalInput& input) {
  for (;;) {
    if (input.ended) {
      // Past the end the reader reads no more, but the question still
      // shows, as it does where the input has not ended.
      if (!input.reading) show(input.question_line);
      input.reading = true;
      return false;
    }
    const char* prompt = "";
    if (!input.reading)
      prompt = input.question_line;
    else if (input.at_line_start && input.before_full_stop && input.continuation_prompt)
      prompt = continuation_prompt;
    const bool opens_choice = !input.reading && input.at_line_start;
    input.reading = true;
    input.position = 0;
    const LineStatus status =
        input.reader.read(input.reader.context, prompt, input.text, input.length, input.error);
    if (status != LineStatus::line) {
      input.ended = true;
      input.length = 0;
      if (status == LineStatus::end_of_input) input.error = 0;
      return false;
    }
    const std::string_view piece(input.text, input.length);
    const bool whole_line = !piece.empty() && piece.back() == '\n';
    if (opens_choice && whole_line && input.leaving_words && is_leaving_word(piece)) {
      output.text(how_to_end);
      ask_question(input);
      continue;
    }
    add_to_choice(input, piece, input.at_line_start);
    input.at_line_start = whole_line;
    if (!piece.empty()) return true;
  }
}

int terminal_byte(void* context) {
  auto& input = *static_cast<TerminalInput*>(context);
  if (input.position == input.length && !read_piece(input))
    return input.error != 0 ? source_error : EOF;
  return static_cast<unsigned char>(input.text[input.position++]);
}

int next_at_terminal(void* context, bool before_full_stop) {
  static_cast<TerminalInput*>(context)->before_full_stop = before_full_stop;
  return next_outside_escape_sequences(&terminal_byte, context);
}

int terminal_failure(void* context) { return static_cast<TerminalInput*>(context)->error; }

LineStatus read_keyboard(void* context, const char* prompt, const char*& text, std::size_t& length,
                         int& error) {
  auto& keyboard = *static_cast<Keyboard*>(context);
  show(prompt);
  length = 0;
  text = keyboard.buffer;
  while (length < sizeof keyboard.buffer) {
    const int c = stream_byte(keyboard.stream, error);
    if (c == source_error) return length > 0 ? LineStatus::line : LineStatus::failed;
    if (c == EOF) return length > 0 ? LineStatus::line : LineStatus::end_of_input;
    keyboard.buffer[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  return LineStatus::line;
}

}  // namespace

Source stream_source(StreamInput& input) {
  return Source{&show_prompt, &next_in_input, &input_failure, &input};
}

Source stream_source(std::FILE* stream) {
  return Source{&show_prompt, &next_in_stream, &stream_failure, stream};
}

Source terminal_source(TerminalInput& input) {
  return Source{&ask_at_terminal, &next_at_terminal, &terminal_failure, &input};
}

LineReader keyboard_reader(Keyboard& keyboard) {
  return LineReader{&read_keyboard, nullptr, &keyboard};
}
