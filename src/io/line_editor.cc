// The platform seam's line editor: libedit, in Emacs mode, reading the
// terminal through a function of its own, so that signals are acted on
// between two keys (io/editor_signals.h).
#include <histedit.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "io/diagnostics.h"
#include "io/editor_signals.h"
#include "io/history_file.h"
#include "io/key_sequences.h"
#include "io/platform.h"
#include "io/refused_memory.h"
#include "io/terminal_type.h"

namespace {

// Enough lines for any session at a terminal, and a bound on their memory.
constexpr int history_size = 500;
// The longest entry kept; a choice longer than that is not worth recalling.
constexpr std::size_t longest_entry = 4096;

EditLine* editor = nullptr;
History* lines_read = nullptr;
const char* current_prompt = "";

char* prompt_of(EditLine*) { return const_cast<char*>(current_prompt); }

// The window the editor draws in: at least 2 rows and 10 columns, and at
// most 250,000 cells, since it keeps a copy of the screen. A size the
// window does not report is taken as the usual 24 rows or 80 columns: the
// editor then takes the terminal type's own.
bool window_fits() {
  winsize size{};
  if (ioctl(STDIN_FILENO, TIOCGWINSZ, &size) != 0) return true;
  const long rows = size.ws_row != 0 ? size.ws_row : 24;
  const long columns = size.ws_col != 0 ? size.ws_col : 80;
  return rows >= 2 && columns >= 10 && rows * columns <= 250000;
}

CaughtSignals* caught = nullptr;
termios settings_before{};
bool have_settings = false;

int read_failure = 0;  // the errno of the read that failed, else 0
bool leaving = false;  // the window no longer fits the editor
// What was typed of the line when the window stopped fitting, ended by a
// NUL; it grows as the line does.
char* left_line = nullptr;

// The editor's reading function: the next character typed, as a wide
// character. Returns 1, 0 at the end of the input, or -1 for a failure or a
// signal that ends the program.
int read_character(EditLine* line_editor, wchar_t* character) {
  std::mbstate_t state{};
  for (;;) {
    if (pending.ending != 0) return -1;
    if (pending.stop != 0) {
      pending.stop = 0;
      stop_and_resume(have_settings ? &settings_before : nullptr);
    }
    // After a stop the size may have changed, and a shell may have written.
    if (pending.resized != 0 || pending.resumed != 0) {
      pending.resized = 0;
      pending.resumed = 0;
      if (!window_fits()) {
        const LineInfo* line = el_line(line_editor);
        const auto length = static_cast<std::size_t>(line->lastchar - line->buffer);
        left_line = static_cast<char*>(std::realloc(left_line, length + 1));
        std::memcpy(left_line, line->buffer, length);
        left_line[length] = '\0';
        leaving = true;
        return 0;
      }
      // The screen the editor keeps is made anew at the new size, and the
      // prompt and the line drawn on it.
      el_resize(line_editor);
      el_set(line_editor, EL_REFRESH);
    }
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(STDIN_FILENO, &ready);
    if (pselect(STDIN_FILENO + 1, &ready, nullptr, nullptr, nullptr, &caught->waiting_mask) < 0) {
      if (errno == EINTR) continue;
      read_failure = errno;
      return -1;
    }
    unsigned char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count < 0) read_failure = errno != 0 ? errno : EIO;
    if (count <= 0) return static_cast<int>(count);
    const char text = static_cast<char>(byte);
    wchar_t decoded = 0;
    const std::size_t used = std::mbrtowc(&decoded, &text, 1, &state);
    if (used == static_cast<std::size_t>(-2)) continue;  // more of the character to come
    if (used == static_cast<std::size_t>(-1)) {
      state = std::mbstate_t{};
      decoded = byte;  // not a character: a blank to the program
    }
    *character = decoded;
    return 1;
  }
}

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

int next_character(void*) {
  char c = 0;
  return el_getc(editor, &c) == 1 ? static_cast<unsigned char>(c) : -1;
}

// ESC: an arrow key, Home, End or Delete, with or without Shift, Ctrl or
// Alt, does what its plain key does, handed on as the control character the
// editor binds to it; every other sequence is dropped whole. A line end
// inside a sequence still ends the line.
unsigned char escape_sequence(EditLine* line_editor, int) {
  const KeySequence sequence = read_key_sequence(&next_character, nullptr);
  if (sequence.cut_short) {
    if (sequence.cut_by < 0) return CC_EOF;
    el_push(line_editor, "\n");
    return CC_NORM;
  }
  switch (sequence.key) {
    case Key::up: el_push(line_editor, "\x10"); break;     // Ctrl-P, the line before
    case Key::down: el_push(line_editor, "\x0e"); break;   // Ctrl-N, the line after
    case Key::right: el_push(line_editor, "\x06"); break;  // Ctrl-F
    case Key::left: el_push(line_editor, "\x02"); break;   // Ctrl-B
    case Key::home: el_push(line_editor, "\x01"); break;   // Ctrl-A
    case Key::end: el_push(line_editor, "\x05"); break;    // Ctrl-E
    case Key::delete_under_cursor: return delete_under_cursor(line_editor);
    case Key::none: break;
  }
  return CC_NORM;
}

