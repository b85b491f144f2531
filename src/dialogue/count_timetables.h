#pragma once

// Counts the timetables the enumeration writes for a line of `count` keys at
// `keys`, without writing them, while the slots `kept_free` (slot j as bit
// j) stay empty: 0 when their fixed lectures clash, with each other or with
// a kept-free slot. A key typed twice counts twice, as it does in the
// enumeration. The count runs over sets of slots, of which there are at most
// 2^9, however many keys the line holds, and only when the fixed lectures
// fit and no more choices need an alternative than there are open slots.
long count_timetables(const char* keys, int count, unsigned kept_free = 0);
