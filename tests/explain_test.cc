// What --explain adds to each answer, word for word: every block, every
// wording, with and without slots kept free.
#include "dialogue/explain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dialogue/count_timetables.h"
#include "dialogue/crowded_group.h"
#include "dialogue/dialogue.h"
#include "dialogue/find_timetables.h"
#include "dialogue/place_fixed_lectures.h"
#include "test_support.h"

namespace {

// The answer of one turn to `line` after the prompt, with or without the
// explanation.
std::string answer(const std::string& file, const std::string& line, bool explain,
                   unsigned kept_free = 0) {
  // The file is loaded into tables that outlive this call: load_timetable gets only the input, and
  // a test may call this function twice in one comparison. Resetting first keeps subjects of an
  // earlier file out of this answer, so the order of the calls does not matter.
  reset_tables();
  Input data(file);
  load_timetable(data);
  // The newline is added here, so callers give only the keys and the full stop that ends them.
  Input in(line + "\n");
  // The capture starts after the file is loaded, so the text checked below belongs to the turn
  // alone.
  CapturedOutput out;
  // These two are here because take_turn needs them as arguments. Nothing reads them afterwards;
  // the tests judge a turn by its text only.
  std::int16_t choice_count = 0;
  LineEnd line_end = LineEnd::full_stop;
  // Only the two options under test are set. Any other option keeps its default, the same in the
  // plain and the explained run.
  AnswerOptions answering;
  answering.explain = explain;
  answering.kept_free = kept_free;
  take_turn(in, choice_count, line_end, answering);
  // The prompt is cut off by its length, not compared. If the turn wrote less than a prompt,
  // substr would throw std::out_of_range and the test would fail.
  return out.text().substr(std::string(prompt).size());
}

// One line typed against one timetable file, with the text that the explanation must add. The
// members are plain pointers, so they must point to strings that last for the whole run, as the
// literals in the table do.
struct ExplainCase {
  // Also the last part of the test's name in GoogleTest, so it must be unique in the table and
  // hold only letters, digits and underscores.
  const char* name;
  // The whole file, one subject to a line, closed by a line with only a full stop. A plain number
  // is a fixed lecture and a number after A is an alternative slot.
  const char* file;
  // The keys and their full stop, without a newline. Most cases type small letters while the file
  // and the explanation use capitals: "mp." is explained as M and P.
  const char* line;
  // Zero keeps no slot free. The plain run gets the same mask, so a difference between the two
  // answers comes from the explanation alone.
  unsigned kept_free;       // slot j as bit j
  // Starts with a newline unless it opens with slot lines, the ones that say who needs which slot.
  // With nothing to explain it is still that one newline, as in
  // nothing_to_add_from_a_file_of_one_subject.
  const char* explanation;  // what follows the plain answer
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// struct that has no output operator is shown as raw bytes, here mostly pointer values that differ
// from run to run.
void PrintTo(const ExplainCase& c, std::ostream* os) { *os << c.name; }

// Adds nothing to the base, which supplies GetParam. The table's cases run as Lines/ExplainAnswer,
// while the plain TESTs further down run as ExplainAnswer, so a filter of ExplainAnswer.* leaves
// the table out.
class ExplainAnswer : public ::testing::TestWithParam<ExplainCase> {};

// Runs each case twice, with and without the explanation, and expects the first answer to be the
// second plus the listed text. The plain answer is not spelled out here: a change in its wording
// alters both sides alike and passes, while an explanation that changes or reorders any of it
// fails.
TEST_P(ExplainAnswer, FollowsThePlainAnswerUnchanged) {
  const ExplainCase& c = GetParam();
  EXPECT_EQ(answer(c.file, c.line, true, c.kept_free),
            answer(c.file, c.line, false, c.kept_free) + c.explanation);
}

// The mask for one slot, to be joined with | for several: slot(2) | slot(9) is 4 + 512 = 516.
constexpr unsigned slot(int j) { return 1u << j; }

// The file of the examples people read first.
const char* const example =
    "M 1 2 A3 A4. Maths\nP 5 A3 A4. Physics\nC 7 A3 A4. Chem\nH 1. History\nL 1 A3. Latin\n"
    "Q A5. Sport\n.\n";
const char* const week =
    "M 1 2 A3 A4. Maths\nP 5 A3 A4. Physics\nC 7 A3 A4. Chem\nH 1. History\n"
    "B A5.\nD A5.\nE A6 A8 A9.\nG A6 A8 A9.\nI A6 A8 A9.\nJ A6 A8 A9.\n"
    "F 1 2 3 4 5 6 7 8 9 A1.\nZ A0.\n.\n";
// Two groups of the same size, and a larger one that comes earlier by slot.
const char* const rivals = "R A4.\nS A4.\nT A3.\nU A3.\nV A1 A2.\nW A1 A2.\nY A1 A2.\n.\n";
// Eleven subjects that all need slot 1, and keys that are not letters.
const char* const crowd =
    "A 1.\nB 1.\nC 1.\nD 1.\nE 1.\nF 1.\nG 1.\nH 1.\nI 1.\nJ 1.\nK 1.\n, 2 A3.\n' 2.\n"
    "\\ A4.\n\x7f A4.\n.\n";

// clang-format off
const ExplainCase explain_cases[] = {
    // The examples, as people meet them.
    {"adding_one_subject", example, "q.", 0,
     "\nAdding one subject:\n  C: 2 possible timetables\n  H: 1 possible timetables\n"
     "  L: 1 possible timetables\n  M: 2 possible timetables\n"},
    {"no_other_subject_fits", example, "mpx.", 0,
     "\nX has no lectures in the timetable file.\nNo other subject fits.\n"},
    {"three_keys_in_a_slot_line_then_leaving_out_two", example, "mhl.", 0,
     "M, H and L all need slot 1.\n"
     "Leaving out one subject:\n  M: 0 possible timetables\n  H: 0 possible timetables\n"
     "  L: 0 possible timetables\n"
     "Leaving out two subjects:\n  M and H: 1 possible timetables\n"
     "  M and L: 1 possible timetables\n  H and L: 2 possible timetables\n"},
    {"three_keys_two_free_slots", example, "mpc.", 0,
     "\nNo timetable: M, P and C need 3 slots for their alternatives, and only slots 3 and 4 of "
     "them are free.\n"
     "Leaving out one subject:\n  M: 2 possible timetables\n  P: 2 possible timetables\n"
     "  C: 2 possible timetables\n"},
    {"kept_free_slot_among_the_alternatives", example, "mq.", slot(5),
     "\nNo timetable: Q needs 1 slot for its alternatives, and none of them is free; slot 5 is "
     "kept free.\n"
     "Leaving out one subject:\n  M: 0 possible timetables\n  Q: 2 possible timetables\n"},
    {"kept_free_slot_with_one_key", example, "mp.", slot(5),
     "P needs slot 5, which is kept free.\n"
     "Leaving out one subject:\n  M: 0 possible timetables\n  P: 2 possible timetables\n"},

    // Slot lines.
    {"two_keys_in_a_slot_line", week, "mh.", 0,
     "M and H both need slot 1.\n"
     "Leaving out one subject:\n  M: 1 possible timetables\n  H: 2 possible timetables\n"},
    {"a_slot_line_for_each_slot", "A 1 2.\nB 2 1.\nC 2 7.\n.\n", "abc.", 0,
     "A and B both need slot 1.\nA, B and C all need slot 2.\n"
     "Leaving out one subject:\n  A: 0 possible timetables\n  B: 0 possible timetables\n"
     "  C: 0 possible timetables\n"
     "Leaving out two subjects:\n  A and B: 1 possible timetables\n"
     "  A and C: 1 possible timetables\n  B and C: 1 possible timetables\n"},
    {"a_key_typed_twice_clashes_with_itself", week, "mm.", 0,
     "M (typed 2 times) needs slot 1.\nM (typed 2 times) needs slot 2.\n"},
    {"a_repeated_key_beside_another", week, "hmh.", 0,
     "H (typed 2 times) and M both need slot 1.\n"
     "Leaving out one subject:\n  H: 2 possible timetables\n  M: 0 possible timetables\n"},
    {"a_clash_names_no_group_though_one_would_be_crowded", week, "fh.", 0,
     "F and H both need slot 1.\n"
     "Leaving out one subject:\n  F: 1 possible timetables\n  H: 0 possible timetables\n"},
    {"kept_free_with_two_keys", week, "mh.", slot(1),
     "M and H need slot 1, which is kept free.\n"
     "Leaving out one subject:\n  M: 0 possible timetables\n  H: 0 possible timetables\n"},
    {"kept_free_with_three_keys", example, "mhl.", slot(1),
     "M, H and L need slot 1, which is kept free.\n"
     "Leaving out one subject:\n  M: 0 possible timetables\n  H: 0 possible timetables\n"
     "  L: 0 possible timetables\n"
     "Leaving out two subjects does not help either.\n"},
    {"kept_free_with_a_key_typed_twice", week, "hh.", slot(1),
     "H (typed 2 times) needs slot 1, which is kept free.\n"},
    {"kept_free_slots_name_only_those_with_a_lecture", week, "mp.", slot(2) | slot(9),
     "M needs slot 2, which is kept free.\n"
     "Leaving out one subject:\n  M: 2 possible timetables\n  P: 0 possible timetables\n"},

    // Why nothing fits.
    {"one_key_no_free_slot", week, "f.", 0,
     "\nNo timetable: F needs 1 slot for its alternatives, and none of them is free.\n"},
    {"only_zeros_are_no_lectures", week, "zm.", 0,
     "\nZ has no lectures in the timetable file.\n"
     "No timetable: Z needs 1 slot for its alternatives, and none of them is free.\n"
     "Leaving out one subject:\n  Z: 2 possible timetables\n  M: 0 possible timetables\n"},
    {"two_keys_one_free_slot", week, "bd.", 0,
     "\nNo timetable: B and D need 2 slots for their alternatives, and only slot 5 of them is "
     "free.\n"
     "Leaving out one subject:\n  B: 1 possible timetables\n  D: 1 possible timetables\n"},
    {"four_keys_three_free_slots", week, "egij.", 0,
     "\nNo timetable: E, G, I and J need 4 slots for their alternatives, and only slots 6, 8 and "
     "9 of them are free.\n"
     "Leaving out one subject:\n  E: 6 possible timetables\n  G: 6 possible timetables\n"
     "  I: 6 possible timetables\n  J: 6 possible timetables\n"},
    {"every_copy_counts", "M A3.\n.\n", "mmmm.", 0,
     "\nNo timetable: M (typed 4 times) needs 4 slots for its alternatives, and only slot 3 of "
     "them is free.\n"},
    {"every_copy_counts_beside_another_key", "M A3.\nP A3.\n.\n", "mpm.", 0,
     "\nNo timetable: M (typed 2 times) and P need 3 slots for their alternatives, and only slot "
     "3 of them is free.\n"
     "Leaving out one subject:\n  M: 1 possible timetables\n  P: 0 possible timetables\n"},
    {"repeated_key_in_a_group_is_named_once", week, "bmb.", 0,
     "\nNo timetable: B (typed 2 times) needs 2 slots for its alternatives, and only slot 5 of "
     "them is free.\n"
     "Leaving out one subject:\n  B: 2 possible timetables\n  M: 0 possible timetables\n"},
    {"two_kept_free_slots_among_the_alternatives", "A A1 A5 A9.\nB A1 A5 A9.\n.\n", "ab.",
     slot(5) | slot(9),
     "\nNo timetable: A and B need 2 slots for their alternatives, and only slot 1 of them is "
     "free; slots 5 and 9 are kept free.\n"
     "Leaving out one subject:\n  A: 1 possible timetables\n  B: 1 possible timetables\n"},
    {"lower_slots_first_among_groups_of_a_size", rivals, "rstu.", 0,
     "\nNo timetable: T and U need 2 slots for their alternatives, and only slot 3 of them is "
     "free.\n"
     "Leaving out one subject:\n  R: 0 possible timetables\n  S: 0 possible timetables\n"
     "  T: 0 possible timetables\n  U: 0 possible timetables\n"
     "Leaving out two subjects:\n  R and T: 1 possible timetables\n"
     "  R and U: 1 possible timetables\n  S and T: 1 possible timetables\n"
     "  S and U: 1 possible timetables\n"},
    {"fewest_choices_before_lower_slots", rivals, "vwyrs.", 0,
     "\nNo timetable: R and S need 2 slots for their alternatives, and only slot 4 of them is "
     "free.\n"
     "Leaving out one subject:\n  V: 0 possible timetables\n  W: 0 possible timetables\n"
     "  Y: 0 possible timetables\n  R: 0 possible timetables\n  S: 0 possible timetables\n"
     "Leaving out two subjects:\n  V and R: 2 possible timetables\n"
     "  V and S: 2 possible timetables\n  W and R: 2 possible timetables\n"
     "  W and S: 2 possible timetables\n  Y and R: 2 possible timetables\n"
     "  Y and S: 2 possible timetables\n"},
    {"first_choices_in_typed_order_make_the_group", rivals, "ywvw.", 0,
     "\nNo timetable: Y, W (typed 2 times) and V need 4 slots for their alternatives, and only "
     "slots 1 and 2 of them are free.\n"
     "Leaving out one subject:\n  Y: 0 possible timetables\n  W: 2 possible timetables\n"
     "  V: 0 possible timetables\n"},
    {"no_pair_helps", "U A3 A5.\nV A3 A5.\nW A3 A5.\nX A3 A4.\nY A3 A4.\nZ A3 A4.\n.\n",
     "uvwxyz.", 0,
     "\nNo timetable: X, Y and Z need 3 slots for their alternatives, and only slots 3 and 4 of "
     "them are free.\n"
     "Leaving out one subject:\n  U: 0 possible timetables\n  V: 0 possible timetables\n"
     "  W: 0 possible timetables\n  X: 0 possible timetables\n  Y: 0 possible timetables\n"
     "  Z: 0 possible timetables\n"
     "Leaving out two subjects does not help either.\n"},
    {"a_group_holds_a_choice_that_lacks_one_of_its_slots", "A A1 A2.\nB A1 A2.\nC A2.\n.\n",
     "abc.", 0,
     "\nNo timetable: A, B and C need 3 slots for their alternatives, and only slots 1 and 2 of "
     "them are free.\n"
     "Leaving out one subject:\n  A: 1 possible timetables\n  B: 1 possible timetables\n"
     "  C: 2 possible timetables\n"},

    // Leaving out two: ten lines at most.
    {"ten_pairs_and_n_more", "A A1 A2 A3 A4.\nB A1 A2 A3 A4.\nC A1 A2 A3 A4.\nD A1 A2 A3 A4.\n"
     "E A1 A2 A3 A4.\nF A1 A2 A3 A4.\n.\n", "abcdef.", 0,
     "\nNo timetable: A, B, C, D and E need 5 slots for their alternatives, and only slots 1, "
     "2, 3 and 4 of them are free.\n"
     "Leaving out one subject:\n  A: 0 possible timetables\n  B: 0 possible timetables\n"
     "  C: 0 possible timetables\n  D: 0 possible timetables\n  E: 0 possible timetables\n"
     "  F: 0 possible timetables\n"
     "Leaving out two subjects:\n  A and B: 24 possible timetables\n"
     "  A and C: 24 possible timetables\n  A and D: 24 possible timetables\n"
     "  A and E: 24 possible timetables\n  A and F: 24 possible timetables\n"
     "  B and C: 24 possible timetables\n  B and D: 24 possible timetables\n"
     "  B and E: 24 possible timetables\n  B and F: 24 possible timetables\n"
     "  C and D: 24 possible timetables\n  and 5 more\n"},
    {"one_crowded_slot_no_pair_helps", crowd, "abcd.", 0,
     "A, B, C and D all need slot 1.\n"
     "Leaving out one subject:\n  A: 0 possible timetables\n  B: 0 possible timetables\n"
     "  C: 0 possible timetables\n  D: 0 possible timetables\n"
     "Leaving out two subjects does not help either.\n"},
    {"two_crowded_slots_no_pair_helps", "A 1.\nB 1.\nC 1.\nD 2.\nE 2.\nF 2.\n.\n",
     "abcdef.", 0,
     "A, B and C all need slot 1.\nD, E and F all need slot 2.\n"
     "Leaving out one subject:\n  A: 0 possible timetables\n  B: 0 possible timetables\n"
     "  C: 0 possible timetables\n  D: 0 possible timetables\n  E: 0 possible timetables\n"
     "  F: 0 possible timetables\n"
     "Leaving out two subjects does not help either.\n"},

    // Keys that are not letters are quoted; the clash pairs are not.
    {"quoted_keys_in_a_slot_line", crowd, ",'.", 0,
     "',' and '\\'' both need slot 2.\n"
     "Leaving out one subject:\n  ',': 1 possible timetables\n  '\\'': 1 possible timetables\n"},
    {"quoted_keys_in_a_group", crowd, "\\\x7f.", 0,
     "\nNo timetable: '\\\\' and '\\x7f' need 2 slots for their alternatives, and only slot 4 "
     "of them is free.\n"
     "Leaving out one subject:\n  '\\\\': 1 possible timetables\n"
     "  '\\x7f': 1 possible timetables\n"},
    {"quoted_keys_without_lectures", week, "x?q1y.", 0,
     "\nX, '?', Q, '1' and Y have no lectures in the timetable file.\n"
     "Adding one subject:\n  B: 1 possible timetables\n  C: 2 possible timetables\n"
     "  D: 1 possible timetables\n  E: 3 possible timetables\n  G: 3 possible timetables\n"
     "  H: 1 possible timetables\n  I: 3 possible timetables\n  J: 3 possible timetables\n"
     "  M: 2 possible timetables\n  P: 2 possible timetables\n"},
    {"quoted_keys_in_the_adding_block", crowd, "a.", 0,
     "\nAdding one subject:\n  '\\'': 1 possible timetables\n  ',': 1 possible timetables\n"
     "  '\\\\': 1 possible timetables\n  '\\x7f': 1 possible timetables\n"},

    // Adding one.
    {"adding_after_a_line_that_fits", week, "mp.", 0,
     "\nAdding one subject:\n  E: 6 possible timetables\n  G: 6 possible timetables\n"
     "  I: 6 possible timetables\n  J: 6 possible timetables\n"},
    {"adding_keeps_the_slots_free", example, "q.", slot(3),
     "\nAdding one subject:\n  C: 1 possible timetables\n  H: 1 possible timetables\n"
     "  M: 1 possible timetables\n"},
    {"nothing_to_add_from_a_file_of_one_subject", "M 1 A3.\n.\n", "m.", 0, "\n"},
    {"a_subject_of_zeros_is_never_offered", "M 1 A3.\nZ 0 A0.\n.\n", "m.", 0, "\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lines, ExplainAnswer, ::testing::ValuesIn(explain_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExplainAnswer, AddsNothingToTheTooManyRefusal) {
  // One key more than a line may hold. X is not in the file, so an explanation that ran here would
  // at least report X as having no lectures; equal answers show that it stays silent after the
  // refusal.
  const std::string line(max_choices + 1, 'x');
  EXPECT_EQ(answer(week, line + ".", true), answer(week, line + ".", false));
}

// Nine subjects offered every slot, 98 choices of them: the slowest line
// that has no timetable. The group is its first ten choices, and every copy
// of their keys counts.
TEST(ExplainAnswer, NamesTheKeysOfNinetyEightChoicesOverNineSlots) {
  // The line is built without its full stop, and the file without its closing line; both are added
  // where answer is called.
  std::string file, line;
  for (char key = 'A'; key <= 'I'; ++key) file += std::string(1, key) + " A1A2A3A4A5A6A7A8A9.\n";
  for (int i = 0; i < max_choices; ++i) line += static_cast<char>('A' + i % 9);
  std::string expected = "\nNo timetable: ";
  for (char key = 'A'; key <= 'H'; ++key) expected += std::string(1, key) + " (typed 11 times), ";
  // Drops the comma and space after H's entry, because the last name is joined with "and" instead.
  expected.resize(expected.size() - 2);
  expected +=
      " and I (typed 10 times) need 98 slots for their alternatives, and only slots 1, 2, 3, 4, "
      "5, 6, 7, 8 and 9 of them are free.\nLeaving out one subject:\n";
  // Leaving out a subject removes every copy of its key. At least 98 - 11 = 87 choices remain for
  // nine slots, so each count is 0.
  for (char key = 'A'; key <= 'I'; ++key)
    expected += "  " + std::string(1, key) + ": 0 possible timetables\n";
  // Without two subjects at least 98 - 22 = 76 choices are left, still far more than nine, so no
  // pair is listed.
  expected += "Leaving out two subjects does not help either.\n";
  EXPECT_EQ(answer(file + ".\n", line + ".", true),
            answer(file + ".\n", line + ".", false) + expected);
}

// A full line has no room for one subject more.
TEST(ExplainAnswer, OffersNothingToAddToNinetyEightChoices) {
  // X has no lectures, so the line itself clashes with nothing. Only its length can keep the
  // subjects of the file from being offered.
  const std::string line(max_choices, 'x');
  // The explanation ends after the line about X: neither the adding block nor "No other subject
  // fits." follows. X is named once, without a count of its 98 copies.
  EXPECT_EQ(answer(week, line + ".", true),
            answer(week, line + ".", false) + "\nX has no lectures in the timetable file.\n");
  // The counterpart: one key fewer, 97, leaves room for a subject, and the adding block appears.
  // This shows that its absence above is due to the full line and not to the file.
  EXPECT_NE(answer(week, line.substr(1) + ".", true).find("Adding one subject:\n"),
            std::string::npos);
}

// The keys after the line (its full stop, or what a longer line left
// behind) are not part of it.
TEST(CountAndGroup, ReadOnlyTheKeysOfTheLine) {
  // These tests call the counting functions directly, without a turn, so they must reset and load
  // the tables themselves.
  reset_tables();
  Input data(week);
  load_timetable(data);
  // The second argument says how many keys belong to the line. M alone can take slot 3 or 4, which
  // makes 2; if H were read as well, the clash in slot 1 would make it 0.
  EXPECT_EQ(count_timetables("MH", 1), 2);  // H's fixed lecture clashes with M's
  EXPECT_EQ(count_timetables("BD", 1), 1);  // D needs B's one free slot
  CrowdedGroup group;
  // With B alone, slot 5 is free and no group is crowded. Reading F would fill every slot and
  // leave B without one.
  EXPECT_FALSE(find_crowded_group("BF", 1, 0, group));  // F's fixed lectures take B's slot
  // D also has only slot 5, so reading it would put two choices on one slot and report a group, as
  // the case two_keys_one_free_slot does for the whole line.
  EXPECT_FALSE(find_crowded_group("BD", 1, 0, group));
}

// As many choices with alternatives as free slots still fit.
TEST(CountTimetables, FillsEveryFreeSlot) {
  reset_tables();
  // K's fixed lectures leave only slot 5 free, and N's leave slots 5 and 9. The counts below
  // follow from how many of the other subjects share those.
  Input data("K 1 2 3 4 6 7 8 9.\nL A5 A6.\nN 1 2 3 4 6 7 8.\nO A5 A9.\nQ A5 A9.\n.\n");
  load_timetable(data);
  // L cannot use slot 6, which K holds, so slot 5 is its only place: one choice for one free slot.
  EXPECT_EQ(count_timetables("KL", 2), 1);
  // O and Q fill slots 5 and 9 in either order, two choices for two free slots. A check that
  // refused a line when the choices equal the free slots would give 0 here.
  EXPECT_EQ(count_timetables("NOQ", 3), 2);
  // Keeping slot 9 free leaves slot 5 alone for both O and Q.
  EXPECT_EQ(count_timetables("NOQ", 3, slot(9)), 0);
  // Without Q the same mask still allows one timetable, with O in slot 5, so a kept-free slot only
  // takes away that slot and does not rule out the line.
  EXPECT_EQ(count_timetables("NO", 2, slot(9)), 1);
  EXPECT_EQ(count_timetables("K", 1, slot(1)), 0);  // a fixed lecture in a kept-free slot
}

}  // namespace
