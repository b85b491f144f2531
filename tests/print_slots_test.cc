/*
 * Checks the row that print_slots writes from the global slots: two blanks, the slot number, a
 * blank and the cell, for each slot up to the one asked for.
 */
#include "timetable/print_slots.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using PrintSlots = TablesTest;

// A blank cell keeps its column, so the row ends in two blanks.
TEST_F(PrintSlots, EmptyTableShowsOnlyTheSlotNumbers) {
  CapturedOutput out;
  print_slots(9);
  EXPECT_EQ(out.text(), "  1    2    3    4    5    6    7    8    9  \n");
}

TEST_F(PrintSlots, EachKeyStandsAfterItsSlotNumber) {
  slots[1] = slots[2] = 'M';
  slots[5] = 'P';
  slots[9] = '?';
  CapturedOutput out;
  print_slots(9);
  EXPECT_EQ(out.text(), "  1 M  2 M  3    4    5 P  6    7    8    9 ?\n");
}

TEST_F(PrintSlots, ShorterRowsStopAtTheirLastSlotAndLongerOnesAtNine) {
  slots[1] = 'A';
  CapturedOutput out;
  print_slots(2);
  print_slots(0);
  print_slots(12);
  EXPECT_EQ(out.text(),
            "  1 A  2  \n"
            "\n"
            "  1 A  2    3    4    5    6    7    8    9  \n");
}

}  // namespace
