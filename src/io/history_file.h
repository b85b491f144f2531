// The line editor's history kept between runs: one choice a line in a file
// of the user's own. Nothing here allocates: a refused allocation would end
// the program (io/refused_memory.h).
#pragma once

#include <cstddef>

// The longest path of a history file.
constexpr std::size_t longest_history_path = 4096;

// The history file, written into `path`: TIMETABLE_HISTORY when it is set
// (empty: none), else $XDG_STATE_HOME/timetable/history where
// XDG_STATE_HOME is an absolute path, else
// $HOME/.local/state/timetable/history. Returns 0 for a file, ENOENT for
// none, or ENAMETOOLONG for a path too long to hold, whose start `path`
// then holds. `create_folders` comes back true for the last two, whose
// folders are made when missing.
int history_path(char (&path)[longest_history_path], bool& create_folders);

// Calls `add` with each line of the file at `path` in turn, oldest first,
// without its line end, through `line`, which holds `size` bytes; longer
// lines are left out. Returns 0, also for a file that does not exist, or
// the errno of the failure.
int read_history(const char* path, char* line, std::size_t size,
                 void (*add)(void* context, const char* line), void* context);

// Replaces the file at `path` with `count` lines, each got from `entry`,
// through a new file of mode 0600 renamed over it, so that a reader never
// sees half a file. Makes the missing folders on its way with mode 0700
// where `create_folders` says so. Returns 0 or the errno of the failure.
int write_history(const char* path, bool create_folders, int count,
                  const char* (*entry)(void* context, int index), void* context);
