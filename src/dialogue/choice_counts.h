// The advice blocks that count timetables for lines near the typed one: with
// one or two of its subjects left out, or with one more added.
#pragma once

#include "dialogue/advice_words.h"
#include "io/writer.h"

// "Leaving out one subject:" and, for each key of a line of two keys or
// more, the timetables of the line without every copy of it. Returns
// whether any of those counts is at least 1, or true when there is no block.
bool write_leaving_out_one(Writer& out, const char* line, int count, const KeyTally& keys,
                           unsigned kept_free);

// "Leaving out two subjects:" and the first ten pairs of keys whose removal
// leaves a timetable, in typed order, or the line that says no pair helps.
// Nothing for a line of fewer than three keys.
void write_leaving_out_two(Writer& out, const char* line, int count, const KeyTally& keys,
                           unsigned kept_free);

// "Adding one subject:" and every subject of the file, not on the line, with
// lectures, whose addition leaves a timetable, in byte order of its key, or
// "No other subject fits.". Nothing when the file has no such subject or
// the line is full.
void write_adding_one(Writer& out, const char* line, int count, unsigned kept_free);
