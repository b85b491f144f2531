// A key as timetable-check's messages and table show it.
#pragma once

#include <string>

#include "io/escape.h"

// A printable character as itself, a blank as ' ', any other byte escaped.
inline std::string key_text(int key) {
  if (key == ' ') return "' '";
  return escaped(std::string(1, static_cast<char>(key)));
}
