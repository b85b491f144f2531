// The slots --free keeps free, as the command line gives them, and the key
// a kept-free cell must never share.
#include "dialogue/kept_free.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

struct SlotsCase {
  const char* text;
  bool ok;
  unsigned mask;  // slot j as bit j
};

class ReadKeptFree : public ::testing::TestWithParam<SlotsCase> {};

TEST_P(ReadKeptFree, TakesDigitsOneToNineWithOrWithoutCommas) {
  const SlotsCase& c = GetParam();
  unsigned mask = 12345;
  EXPECT_EQ(read_kept_free(c.text, mask), c.ok) << c.text;
  if (c.ok) {
    EXPECT_EQ(mask, c.mask) << c.text;
  }
}

// clang-format off
const SlotsCase slots_cases[] = {
    {"5", true, 1u << 5},
    {"1,9", true, 1u << 1 | 1u << 9},
    {"19", true, 1u << 1 | 1u << 9},
    {"123456789", true, 0x3FEu},
    {"5,5", true, 1u << 5},          // a repeated digit
    {"9,1,5", true, 1u << 1 | 1u << 5 | 1u << 9},
    {"12,3", true, 1u << 1 | 1u << 2 | 1u << 3},
    {"", false, 0},
    {"0", false, 0},
    {"10", false, 0},
    {"5,", false, 0},
    {",5", false, 0},
    {"1,,9", false, 0},
    {",", false, 0},
    {"1 9", false, 0},
    {"x", false, 0},
    {"-5", false, 0},
    {"5a", false, 0},
    {"5:", false, 0},  // the character after 9
    {"/", false, 0},   // the character before 0
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Texts, ReadKeptFree, ::testing::ValuesIn(slots_cases));

TEST(KeptFreeCell, IsAKeyOnlyWhenTheFileGivesThatSubjectAnEntry) {
  reset_tables();
  EXPECT_FALSE(kept_free_cell_is_a_key());
  load_and_read("M 1 A3.\n.\n", "");
  EXPECT_FALSE(kept_free_cell_is_a_key());
  load_and_read("M 1 A3.\n- A4. Dash\n.\n", "");
  EXPECT_TRUE(kept_free_cell_is_a_key());
  load_and_read("- 2.\n.\n", "");
  EXPECT_TRUE(kept_free_cell_is_a_key());
}

}  // namespace
