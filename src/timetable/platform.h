// The platform seam: the one place where the programs ask the operating
// system for something standard C and C++ do not offer. Everything else is
// portable.
#pragma once

#include <cstddef>
#include <cstdio>

// Whether `stream` is a terminal (a console window on Windows).
bool is_terminal(std::FILE* stream);

// Writes the current folder's path, ended by a NUL, into the `size` bytes at
// `buffer`. Returns false when it cannot be found or does not fit.
bool current_folder(char* buffer, std::size_t size);

// Whether a file name needs no folder in front of it to name one file.
bool is_absolute_path(const char* name);

// What goes between a folder and a name within it.
#ifdef _WIN32
constexpr char path_separator = '\\';
#else
constexpr char path_separator = '/';
#endif