char history_file[longest_history_path] = "";
bool history_folders = false;
bool history_failed = false;  // said once, not at every line

void add_entry(void*, const char* line) {
  HistEvent event;
  history(lines_read, &event, H_ENTER, line);
}

// The entries from the oldest, as the file keeps them, asked for in turn.
const char* entry_at(void*, int index) {
  HistEvent event;
  if (history(lines_read, &event, index == 0 ? H_LAST : H_PREV) < 0) return "";
  return event.str;
}

void report_history(const char* what, int error) {
  std::fprintf(stderr, "timetable: %s ", what);
  write_escaped(history_file, stderr);
  std::fprintf(stderr, ": %s\n", std::strerror(error));
}

void save_history() {
  if (history_file[0] == '\0' || history_failed) return;
  HistEvent event;
  const int count = history(lines_read, &event, H_GETSIZE) < 0 ? 0 : event.num;
  const int error = write_history(history_file, history_folders, count, &entry_at, nullptr);
  if (error == 0) return;
  history_failed = true;
  report_history("cannot save history to", error);
}

}  // namespace

bool start_line_editor() {
  if (!known_terminal_type() || !window_fits()) return false;
  ignore_size_in_environment();
  // The editor's own complaints about the terminal go nowhere: they would
  // show the terminal type's bytes raw.
  std::FILE* quiet = std::fopen("/dev/null", "w");
  if (quiet == nullptr) return false;
  // Characters beyond ASCII are shown and edited as the terminal encodes
  // them; the program itself takes their bytes as blanks whatever the
  // locale.
  std::setlocale(LC_CTYPE, "");
  lines_read = history_init();
  editor = lines_read == nullptr ? nullptr : el_init("timetable", stdin, stdout, quiet);
  if (editor == nullptr) {
    if (lines_read != nullptr) history_end(lines_read);
    std::fclose(quiet);
    std::setlocale(LC_CTYPE, "C");
    return false;
  }
  HistEvent event;
  history(lines_read, &event, H_SETSIZE, history_size);
  history(lines_read, &event, H_SETUNIQUE, 1);  // no repeat of the line before
  el_set(editor, EL_EDITOR, "emacs");
  el_set(editor, EL_HIST, history, lines_read);
  el_set(editor, EL_PROMPT, prompt_of);
  el_set(editor, EL_GETCFN, read_character);
  // Ctrl-W and Ctrl-U as shells have them: the word before the cursor, and
  // everything before it.
  el_set(editor, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
  el_set(editor, EL_BIND, "^U", "vi-kill-line-prev", nullptr);
  el_set(editor, EL_ADDFN, "timetable-end-or-delete", "end of input or delete", end_or_delete);
  el_set(editor, EL_BIND, "^D", "timetable-end-or-delete", nullptr);
  el_set(editor, EL_ADDFN, "timetable-escape", "escape sequence", escape_sequence);
  el_set(editor, EL_BIND, "^[", "timetable-escape", nullptr);

  const int found = history_path(history_file, history_folders);
  if (found != 0) {
    // A name too long is said once, and no history is kept.
    if (found != ENOENT) report_history("cannot read history from", found);
    history_file[0] = '\0';
  } else {
    static char entry[longest_entry + 1];
    const int error = read_history(history_file, entry, sizeof entry, &add_entry, nullptr);
    if (error != 0) report_history("cannot read history from", error);
    // Whatever way the program ends that it controls, the history is saved.
    std::atexit(save_history);
  }
  return true;
}

EditStatus edit_line(const char* prompt, const char*& line, std::size_t& length, int& error) {
  current_prompt = prompt;
  line = "";
  length = 0;
  error = 0;
  read_failure = 0;
  leaving = false;
  have_settings = tcgetattr(STDIN_FILENO, &settings_before) == 0;
  // The window may have changed while the answer was written.
  if (!window_fits()) {
    line = nullptr;
    return EditStatus::editor_off;
  }
  int count = 0;
  const char* text = nullptr;
  {
    CaughtSignals signals;
    caught = &signals;
    if (have_settings) restore_on_refusal(&settings_before);
    el_resize(editor);
    text = el_gets(editor, &count);
    restore_on_refusal(nullptr);
    caught = nullptr;
  }
  if (pending.ending != 0) {
    // The editor has put the terminal's settings back; the signal now ends
    // the program as it would have without the editor.
    save_history();
    raise(pending.ending);
    pending.ending = 0;
    return EditStatus::end_of_input;
  }
  if (leaving) {
    line = left_line;
    length = std::strlen(left_line);
    return EditStatus::editor_off;
  }
  if (read_failure != 0) {
    error = read_failure;
    return EditStatus::failed;
  }
  if (text == nullptr || count <= 0) return EditStatus::end_of_input;
  line = text;
  length = std::strlen(text);
  return EditStatus::line;
}

void remember_line(const char* entry) {
  if (std::strlen(entry) > longest_entry) return;
  HistEvent event;
  history(lines_read, &event, H_ENTER, entry);
  save_history();
}
