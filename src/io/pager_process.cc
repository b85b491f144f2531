// The pager's process and the program's window: the platform seam's part
// for answers too tall for the window.
#include "io/platform.h"
#include "io/writer.h"

#ifdef _WIN32
#include <windows.h>

bool window_size(int& rows, int& columns) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) return false;
  rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  columns = info.srWindow.Right - info.srWindow.Left + 1;
  return rows > 0 && columns > 0;
}

// Windows has no pager: the answers are written to the console as they are.
bool can_page() { return false; }
bool find_program(const char*, std::size_t) { return false; }
bool start_pager(const char*, Sink&) { return false; }
void end_pager() {}
#else
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The one pager that runs, and what end_pager gives back. Every member
// initialized, so that it needs no code at start-up.
struct PagerState {
  pid_t pid = -1;
  int pipe = -1;
  struct sigaction interrupt = {};
  struct sigaction broken_pipe = {};
  bool has_terminal = false;
  termios terminal = {};
} pager;

int write_to_pipe(void* context, const char* data, std::size_t size) {
  const int fd = *static_cast<int*>(context);
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

bool is_executable_file(const char* path) {
  struct stat status;
  return stat(path, &status) == 0 && S_ISREG(status.st_mode) && access(path, X_OK) == 0;
}

}  // namespace

bool window_size(int& rows, int& columns) {
  winsize size;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

bool can_page() { return true; }

bool find_program(const char* name, std::size_t length) {
  char path[4096];
  if (length == 0 || length >= sizeof path) return false;
  if (std::memchr(name, '/', length) != nullptr) {
    std::memcpy(path, name, length);
    path[length] = '\0';
    return is_executable_file(path);
  }
  const char* folders = std::getenv("PATH");
  if (folders == nullptr) folders = "/usr/bin:/bin";
  // Each folder in turn; an empty one is the current folder.
  for (const char* folder = folders;; ++folder) {
    const char* end = std::strchr(folder, ':');
    if (end == nullptr) end = folder + std::strlen(folder);
    const auto folder_length = static_cast<std::size_t>(end - folder);
    if (folder_length + 1 + length < sizeof path) {
      std::size_t used = 0;
      if (folder_length == 0) {
        path[used++] = '.';
      } else {
        std::memcpy(path, folder, folder_length);
        used = folder_length;
      }
      path[used++] = '/';
      std::memcpy(path + used, name, length);
      path[used + length] = '\0';
      if (is_executable_file(path)) return true;
    }
    if (*end == '\0') return false;
    folder = end;
  }
}

bool start_pager(const char* command, Sink& sink) {
  int ends[2];
  if (pipe(ends) != 0) return false;
  pager.has_terminal = tcgetattr(STDOUT_FILENO, &pager.terminal) == 0;
  const pid_t pid = fork();
  if (pid < 0) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  if (pid == 0) {
    // The pager holds only the end it reads, so that it sees the end of
    // the answer when the program closes its own.
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
    close(ends[1]);
    // As git does: less quits when the answer fits, shows colours as they
    // are, and leaves the screen as it was.
    setenv("LESS", "FRX", 0);
    execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ends[0]);
  pager.pid = pid;
  pager.pipe = ends[1];
  // Ctrl-C reaches the pager, which handles it; the program goes on. A
  // pager that quits early breaks the pipe: a write error, not a signal.
  struct sigaction ignore;
  std::memset(&ignore, 0, sizeof ignore);
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &pager.interrupt);
  sigaction(SIGPIPE, &ignore, &pager.broken_pipe);
  sink = Sink{&write_to_pipe, &pager.pipe};
  return true;
}

void end_pager() {
  close(pager.pipe);
  pager.pipe = -1;
  int status = 0;
  while (waitpid(pager.pid, &status, 0) < 0 && errno == EINTR) {
  }
  pager.pid = -1;
  if (pager.has_terminal) tcsetattr(STDOUT_FILENO, TCSADRAIN, &pager.terminal);
  sigaction(SIGINT, &pager.interrupt, nullptr);
  sigaction(SIGPIPE, &pager.broken_pipe, nullptr);
}
#endif
