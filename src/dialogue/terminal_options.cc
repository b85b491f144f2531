#include "dialogue/terminal_options.h"

#include <cstdlib>
#include <cstring>

#include "io/platform.h"

bool explain_after_plain(int argc, const char* const* argv) {
  bool explain = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (argument[0] != '-' || argument[1] == '\0') continue;
    if (std::strcmp(argument, "--") == 0) break;
    if (argument[1] == '-') {
      if (std::strcmp(argument, "--explain") == 0) explain = true;
      if (std::strcmp(argument, "--plain") == 0) explain = false;
      continue;
    }
    for (const char* letter = argument + 1; *letter == 'e' || *letter == 'h'; ++letter)
      if (*letter == 'e') explain = true;
  }
  return explain;
}

const char* pager_command() {
  if (!can_page()) return nullptr;
  const char* pager = std::getenv("PAGER");
  if (pager == nullptr) return "less";
  if (*pager == '\0' || std::strcmp(pager, "cat") == 0) return nullptr;
  return pager;
}
