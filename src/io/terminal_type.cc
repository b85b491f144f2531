// The terminal library's own header defines macros for every capability,
// so it is included here alone.
#include "io/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

bool known_terminal_type() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return false;
  int error = 0;
  // With somewhere to put the error, the library writes no message.
  if (setupterm(type, STDOUT_FILENO, &error) != OK) return false;
  del_curterm(cur_term);
  cur_term = nullptr;
  return true;
}

void ignore_size_in_environment() { use_env(FALSE); }
