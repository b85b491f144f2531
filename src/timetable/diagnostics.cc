/*
 * Words failures for standard error and turns a failed write into the exit status. finish_output
 * closes stdout, so it must follow all other output.
 */
#include "timetable/diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "timetable/writer.h"

std::string full_path(const char* name) {
  std::error_code failed;
  const std::filesystem::path path = std::filesystem::absolute(name, failed);
  // Dots are folded as text alone: /a/b/../c becomes /a/c even where b is a link.
  return failed ? std::string(name) : path.lexically_normal().string();
}

void report_error(const char* program, const std::string& what, int error) {
  std::fprintf(stderr, "%s: %s: %s\n", program, what.c_str(), std::strerror(error));
}

int finish_output(const char* program, int status) {
  output.flush();
  int error = output.error();
  // Closing can fail after a good flush; an earlier write error takes precedence.
  if (std::fclose(stdout) != 0 && error == 0) error = reason(errno);
  if (error == 0) return status;
  report_error(program, "write error", error);
  return status_io_error;
}

int reason(int error) { return error != 0 ? error : EIO; }
