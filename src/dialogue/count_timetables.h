#pragma once

// Counts the timetables the enumeration writes for a line of `count` keys at
// `keys`, without writing them: 0 when their fixed lectures clash. A key
// typed twice counts twice, as it does in the enumeration. The count runs
// over sets of slots, of which there are at most 2^9, however many keys the
// line holds.
long count_timetables(const char* keys, int count);
