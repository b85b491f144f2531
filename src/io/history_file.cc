/*
 * Finds, loads and replaces the history file, passing entries through callbacks and reporting
 * failures as errno values. history_path settles the path and whether folders may be made, and
 * write_history takes both. A save goes to a temporary file beside the target, renamed only once
 * the writes and the close have succeeded, so a failed save leaves the old history in place.
 */
#include "io/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Writes `folder` and `rest` into `path`, or as much as fits.
int join(char (&path)[longest_history_path], const char* folder, const char* rest) {
  const int length = std::snprintf(path, sizeof path, "%s%s", folder, rest);
  // snprintf returns the length the whole text needs without its NUL, so 4095 fits and 4096 is
  // already cut.
  return static_cast<std::size_t>(length) < sizeof path ? 0 : ENAMETOOLONG;
}

// Makes each missing folder on the way to the file at `path`.
int make_folders(const char* path) {
  char folder[longest_history_path];
  const std::size_t length = std::strlen(path);
  if (length >= sizeof folder) return ENAMETOOLONG;
  // Starting at 1 skips the root slash: /a/b/history makes /a, then /a/b, and leaves the last name
  // alone.
  for (std::size_t end = 1; end < length; ++end) {
    if (path[end] != '/') continue;
    std::memcpy(folder, path, end);
    folder[end] = '\0';
    if (mkdir(folder, 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

bool write_all(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

int history_path(char (&path)[longest_history_path], bool& create_folders) {
  create_folders = false;
  // Read with getenv and not variable(), since a set but empty value must end the search here, not
  // fall through to the next place.
  if (const char* named = std::getenv("TIMETABLE_HISTORY"))
    return *named != '\0' ? join(path, named, "") : ENOENT;
  create_folders = true;
  // A relative path is ignored, as the XDG rules ask.
  const char* state = variable("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return join(path, state, "/timetable/history");
  if (const char* home = variable("HOME"))
    return join(path, home, "/.local/state/timetable/history");
  create_folders = false;
  return ENOENT;
}

int read_history(const char* path, char* line, std::size_t size,
                 void (*add)(void* context, const char* line), void* context) {
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return errno == ENOENT ? 0 : errno;
  std::size_t length = 0;
  bool too_long = false;
  int c;
  while ((c = std::getc(file)) != EOF) {
    if (c != '\n') {
      // One byte stays free for the NUL: with a size of 4, abc fits, and a fourth character drops
      // the whole line.
      too_long = too_long || length + 1 == size;
      if (!too_long) line[length++] = static_cast<char>(c);
      continue;
    }
    line[length] = '\0';
    if (!too_long && length > 0) add(context, line);
    length = 0;
    too_long = false;
  }
  const int error = std::ferror(file) != 0 ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(file);
  return error;
}

int write_history(const char* path, bool create_folders, int count,
                  const char* (*entry)(void* context, int index), void* context) {
  if (create_folders) {
    const int error = make_folders(path);
    if (error != 0) return error;
  }
  // The 8 extra bytes hold the dot, the six X and the NUL.
  char temporary[longest_history_path + 8];
  std::snprintf(temporary, sizeof temporary, "%s.XXXXXX", path);
  const int fd = mkstemp(temporary);  // mode 0600
  if (fd < 0) return errno;
  bool written = true;
  // Indexes rise from 0 without gaps, which the editor's entry_at needs, as it steps on from the
  // entry before.
  for (int index = 0; index < count && written; ++index) {
    const char* line = entry(context, index);
    written = write_all(fd, line, std::strlen(line)) && write_all(fd, "\n", 1);
  }
  int error = written ? 0 : (errno != 0 ? errno : EIO);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary, path) != 0) error = errno;
  if (error != 0) unlink(temporary);
  return error;
}
