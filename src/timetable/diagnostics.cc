#include "timetable/diagnostics.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

std::string full_path(const char* name) {
  std::error_code failed;
  const std::filesystem::path path = std::filesystem::absolute(name, failed);
  return failed ? std::string(name) : path.lexically_normal().string();
}

void report_error(const char* program, const std::string& what, int error) {
  std::fprintf(stderr, "%s: %s: %s\n", program, what.c_str(), std::strerror(error));
}
