// How many columns of a terminal a character takes, from its code point
// alone, so that the answer never depends on the locale the program runs in.
#pragma once

#include <cstddef>
#include <string_view>

// 0 for a combining mark or another character drawn over the one before,
// 2 for an East Asian wide or full-width character and for emoji, 1 for
// every other character.
int code_point_columns(char32_t code_point);

// The columns of the text `text`, taken as already escaped (every byte of it
// valid UTF-8): each character by code_point_columns.
int display_width(std::string_view text);

// The code point of the valid UTF-8 character of `length` bytes at `text`.
// REQUIRES: 1 <= length <= 4 and the bytes are valid UTF-8.
char32_t decode_utf8(const char* text, std::size_t length);
