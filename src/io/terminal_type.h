// What the line editor asks of the terminal library before it starts.
#pragma once

// Whether the terminal library knows the terminal type that TERM names.
// Unset, empty or unknown, it is not known, and the editor is not started:
// the library's own messages, which would show TERM's bytes raw, never
// appear.
bool known_terminal_type();

// Makes the terminal library take the window's size from the terminal, or
// from the terminal type, and never from COLUMNS or LINES.
void ignore_size_in_environment();
