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
  // Nothing here may allocate: the message goes out as it stands.
  if (write(STDERR_FILENO, message, sizeof message - 1) < 0) _exit(2);
  _exit(2);
}

template <typename Block>
Block* checked(Block* block) {
  if (block == nullptr) out_of_memory();
  return block;
}

}  // namespace

void restore_on_refusal(const termios* settings) { settings_to_restore = settings; }

// The linker's --wrap turns each call of the libraries' own into one of
// these, and __real_NAME into the C library's NAME.
extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);
char* __real_strdup(const char* text);
wchar_t* __real_wcsdup(const wchar_t* text);

void* __wrap_malloc(std::size_t size) { return checked(__real_malloc(size == 0 ? 1 : size)); }

void* __wrap_calloc(std::size_t count, std::size_t size) {
  return count == 0 || size == 0 ? __real_calloc(count, size) : checked(__real_calloc(count, size));
}

void* __wrap_realloc(void* block, std::size_t size) {
  return size == 0 ? __real_realloc(block, size) : checked(__real_realloc(block, size));
}

char* __wrap_strdup(const char* text) { return checked(__real_strdup(text)); }

wchar_t* __wrap_wcsdup(const wchar_t* text) { return checked(__real_wcsdup(text)); }
}
