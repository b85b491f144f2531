#include "io/key_sequences.h"

namespace {

constexpr int escape = 0x1b;

constexpr bool is_final_byte(int c) { return c >= 0x40 && c <= 0x7e; }

constexpr bool is_line_end(int c) { return c == '\r' || c == '\n'; }

// A sequence's key, by its final byte and, for sequences ending in `~`, the
// number of its first parameter (0 where the final byte alone tells it).
struct KeyName {
  char final_byte;
  int number;
  Key key;
};

constexpr KeyName key_names[] = {
    {'A', 0, Key::up},
    {'B', 0, Key::down},
    {'C', 0, Key::right},
    {'D', 0, Key::left},
    {'H', 0, Key::home},
    {'F', 0, Key::end},
    {'~', 1, Key::home},
    {'~', 7, Key::home},
    {'~', 4, Key::end},
    {'~', 8, Key::end},
    {'~', 3, Key::delete_under_cursor},
};

// Parameters larger than any key's number stop growing here, so that a
// long run of digits cannot overflow.
constexpr int largest_number = 100;

Key key_named(int final_byte, int number) {
  for (const KeyName& name : key_names) {
    // Letters name their key with any parameters (Shift, Ctrl, Alt).
    const bool number_matters = name.final_byte == '~';
    if (name.final_byte == final_byte && (!number_matters || name.number == number))
      return name.key;
  }
  return Key::none;
}

}  // namespace

KeySequence read_key_sequence(int (*get)(void* context), void* context) {
  for (;;) {
    int c = get(context);
    if (c == escape) continue;
    if (c < 0 || is_line_end(c)) return KeySequence{Key::none, true, c};
    if (c != '[' && c != 'O') return KeySequence{};
    const bool control_sequence = c == '[';
    c = get(context);
    const bool console_function_key = control_sequence && c == '[';
    if (console_function_key) c = get(context);
    // Only the first parameter tells which key a sequence ending in ~ is.
    int number = 0;
    bool first_parameter = true;
    while (c >= 0 && c != escape && !is_line_end(c) && !is_final_byte(c)) {
      if (c == ';') first_parameter = false;
      if (first_parameter && c >= '0' && c <= '9' && number < largest_number)
        number = number * 10 + (c - '0');
      c = get(context);
    }
    if (c == escape) continue;
    if (c < 0 || is_line_end(c)) return KeySequence{Key::none, true, c};
    if (console_function_key) return KeySequence{};
    return KeySequence{key_named(c, number), false, 0};
  }
}

int next_outside_escape_sequences(int (*get)(void* context), void* context) {
  int c = get(context);
  while (c == escape) {
    const KeySequence sequence = read_key_sequence(get, context);
    c = sequence.cut_short ? sequence.cut_by : get(context);
  }
  return c;
}
