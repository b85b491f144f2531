/*
 * Compares SlotSet with a plain bit mask over all possible sets, then tries numbers outside its
 * range, the member 0 and a fresh Subject.
 */
#include <gtest/gtest.h>

#include "timetable/timetable.h"

namespace {

// Every one of the 1,024 sets, built by add(), answers contains() and
// is_empty() for every number in and around its range.
TEST(SlotSet, EverySetHoldsExactlyWhatWasAdded) {
  // Bit n of the mask stands for member n: mask 5 adds 0 and 2.
  for (int mask = 0; mask < 1 << SlotSet::capacity; ++mask) {
    SlotSet set;
    for (int n = 0; n < SlotSet::capacity; ++n)
      if (mask >> n & 1) set.add(n);
    for (int n = -3; n <= SlotSet::capacity + 3; ++n) {
      // The range is tested before the shift, since shifting by a negative or too large count is
      // undefined.
      const bool member = n >= 0 && n < SlotSet::capacity && (mask >> n & 1);
      ASSERT_EQ(set.contains(n), member) << "mask " << mask << ", n " << n;
    }
    ASSERT_EQ(set.is_empty(), mask == 0) << "mask " << mask;
  }
}

TEST(SlotSet, NumbersOutsideTheRangeAreIgnored) {
  for (int n : {-32768, -1, 10, 11, 16, 255, 32767}) {
    SlotSet set;
    set.add(n);
    EXPECT_TRUE(set.is_empty()) << n;
    EXPECT_FALSE(set.contains(n)) << n;
  }
}

TEST(SlotSet, OnlyMemberZeroIsNotEmpty) {
  SlotSet set;
  set.add(0);
  EXPECT_FALSE(set.is_empty());
  EXPECT_TRUE(set.contains(0));
}

TEST(Subject, StartsWithBothSetsEmpty) {
  const Subject subject;
  EXPECT_TRUE(subject.fixed.is_empty());
  EXPECT_TRUE(subject.alternative.is_empty());
}

}  // namespace
