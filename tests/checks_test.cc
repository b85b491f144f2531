// The fixed lecture check and the timetable enumeration on small timetables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/find_timetables.h"
#include "dialogue/place_fixed_lectures.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;

// M has fixed slots 1 and 2 with alternatives 3 and 4, P has 5 with alternatives 3 and 6, and H
// has 1. So M and H clash in slot 1, while M and P share no fixed slot but compete for slot 3.
const char* const worked_example = "M 1 2 A3 A4. mathematics\nP 5 A3 A6.\nH 1.\n.\n";

struct ClashCase {
  const char* name;
  // A std::string because one case has a NUL byte as its first key; a const char* would end the
  // file's text right there.
  std::string file;
  const char* line;
  // Each pair names the choice being placed and then the occupant it met. Nothing separates two
  // pairs, so H meeting M and D meeting P read as "H * MD * P".
  const char* report;  // the clash pairs written
  // 1 when no clash was found, 0 after one or more.
  std::int16_t fixed_ok;
  const char* cells;  // slot cells 1 to 9 afterwards
};

// GoogleTest finds this overload through the argument's type and shows the case by name; without
// it a failure would dump the bytes of the struct.
void PrintTo(const ClashCase& c, std::ostream* os) { *os << c.name; }

class PlaceFixedLectures : public ::testing::TestWithParam<ClashCase> {};

TEST_P(PlaceFixedLectures, ReportsEveryClashAndKeepsFirstOccupants) {
  const ClashCase& c = GetParam();
  const std::int16_t choice_count = load_and_read(c.file, c.line);
  CapturedOutput out;
  // -1 is neither of the expected results, so a check that left fixed_ok unset would fail.
  std::int16_t fixed_ok = -1;
  place_fixed_lectures(choice_count, fixed_ok);
  EXPECT_EQ(out.text(), c.report);
  EXPECT_EQ(fixed_ok, c.fixed_ok);
  EXPECT_EQ(slot_cells(), c.cells);
}

const char* const four_subjects = "M 1 2.\nH 1.\nP 5.\nD 5.\n.\n";

// Traced for "ABC.": A takes slots 1 and 2; B meets A in 1 and takes 3; C meets B in 3 and takes
// 4. That gives two pairs and the cells AABC, since a clash stops neither the rest of that choice
// nor the next one. For "MM." the second M meets the first in both slots, hence two equal pairs.
const ClashCase clash_cases[] = {
    {"no_clash", worked_example, "MP.", "", 1, "MM  P    "},
    {"later_choice_is_named_first", worked_example, "MH.", "H * M", 0, "MM       "},
    {"typing_order_decides", worked_example, "HM.", "M * H", 0, "HM       "},
    {"pairs_run_together", four_subjects, "MHPD.", "H * MD * P", 0, "MM  P    "},
    {"a_repeated_key_clashes_with_itself", worked_example, "MM.", "M * MM * M", 0, "MM       "},
    {"placing_goes_on_after_a_clash", "A 1 2.\nB 1 3.\nC 3 4.\n.\n", "ABC.", "B * AC * B", 0,
     "AABC     "},
    {"alternatives_never_clash", "M 1.\nP A1.\n.\n", "MP.", "", 1, "M        "},
    {"only_alternatives_leave_the_row_blank", "M A1.\nP A1.\n.\n", "MP.", "", 1, "         "},
    {"slot_zero_is_never_placed", "M 0 1.\nP 0.\n.\n", "MP.", "", 1, "M        "},
    {"unknown_keys_take_nothing", worked_example, "X?1.", "", 1, "         "},
    // Cell 0 of the choice list is no choice, so the subject of key 0 is
    // never placed, however the file fills it.
    {"the_nul_key_cannot_be_chosen", "\0 1 2.\nM 3.\n.\n"s, "M.", "", 1, "  M      "},
    {"delete_can_be_chosen", "\x7f 2.\n.\n", "\x7f.", "", 1, " \x7f       "},
};

// The case name becomes part of the test's name, so it must be unique within its table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, PlaceFixedLectures, ::testing::ValuesIn(clash_cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EnumerationCase {
  const char* name;
  const char* file;
  const char* line;
  // An empty list means that no timetable is found. One row of nine blanks is different: it is a
  // timetable with nothing in it, and it counts as 1.
  std::vector<std::string> rows;  // slot cells 1 to 9 of each row, in order
};

void PrintTo(const EnumerationCase& c, std::ostream* os) { *os << c.name; }

class FindTimetables : public ::testing::TestWithParam<EnumerationCase> {};

// The search builds on the slot table that place_fixed_lectures leaves behind, so loading, placing
// and searching must run in this order.
TEST_P(FindTimetables, WritesEveryTimetableInDepthFirstOrder) {
  const EnumerationCase& c = GetParam();
  const std::int16_t choice_count = load_and_read(c.file, c.line);
  std::int16_t fixed_ok = 0;
  place_fixed_lectures(choice_count, fixed_ok);
  // Stops the case here if its fixed lectures clash, as the expected rows all assume a clean
  // placement.
  ASSERT_EQ(fixed_ok, 1);
  // Taken before the search, so that the last check can tell whether every alternative tried was
  // removed again.
  const std::string fixed = slot_cells();

  CapturedOutput out;
  long timetable_count = 0;
  // The search starts at choice 1, because cell 0 of the choice list holds no choice.
  find_timetables(1, choice_count, timetable_count);
  std::string expected;
  for (const std::string& cells : c.rows) expected += expected_row(cells);
  EXPECT_EQ(out.text(), expected);
  EXPECT_EQ(timetable_count, static_cast<long>(c.rows.size()));
  EXPECT_EQ(slot_cells(), fixed) << "the slot table holds the fixed lectures again";
}

