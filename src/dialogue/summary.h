// The file at a glance: before the first question at a terminal, the
// subjects a choice can name, each with its key and its name, laid out in
// columns to the window as `ls` lays out names.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

// Most columns a subject's name takes in the summary.
constexpr int max_name_columns = 20;

// Reads the subjects' names from the timetable file `file`: for each key,
// the free text after the closing full stop of its first line that has
// any, blanks trimmed, its first bytes (as many as can show in
// max_name_columns). Kept until the next call.
void read_subject_names(std::FILE* file);

// Forgets every name read.
void forget_subject_names();

// Bytes of the escaped text that cut_name writes at most: each column an
// escape of four bytes at worst.
constexpr std::size_t max_cut_name = std::size_t{4} * max_name_columns;

// `name` escaped and cut after its last whole character (or escape) that
// ends within `max_columns` columns, into `out`. Sets `size` to the bytes
// written and `columns` to the columns they take.
void cut_name(std::string_view name, int max_columns, char (&out)[max_cut_name], std::size_t& size,
              int& columns);

// Lays `count` entries of the display widths `widths` out as ls -C does,
// filled down then across, two blanks between columns, in as few rows as
// fit `window_columns` (one column when none fits). Returns the rows.
// REQUIRES: count >= 1.
int layout_rows(const int* widths, int count, int window_columns);

// Writes the summary of the loaded timetable, read from the file named
// `file_name` (as the user gave it), for a window `window_columns` wide:
// "N subjects in NAME:" and the columns, or "NAME holds no subjects.".
void write_summary(const char* file_name, int window_columns);

// Writes `text` through the one escaper to the program's output.
void write_escaped_text(std::string_view text);
