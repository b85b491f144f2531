// The platform seam's line editor: libedit, in Emacs mode, with a history
// in memory only.
#include <histedit.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "io/platform.h"

namespace {

// Enough lines for any session at a terminal, and a bound on their memory.
constexpr int history_size = 500;

EditLine* editor = nullptr;
History* lines_read = nullptr;
const char* current_prompt = "";

char* prompt_of(EditLine*) { return const_cast<char*>(current_prompt); }

// Deletes the character under the cursor, if there is one.
unsigned char delete_under_cursor(EditLine* line_editor) {
  const LineInfo* line = el_line(line_editor);
  if (line->cursor == line->lastchar) return CC_NORM;
  el_cursor(line_editor, 1);
  el_deletestr(line_editor, 1);
  return CC_REFRESH;
}

// Ctrl-D: at an empty line the end of the input, as a terminal has it
// without the editor, and without the "^D" the editor would write there;
// elsewhere the character under the cursor goes.
unsigned char end_or_delete(EditLine* line_editor, int) {
  const LineInfo* line = el_line(line_editor);
  if (line->buffer == line->lastchar) return CC_EOF;
  return delete_under_cursor(line_editor);
}

constexpr int escape = 0x1b;

// The errno of a read that failed inside an escape sequence, or 0. The
// editor takes what the sequence's function returns then for the end of the
// input, but it is a failure, and edit_line reports it as one.
int escape_read_error = 0;

// The next character typed, or -1 at the end of the input or a failure.
int next_character(EditLine* line_editor) {
  char c = 0;
  const int count = el_getc(line_editor, &c);
  if (count < 0) escape_read_error = errno != 0 ? errno : EIO;
  return count == 1 ? static_cast<unsigned char>(c) : -1;
}

// ESC: the keys that send escape sequences. An arrow key, Home, End or
// Delete, with or without Shift, Ctrl or Alt, does what its plain key does,
// handed on as the control character the editor binds to it; every other
// sequence (ESC, then [ or O and the bytes up to a final byte 0x40 to 0x7E,
// or ESC and one character) is dropped whole, so that no part of it ever
// enters the line. A line end or an ESC cuts a sequence short and counts.
unsigned char escape_sequence(EditLine* line_editor, int) {
  for (;;) {
    int c = next_character(line_editor);
    if (c == escape) continue;
    if (c < 0) return CC_EOF;
    if (c == '\r' || c == '\n') {
      el_push(line_editor, "\n");
      return CC_NORM;
    }
    if (c != '[' && c != 'O') return CC_NORM;
    const bool control_sequence = c == '[';
    c = next_character(line_editor);
    // The Linux console sends ESC [ [ A to E for F1 to F5.
    const bool function_key = control_sequence && c == '[';
    if (function_key) c = next_character(line_editor);
    // The first parameter tells which key a sequence ending in ~ stands for.
    int key_number = 0;
    bool first_parameter = true;
    while (c >= 0 && c != escape && c != '\r' && c != '\n' && !(c >= 0x40 && c <= 0x7e)) {
      if (c == ';') first_parameter = false;
      if (first_parameter && c >= '0' && c <= '9' && key_number < 100)
        key_number = key_number * 10 + (c - '0');
      c = next_character(line_editor);
    }
    if (c == escape) continue;
    if (c < 0) return CC_EOF;
    if (c == '\r' || c == '\n') {
      el_push(line_editor, "\n");
      return CC_NORM;
    }
    if (function_key) return CC_NORM;
    if (c == '~') {
      if (key_number == 1 || key_number == 7) c = 'H';
      if (key_number == 4 || key_number == 8) c = 'F';
      if (key_number == 3) return delete_under_cursor(line_editor);
    }
    switch (c) {
      case 'A': el_push(line_editor, "\x10"); break;  // Up: Ctrl-P, the line before
      case 'B': el_push(line_editor, "\x0e"); break;  // Down: Ctrl-N, the line after
      case 'C': el_push(line_editor, "\x06"); break;  // Right: Ctrl-F
      case 'D': el_push(line_editor, "\x02"); break;  // Left: Ctrl-B
      case 'H': el_push(line_editor, "\x01"); break;  // Home: Ctrl-A
      case 'F': el_push(line_editor, "\x05"); break;  // End: Ctrl-E
      default: break;
    }
    return CC_NORM;
  }
}

}  // namespace

bool start_line_editor() {
  // Characters beyond ASCII are shown and edited as the terminal encodes
  // them; the program itself takes their bytes as blanks whatever the
  // locale.
  std::setlocale(LC_CTYPE, "");
  lines_read = history_init();
  editor = lines_read == nullptr ? nullptr : el_init("timetable", stdin, stdout, stderr);
  if (editor == nullptr) {
    if (lines_read != nullptr) history_end(lines_read);
    std::setlocale(LC_CTYPE, "C");
    return false;
  }
  HistEvent event;
  history(lines_read, &event, H_SETSIZE, history_size);
  history(lines_read, &event, H_SETUNIQUE, 1);  // no repeat of the line before
  el_set(editor, EL_EDITOR, "emacs");
  el_set(editor, EL_HIST, history, lines_read);
  el_set(editor, EL_PROMPT, prompt_of);
  // The editor restores the terminal's settings before a signal ends the
  // program, and redraws the line when the window changes its size.
  el_set(editor, EL_SIGNAL, 1);
  // Ctrl-W and Ctrl-U as shells have them: the word before the cursor, and
  // everything before it.
  el_set(editor, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
  el_set(editor, EL_BIND, "^U", "vi-kill-line-prev", nullptr);
  el_set(editor, EL_ADDFN, "timetable-end-or-delete", "end of input or delete", end_or_delete);
  el_set(editor, EL_BIND, "^D", "timetable-end-or-delete", nullptr);
  el_set(editor, EL_ADDFN, "timetable-escape", "escape sequence", escape_sequence);
  el_set(editor, EL_BIND, "^[", "timetable-escape", nullptr);
  return true;
}

bool edit_line(const char* prompt, const char*& line, std::size_t& length, int& error) {
  current_prompt = prompt;
  int count = 0;
  escape_read_error = 0;
  const char* text = el_gets(editor, &count);
  if (text == nullptr || count <= 0) {
    error = count < 0 ? (errno != 0 ? errno : EIO) : escape_read_error;
    return false;
  }
  line = text;
  length = std::strlen(text);
  // An empty line stays out of the history.
  if (std::strcmp(text, "\n") != 0) {
    HistEvent event;
    history(lines_read, &event, H_ENTER, text);
  }
  error = 0;
  return true;
}
