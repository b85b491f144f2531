/*
 * Answers questions about terminals, the current folder and file names through the C runtime on
 * Windows and POSIX elsewhere, keeping no state.
 */
#include "io/platform.h"

#ifdef _WIN32
#include <direct.h>
#include <io.h>

bool is_terminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

bool current_folder(char* buffer, std::size_t size) {
  return _getcwd(buffer, static_cast<int>(size)) != nullptr;
}

bool is_absolute_path(const char* name) {
  // The first test keeps an empty name from being read past its NUL.
  const bool drive = name[0] != '\0' && name[1] == ':';
  return name[0] == '\\' || name[0] == '/' || drive;
}
#else
#include <unistd.h>

bool is_terminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

bool current_folder(char* buffer, std::size_t size) { return getcwd(buffer, size) != nullptr; }

bool is_absolute_path(const char* name) { return name[0] == '/'; }
#endif
