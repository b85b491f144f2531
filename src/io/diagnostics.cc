#include "io/diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "io/escape.h"
#include "io/platform.h"
#include "io/writer.h"

void report_error(const char* program, const char* what, int error) {
  std::fprintf(stderr, "%s: %s: %s\n", program, what, std::strerror(error));
}

void write_escaped(const char* text, std::FILE* stream) {
  std::string_view rest(text);
  char piece[max_escaped_piece];
  while (!rest.empty()) {
    std::size_t size = 0;
    rest.remove_prefix(escape_character(rest, piece, size));
    std::fwrite(piece, 1, size, stream);
  }
}

void report_unreadable(const char* program, const char* name, int error) {
  // Long enough for any folder a person works in; a longer one is left out.
  char folder[4096] = "";
  char separator[2] = "";
  if (!is_absolute_path(name) && current_folder(folder, sizeof folder)) {
    // The root folder's path ends in a separator already.
    const std::size_t length = std::strlen(folder);
    if (length == 0 || folder[length - 1] != path_separator) separator[0] = path_separator;
  } else {
    folder[0] = '\0';  // a failed lookup may leave anything there
  }
  // The name comes from the command line and the folder from the file
  // system: either may hold bytes a terminal would obey.
  // The separator is escaped with them, so that a Windows path shows every
  // backslash alike.
  std::fprintf(stderr, "%s: cannot read ", program);
  write_escaped(folder, stderr);
  write_escaped(separator, stderr);
  write_escaped(name, stderr);
  std::fprintf(stderr, ": %s\n", std::strerror(error));
}

int reason(int error) { return error != 0 ? error : EIO; }

int finish_output(const char* program, int status) {
  output.flush();
  int error = output.error();
  if (std::fclose(stdout) != 0 && error == 0) error = reason(errno);
  if (error == 0) return status;
  report_error(program, "write error", error);
  return status_io_error;
}
