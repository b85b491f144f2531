#include "io/refused_memory.h"

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

const termios* settings_to_restore = nullptr;

[[noreturn]] void out_of_memory() {
  if (settings_to_restore != nullptr) tcsetattr(STDIN_FILENO, TCSANOW, settings_to_restore);
  static const char message[] = "timetable: out of memory\n";
  // Nothing here may allocate: the message goes out as it stands, and
  // where even that fails, the status still tells.
  const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
  static_cast<void>(written);
  _exit(2);
}

// A null block is a refusal, but for no bytes at all, which the C library
// may answer with null.
template <typename Block>
Block* checked(Block* block, std::size_t size) {
  if (block == nullptr && size != 0) out_of_memory();
  return block;
}

}  // namespace

void restore_on_refusal(const termios* settings) { settings_to_restore = settings; }

// The linker's --wrap turns each call of the libraries' own into one of
// these, and __real_NAME into the C library's NAME: the linker chooses
// these reserved names, not the program.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);
char* __real_strdup(const char* text);
wchar_t* __real_wcsdup(const wchar_t* text);

void* __wrap_malloc(std::size_t size) { return checked(__real_malloc(size), size); }

// A product that overflows is refused by calloc; if it wraps to 0, the
// null that comes back is passed on, as calloc itself gives it.
void* __wrap_calloc(std::size_t count, std::size_t size) {
  return checked(__real_calloc(count, size), count * size);
}

void* __wrap_realloc(void* block, std::size_t size) {
  return checked(__real_realloc(block, size), size);
}

// A copy takes a byte at least, for its NUL.
char* __wrap_strdup(const char* text) { return checked(__real_strdup(text), 1); }

wchar_t* __wrap_wcsdup(const wchar_t* text) { return checked(__real_wcsdup(text), 1); }
}
// NOLINTEND(bugprone-reserved-identifier)
