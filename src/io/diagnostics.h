// Diagnostics on standard error, in the form Unix tools use:
// "PROGRAM: WHAT: REASON", and the exit statuses that go with them.
#pragma once

#include <cstdio>

// Exit statuses besides 0, shared by the project's programs.
constexpr int status_unreadable_file = 1;  // the timetable file could not be read
constexpr int status_io_error = 2;         // standard input or output failed
constexpr int status_usage = 2;            // the command line was wrong

// Writes "PROGRAM: WHAT: REASON" and a line end to standard error, REASON
// being the system's text for the errno value `error`.
void report_error(const char* program, const char* what, int error);

// Writes `text` to `stream` through the one escaper (io/escape.h), as
// diagnostics show what a user typed or a folder is called.
void write_escaped(const char* text, std::FILE* stream);

// Reports that the file `name` cannot be read, as "PROGRAM: cannot read
// PATH: REASON", PATH naming the file with its folder.
void report_unreadable(const char* program, const char* name, int error);

// An errno value for a failure that left none.
int reason(int error);

// Flushes `output` and closes standard output, since some errors show only
// then. Returns `status`, or reports why the output could not be written and
// returns status_io_error.
int finish_output(const char* program, int status);
