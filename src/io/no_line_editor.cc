// The platform seam's line editor in a build without one: Windows, whose
// console edits lines itself, or a build without libedit.
#include "io/platform.h"

bool start_line_editor() { return false; }

EditStatus edit_line(const char*, const char*& line, std::size_t& length, int& error) {
  line = "";
  length = 0;
  error = 0;
  return EditStatus::end_of_input;
}

void remember_line(const char*) {}
