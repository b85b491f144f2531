// The terminal library's own header defines macros for every capability,
// so it is included here alone.
#include "io/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

bool known_terminal_type() {
  int error = 0;
  // The library reads TERM itself, and refuses it unset or empty. With
  // somewhere to put the error, it writes no message.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  del_curterm(cur_term);
  cur_term = nullptr;
  return true;
}

void ignore_size_in_environment() { use_env(FALSE); }
