// The slots a student keeps free (--free), as the command line gives them.
#pragma once

// Reads SLOTS: the digits 1 to 9, each of them once or more, with or without
// a comma between two of them ("5", "1,9", "19"). Sets `mask` to the slots,
// slot j as bit j, and returns true; returns false for an empty text, a 0,
// any other character, or a comma that does not stand between two digits.
bool read_kept_free(const char* text, unsigned& mask);

// Whether the subject table holds a subject keyed as a kept-free cell shows,
// which would make a kept-free slot look like that subject's lecture.
bool kept_free_cell_is_a_key();
