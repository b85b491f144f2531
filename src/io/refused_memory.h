// Memory that the line editor and the terminal library are refused.
//
// Neither library survives a refused allocation everywhere: some go on
// with a null pointer and crash, the terminal library ends the program with
// a message of its own. So the program is linked with its allocation
// functions wrapped (cmake/line_editing.cmake), and a refusal ends the
// program at once with "timetable: out of memory" and status 2, the
// terminal's settings as they were.
#pragma once

#include <termios.h>

// The terminal's settings to restore when memory runs out: those from
// before the editor changed them. Null while the editor leaves them alone.
void restore_on_refusal(const termios* settings);