// Traced for "MP." in the worked example: with M in 3, P finds 3 taken and goes to 6; with M in 4,
// P can go to 3 or to 6. That makes three rows, in the order in which the alternatives are listed.
const EnumerationCase enumeration_cases[] = {
    {"worked_example", worked_example, "MP.", {"MMM PP   ", "MMPMP    ", "MM MPP   "}},
    {"unknown_key_gives_one_blank_timetable", worked_example, "X.", {"         "}},
    {"no_alternatives_give_the_fixed_row_once", worked_example, "H.", {"H        "}},
    {"only_alternative_taken_by_a_fixed_lecture", "M A5.\nP 5.\n.\n", "MP.", {}},
    {"own_fixed_lecture_blocks_an_alternative", "M 3 A3 A4.\n.\n", "M.", {"  MM     "}},
    {"repeated_key_gives_identical_rows", "M A3 A4.\n.\n", "MM.", {"  MM     ", "  MM     "}},
    {"choice_without_alternatives_between_others",
     "M A1 A2.\nP A1 A2.\n.\n",
     "MXP.",
     {"MP       ", "PM       "}},
    {"alternative_only_in_slot_zero_ends_every_branch", "M A0.\nP A1.\n.\n", "PM.", {}},
    {"later_choices_see_earlier_alternatives", "M A1 A2.\nP A2.\n.\n", "MP.", {"MP       "}},
    {"no_open_slot_at_all", "M 1 2 3 4 5 6 7 8 9.\nP A1 A9.\n.\n", "MP.", {}},
};

INSTANTIATE_TEST_SUITE_P(Lines, FindTimetables, ::testing::ValuesIn(enumeration_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole answer while slots are kept free: a kept-free slot takes part in
// the fixed lecture check as an occupant that is there first, and every row
// shows it.
struct KeptFreeCase {
  const char* name;
  const char* file;
  const char* line;
  // 1u << 2 | 1u << 5 keeps slots 2 and 5 free.
  unsigned kept_free;  // slot j as bit j
  const char* answer;  // after the line end that follows the line
};

void PrintTo(const KeptFreeCase& c, std::ostream* os) { *os << c.name; }

class KeptFreeAnswer : public ::testing::TestWithParam<KeptFreeCase> {};

// Here answer_choices runs the check and the enumeration itself, so one comparison covers the
// clash line or, without a clash, both headings, the rows and the count.
TEST_P(KeptFreeAnswer, ShowsTheSlotsAndPlacesNothingThere) {
  const KeptFreeCase& c = GetParam();
  const std::int16_t choice_count = load_and_read(c.file, c.line);
  CapturedOutput out;
  AnswerOptions answering;
  answering.kept_free = c.kept_free;
  answer_choices(choice_count, answering);
  EXPECT_EQ(out.text(), std::string("\n") + c.answer);
}

// Traced for "PM." with slots 2 and 5 kept free: P meets the mark in 5, then M takes 1 and meets
// the mark in 2, giving "P * -M * -". After a clash no table follows. Keeping 3 and 4 free instead
// takes both of M's alternatives, so the fixed row still appears but the count is 0.
const KeptFreeCase kept_free_cases[] = {
    {"a_fixed_lecture_there_clashes", worked_example, "MP.", 1u << 5, "P * - clashes\n"},
    {"each_clash_where_the_check_finds_it", "M 1 2.\nP 5.\n.\n", "PM.", 1u << 2 | 1u << 5,
     "P * -M * - clashes\n"},
    {"among_other_clashes", worked_example, "MHP.", 1u << 5, "H * MP * - clashes\n"},
    {"rows_show_the_slots", worked_example, "M.", 1u << 3 | 1u << 9,
     "Fixed lectures as follows:\n"
     "  1 M  2 M  3 -  4    5    6    7    8    9 -\n"
     "Fixed and alternative lectures as follows:\n"
     "  1 M  2 M  3 -  4 M  5    6    7    8    9 -\n"
     "1 possible timetables"},
    {"no_alternative_is_left", worked_example, "M.", 1u << 3 | 1u << 4,
     "Fixed lectures as follows:\n"
     "  1 M  2 M  3 -  4 -  5    6    7    8    9  \n"
     "Fixed and alternative lectures as follows:\n"
     "0 possible timetables"},
    {"a_line_without_alternatives_shows_them_twice", worked_example, "H.", 1u << 9,
     "Fixed lectures as follows:\n"
     "  1 H  2    3    4    5    6    7    8    9 -\n"
     "Fixed and alternative lectures as follows:\n"
     "  1 H  2    3    4    5    6    7    8    9 -\n"
     "1 possible timetables"},
};

INSTANTIATE_TEST_SUITE_P(Lines, KeptFreeAnswer, ::testing::ValuesIn(kept_free_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
