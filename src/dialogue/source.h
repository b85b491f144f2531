// Where the dialogue's input comes from: a stream read as it stands, or a
// terminal's lines. The turn and the choice reader read through a Source and
// never know which one it is.
#pragma once

#include <cstddef>
#include <cstdio>

// What Source::next returns when the input could not be read; Source::failure
// then tells why. Like EOF it is below 0, so that no byte is mistaken for it.
constexpr int source_error = EOF - 1;

// The prompt a terminal shows when a line has ended before its full stop:
// the choice line goes on, and a full stop still ends it.
constexpr const char* continuation_prompt = "... full stop still missing: ";

// What a terminal shows for a line that holds only a word people type to
// leave, before it asks again.
constexpr const char* how_to_end = "To end, type a lone full stop or press Ctrl-D.";

// A function and a pointer for each thing the dialogue asks of its input,
// as with the writer's Sink. Each function gets `context` as it stands.
struct Source {
  // Shows `prompt`, which may start with line ends, before a new choice
  // line is read, flushing the output so that it shows before the program
  // waits.
  void (*ask)(void* context, const char* prompt) = nullptr;
  // Returns the next byte (0 to 255), EOF at the end of the input, or
  // source_error. `before_full_stop` tells whether the line's full stop is
  // still to come: a terminal that must wait for a new line of input then
  // shows the continuation prompt first.
  int (*next)(void* context, bool before_full_stop) = nullptr;
  // The errno of the failure, once next has returned source_error.
  int (*failure)(void* context) = nullptr;
  void* context = nullptr;
};

// A C stream read as it stands, every byte passed on, and the reason of a
// read that failed.
struct StreamInput {
  std::FILE* stream = nullptr;
  int error = 0;
};

Source stream_source(StreamInput& input);

// The C stream `stream` as it stands: files, pipes and the tests' strings.
// A failed read's reason is not kept and comes back as EIO.
Source stream_source(std::FILE* stream);

// How reading a terminal ended.
enum class LineStatus { line, end_of_input, failed };

// How a terminal's lines are read: through the line editor or without one.
struct LineReader {
  // Shows `prompt` and reads the next piece of input into `text` and
  // `length`, valid until the next call: a line with its line end, or a
  // part of a longer line without it. `error` is the errno of a failure.
  LineStatus (*read)(void* context, const char* prompt, const char*& text, std::size_t& length,
                     int& error) = nullptr;
  // Keeps a whole choice, its lines joined by blanks, for recall; null where
  // nothing is kept.
  void (*remember)(void* context, const char* choice) = nullptr;
  void* context = nullptr;
};

// A terminal's input, kept by its owner for as long as it is read. The one
// place that knows which prompt a line gets, which lines make one choice,
// and which lines are words to leave.
struct TerminalInput {
  LineReader reader;
  // Whether a line that ends before its full stop gets the continuation
  // prompt: only where someone sees the output.
  bool continuation_prompt = false;
  // Whether a line that opens a choice and holds only quit, exit, bye, \q
  // or :q gets how_to_end and the question again, instead of being keys.
  bool leaving_words = false;

  // The state, kept by the source.
  const char* question = "";       // the prompt the turn asked with
  const char* question_line = "";  // its last line, shown as a line is read
  const char* text = "";           // the piece of input being handed on
  std::size_t length = 0;
  std::size_t position = 0;
  bool at_line_start = true;  // whether the next piece starts a line
  bool reading = false;       // whether a piece was read since the question
  bool before_full_stop = false;
  bool ended = false;  // the end of the input, or a failure, is final
  int error = 0;
  // The lines of the choice so far, for remember, ended by a NUL once
  // there are any; a longer choice is not worth recalling.
  char choice[4097] = "";
  std::size_t choice_length = 0;
  bool choice_too_long = false;
};

Source terminal_source(TerminalInput& input);

// A terminal's keyboard read through `stream` without a line editor, a line
// or a buffer's worth at a time. Escape sequences, which arrow and function
// keys send, are dropped whole by the terminal source, so that they never
// become keys.
struct Keyboard {
  std::FILE* stream = nullptr;
  char buffer[256] = {};
};

LineReader keyboard_reader(Keyboard& keyboard);
