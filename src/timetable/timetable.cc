#include "timetable/timetable.h"

// Constant-initialised: every set is empty before any code runs.
Subject subjects[subject_table_size];
char choices[max_choices + 2];
char slots[slot_count + 1] = {blank, blank, blank, blank, blank, blank, blank, blank, blank, blank};
