// Where the dialogue's input comes from: a stream read as it stands, or the
// keyboard at a terminal. The turn and the choice reader read through a
// Source and never know which one it is.
#pragma once

#include <cstdio>

// What Source::next returns when the input could not be read; errno holds
// the reason. Like EOF it is below 0, so that no byte is mistaken for it.
constexpr int source_error = EOF - 1;

// The prompt a terminal shows when a line has ended before its full stop:
// the choice line goes on, and a full stop still ends it.
constexpr const char* continuation_prompt = "... full stop still missing: ";

// A function and a pointer for each thing the dialogue asks of its input,
// as with the writer's Sink. Each function gets `context` as it stands.
struct Source {
  // Shows `prompt`, which may start with line ends, before a new choice
  // line is read, flushing the output so that it shows before the program
  // waits.
  void (*ask)(void* context, const char* prompt) = nullptr;
  // Returns the next byte (0 to 255), EOF at the end of the input, or
  // source_error. `before_full_stop` tells whether the line's full stop is
  // still to come: a terminal source that must wait for a new line of input
  // then shows the continuation prompt first.
  int (*next)(void* context, bool before_full_stop) = nullptr;
  void* context = nullptr;
};

// The C stream `stream` as it stands, every byte passed on: files, pipes,
// and the tests' strings.
Source stream_source(std::FILE* stream);

// The state of a keyboard source, kept by its owner for as long as the
// source is read.
struct Keyboard {
  std::FILE* stream = nullptr;
  // Whether a line that ends before its full stop is followed by the
  // continuation prompt: only where someone sees the output.
  bool continuation_prompt = false;
  // Whether the last byte passed on ended a line of input.
  bool at_line_end = false;
  // Whether a byte has been read since the last prompt.
  bool reading = false;
};

// A terminal's keyboard read through `keyboard.stream` without a line
// editor: escape sequences, which arrow and function keys send, are dropped
// whole so that they never become keys, and the continuation prompt is
// shown where `keyboard` asks for it.
Source keyboard_source(Keyboard& keyboard);
