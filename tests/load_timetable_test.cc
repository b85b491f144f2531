/*
 * Loads small timetable files and compares the complete subject table with what each should give.
 * The bytes of a case go through a temporary file and load_timetable into the global subjects,
 * whose sets are then turned into digit strings and compared key by key. The fixture resets the
 * tables first, so no case sees the entries of another.
 */
#include "timetable/load_timetable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "test_support.h"

namespace {

// What one key's entry should hold, as digit strings (see members()).
struct Sets {
  std::string fixed;
  std::string alternative;
  // EXPECT_EQ compares through this, and PrintTo below shows both sets when they differ.
  bool operator==(const Sets& other) const {
    return fixed == other.fixed && alternative == other.alternative;
  }
};

void PrintTo(const Sets& sets, std::ostream* os) {
  *os << "{fixed \"" << sets.fixed << "\", alternative \"" << sets.alternative << "\"}";
}

struct FileCase {
  const char* name;
  std::string file;
  std::map<int, Sets> expected;  // every key not listed must stay empty
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from TablesTest.
class LoadTimetable : public TablesTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(LoadTimetable, FillsExactlyTheExpectedEntries) {
  const FileCase& c = GetParam();
  Input file(c.file);
  load_timetable(file);
  // Reaching the end of the file does not set the error flag, so a failure here means the read
  // itself went wrong.
  EXPECT_EQ(std::ferror(file), 0);
  // Walks the full table and not just the listed keys, so that an entry stored under a wrong key
  // fails as well.
  for (int key = 0; key < subject_table_size; ++key) {
    const auto found = c.expected.find(key);
    // A key that is not listed is expected to have two empty strings, which is how members() shows
    // empty sets.
    const Sets want = found == c.expected.end() ? Sets{} : found->second;
    // members() gives each digit once and in ascending order, so the expected strings must be
    // written that way too, whatever the order in the file.
    const Sets got{members(subjects[key].fixed), members(subjects[key].alternative)};
    EXPECT_EQ(got, want) << "key code " << key;
  }
}

// An A takes exactly one byte after it. In "M 1 2 A3 A4." the digits 3 and 4 become alternatives;
// in "M AA3." the first A takes the second, and 3 is left as a fixed slot. The list of a dropped
// key is still read to its full stop: after "\xe9\n4." the next key is M, not 4. Strings with a
// NUL inside need an explicit length, and literals such as "\xef\xbb" and "3." are split because
// the hex escape would otherwise take in the 3.
const FileCase file_cases[] = {
    {"example",
     "M 1 2 A3 A4. mathematics\nP 5 A3 A6.\nH 1.\n.\n",
     {{'M', {"12", "34"}}, {'P', {"5", "36"}}, {'H', {"1", ""}}}},
    {"lower_case_keys", "m 1.\nz 2.\n.\n", {{'M', {"1", ""}}, {'Z', {"2", ""}}}},
    // Only a to z change: the bytes on either side of them stay as they are.
    {"keys_beside_the_letters_stay_as_they_are",
     "` 1.\n{ 2.\n@ 3.\n[ 4.\n.\n",
     {{'`', {"1", ""}}, {'{', {"2", ""}}, {'@', {"3", ""}}, {'[', {"4", ""}}}},
    {"delete_is_a_key", "\x7f 3.\n.\n", {{0x7f, {"3", ""}}}},
    {"nul_is_a_key", std::string("\0 1.\n.\n", 5), {{0, {"1", ""}}}},
    {"byte_order_mark_is_skipped",
     "\xef\xbb\xbfM 1 A3.\nP 2.\n.\n",
     {{'M', {"1", "3"}}, {'P', {"2", ""}}}},
    {"byte_order_mark_only_at_the_start", "M 1.\n\xef\xbb\xbfP 2.\n.\n", {{'M', {"1", ""}}}},
    {"start_like_a_byte_order_mark_reads_as_it_stands",
     "\xef\xbb"
     "3.\n\xef"
     "4.\nM 5.\n.\n",
     {{'M', {"5", ""}}}},
    // Only a file that starts with 0xEF can start with a byte-order mark,
    // and a byte after an 0xEF that is no mark is read again as it stands.
    {"mark_after_the_first_byte_is_no_mark",
     "M\xbb\xbf"
     "1.\n.\n",
     {{'M', {"1", ""}}}},
    {"full_stop_after_a_lone_0xef", "\xef.\nM 1.\n.\n", {{'M', {"1", ""}}}},
    {"lower_case_marker_is_ignored", "M a3.\n.\n", {{'M', {"3", ""}}}},
    {"marker_then_blank_adds_a_fixed_slot", "M A 3.\n.\n", {{'M', {"3", ""}}}},
    {"marker_then_line_end", "M A\n3.\n.\n", {{'M', {"3", ""}}}},
    {"marker_eats_the_next_marker", "M AA3.\n.\n", {{'M', {"3", ""}}}},
    {"marker_then_full_stop_ends_the_list", "M A. 5\nP 1.\n.\n", {{'P', {"1", ""}}}},
    {"key_alone", "M.\n.\n", {}},
    {"entry_list_runs_across_lines", "M\n1 2. 3\n.\n", {{'M', {"12", ""}}}},
    {"a_line_may_name_subject_a", "A 1 A2.\n.\n", {{'A', {"1", "2"}}}},
    {"empty_line_makes_line_feed_the_key",
     "\nM 1.\nP 2.\n.\n",
     {{'\n', {"1", ""}}, {'P', {"2", ""}}}},
    {"digits_in_free_text_before_the_full_stop", "M 1 room 12.\n.\n", {{'M', {"12", ""}}}},
    {"free_text_after_the_full_stop", "M 1. room 2 A3\n.\n", {{'M', {"1", ""}}}},
    {"repeated_keys_give_the_union", "M 1 A3.\nm 2 A3 A4.\n.\n", {{'M', {"12", "34"}}}},
    {"slot_zero_is_stored", "M 0 A0.\n.\n", {{'M', {"0", "0"}}}},
    {"any_byte_can_be_a_key",
     " 1.\n1 2.\n? 3.\n.\n",
     {{' ', {"1", ""}}, {'1', {"2", ""}}, {'?', {"3", ""}}}},
    {"blank_and_high_bytes_between_entries_are_skipped",
     std::string("M\t\x01\x7f 1\xe9\xff 2\0 3.\n.\n", 17),
     {{'M', {"123", ""}}}},
    {"marker_takes_a_high_byte_as_it_comes",
     "M A\xe9"
     "3.\n.\n",
     {{'M', {"3", ""}}}},
    {"nothing_after_the_closing_line_is_read", ".\nM 1.\n", {}},
    {"closing_line_keeps_its_free_text", ". end of file\nM 1.\n", {}},
    {"crlf_reads_like_lf",
     "M 1 A\r\n3.\r\n\r\n4.\r\nP A2.\r\n.\r\n",
     {{'M', {"13", ""}}, {'\n', {"4", ""}}, {'P', {"", "2"}}}},
    {"lone_carriage_return_is_a_key", "\r1.\n.\n", {{'\r', {"1", ""}}}},
    {"empty_file", "", {}},
    {"no_closing_line", "M 1.\nP 2.\n", {{'M', {"1", ""}}, {'P', {"2", ""}}}},
    {"closing_line_without_line_end", "M 1.\n.", {{'M', {"1", ""}}}},
    {"file_ends_inside_an_entry_list", "M 1 2", {{'M', {"12", ""}}}},
    {"file_ends_after_a_marker", "M 1 A", {{'M', {"1", ""}}}},
    {"file_ends_inside_free_text", "M 1. maths", {{'M', {"1", ""}}}},
    {"high_bit_keys_are_dropped", "\xff 1 A2.\n\x80 3.\n\xe9\n4.\nM 5.\n.\n", {{'M', {"5", ""}}}},
};

// Each name ends up in a test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, LoadTimetable, ::testing::ValuesIn(file_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
