// How bytes read from the timetable file and from a choice line are classed.
#pragma once

// Codes 0x00 to 0x20 and 0x80 to 0xFF count as blanks wherever keys and
// entries are read. `c` is a byte as std::getc returns it (0 to 255).
constexpr bool is_blank_code(int c) { return c <= 0x20 || c >= 0x80; }

constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Upper case changes only a to z.
constexpr int to_upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
