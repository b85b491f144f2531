/*
 * Chooses the pager command; whether the system can page is settled before PAGER is read.
 */
#include "dialogue/terminal_options.h"

#include <cstdlib>
#include <cstring>

#include "io/platform.h"

const char* pager_command() {
  if (!can_page()) return nullptr;
  const char* pager = std::getenv("PAGER");
  if (pager == nullptr) return "less";
  if (*pager == '\0' || std::strcmp(pager, "cat") == 0) return nullptr;
  return pager;
}
