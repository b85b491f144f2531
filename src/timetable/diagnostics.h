// Diagnostics on standard error, in the form Unix tools use:
// "PROGRAM: WHAT: REASON".
#pragma once

#include <string>

// `name` as an absolute path, so that a diagnostic says which folder it
// meant; `name` itself when the current folder cannot be found.
std::string full_path(const char* name);

// Writes "PROGRAM: WHAT: REASON" and a line end to standard error, REASON
// being the system's text for the errno value `error`.
void report_error(const char* program, const std::string& what, int error);
