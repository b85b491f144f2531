// The platform seam: the one place where the programs ask the operating
// system for something standard C and C++ do not offer. Everything else is
// portable.
#pragma once

#include <cstddef>
#include <cstdio>

// Whether `stream` is a terminal (a console window on Windows).
bool is_terminal(std::FILE* stream);

// Writes the current folder's path, ended by a NUL, into the `size` bytes at
// `buffer`. Returns false when it cannot be found or does not fit.
bool current_folder(char* buffer, std::size_t size);

// Whether a file name needs no folder in front of it to name one file.
bool is_absolute_path(const char* name);

// What goes between a folder and a name within it.
#ifdef _WIN32
constexpr char path_separator = '\\';
#else
constexpr char path_separator = '/';
#endif

// Line editing at a terminal, where the build has a line editor (libedit
// on Linux; Windows consoles edit lines themselves).
//
// Sets the editor up on standard input and output, which must both be
// terminals, with the history kept from earlier runs. Returns false where
// the build has no line editor, the terminal's type is unknown, the window
// is too small or too large to draw in, or the editor cannot be set up;
// then nothing has changed.
bool start_line_editor();

// How a read through the line editor ended.
enum class EditStatus {
  line,          // a line was read, with its line end
  end_of_input,  // the input ended
  failed,        // the input could not be read
  // The window is too small or too large to draw in: `line` holds what was
  // typed of the line so far, without a line end, or is null where the
  // editor had shown nothing yet, not even the prompt. The rest of the line
  // is to be read without the editor, and the next line may find the window
  // fit again.
  editor_off,
};

// Reads one line through the editor, which shows `prompt` before it and
// redraws both as the line is edited. `line` comes back pointing at the
// line's `length` bytes, which stay valid until the next call; `error` is
// the errno of a failure, else 0. Ctrl-C ends the program by its signal
// with the terminal as it was, Ctrl-Z stops it where there is job control,
// and a read that a signal interrupts goes on. REQUIRES: start_line_editor()
// returned true.
EditStatus edit_line(const char* prompt, const char*& line, std::size_t& length, int& error);

// Keeps `entry`, a whole choice on one line, for Up and Down, and in the
// history file where there is one. A repeat of the entry before is kept
// once.
void remember_line(const char* entry);

// The size of the terminal window that standard output shows in. Returns
// false where it is no terminal or reports no size.
bool window_size(int& rows, int& columns);

// Whether answers can go through a pager here (POSIX systems; Windows has
// none).
bool can_page();

// Whether the program `name` (its first `length` bytes) can be found as the
// shell would find it: as a path when it holds a slash, else in a folder of
// PATH, as an executable file.
bool find_program(const char* name, std::size_t length);

// Starts `command` through /bin/sh -c with a pipe to its standard input, as
// a pager: LESS set to FRX for it where LESS is unset, Ctrl-C ignored by the
// program until end_pager, and a broken pipe an error of the write, not a
// signal. `sink` comes back writing to the pipe. Returns false, with nothing
// started, when the pipe or the process cannot be made.
struct Sink;
bool start_pager(const char* command, Sink& sink);

// Closes the pipe, waits for the pager to end, and gives the terminal its
// settings and the program its signal handling back as they were.
// REQUIRES: start_pager returned true.
void end_pager();
