// The platform seam: the one place where the program asks the operating
// system for something standard C++ does not offer. Everything else is
// portable C and C++.
#pragma once

#include <cstdio>

// Whether `stream` is a terminal (a console window on Windows).
bool is_terminal(std::FILE* stream);
