// A corpus of timetable files for timetable-check: clean files in many
// honest styles, and files that each hold one slip, with the line of the
// slip, words the fix must hold, the file with that fix applied, and the
// subject table timetable then reads (key:fixed/alternatives, key by key).
#pragma once

#include <string>

#include "timetable/timetable.h"

using namespace std::string_literals;

// Aggregate filled by position in the table below. It has no field for a line or a reading, since
// a clean file has no slip to place or repair.
struct CleanFile {
  // Points at a string literal, so nothing is owned or freed. The names keep to lower-case
  // letters, digits and underscores.
  const char* name;
  // The whole file, byte for byte. A std::string lets an entry be joined from `week` and further
  // text when the table is initialised.
  std::string file;
};

// Entries fill these fields by position. `file` and `fixed` share a type, as do `name`,
// `fix_words` and `reading`, so swapping two of them still compiles; keep the field order and the
// entries in step.
struct SlipFile {
  const char* name;
  // A std::string because some entries hold zero bytes, such as the UTF-16 ones. A plain character
  // pointer would lose the length and end the text at the first zero.
  std::string file;
  // Counted from 1. For something left out it is the line where that was due: 1 for the swallowed
  // subject, whose own line lacks the full stop, and 3, the last line there is, for the file with
  // no closing line. For something repeated it is the later line.
  long line;              // the line that holds the slip
  // A fragment rather than the full wording, so the rest of a message can change without touching
  // the entry.
  const char* fix_words;  // what the warning or its note says to do
  // A complete file, not just the repaired line. Where the slip was made in the plain week, this
  // is `week` again and `reading` is `week_reading`.
  std::string fixed;      // the file with that fix applied
  // Written exactly as table_text() returns it, keys in code order and not in the order of the
  // file's lines. It belongs to `fixed`; the file with the slip may read differently.
  const char* reading;    // what timetable reads from the fixed file
};

// The subject table as "H:1/ M:12/34", every key with a lecture in code order.
inline std::string table_text() {
  // Built from the global subject table, so the result describes whatever was loaded last. Load
  // the file in question before calling this.
  std::string text;
  // Walking the table by code makes the text independent of the order of lines in the file: the
  // week lists M, P, H and comes out as H, M, P.
  for (int key = 0; key < subject_table_size; ++key) {
    const Subject& s = subjects[key];
    // Both sets must be empty for a key to be left out. A subject with one kind of lecture still
    // appears, with nothing on the other side of the slash, as in "H:1/" or "U:/27".
    if (s.fixed.is_empty() && s.alternative.is_empty()) continue;
    // The blank goes before each key except the first, so the text neither starts nor ends with
    // one and can be compared as a whole.
    if (!text.empty()) text += ' ';
    text += static_cast<char>(key);
    text += ':';
    // Starts at 0, not 1, because a SlotSet can store a 0 from the file. "C 7 A8 A10" is scanned
    // as 7, A8, A1 and a fixed 0, which gives "C:07/18"; starting at 1 would hide the stray 0.
    for (int j = 0; j <= slot_count; ++j)
      if (s.fixed.contains(j)) text += static_cast<char>('0' + j);
    // Written even when no alternatives follow, so that digits before it are known to be fixed
    // lectures and digits after it alternatives.
    text += '/';
    for (int j = 0; j <= slot_count; ++j)
      if (s.alternative.contains(j)) text += static_cast<char>('0' + j);
  }
  // Empty when no key has a lecture.
  return text;
}

// `text` as UTF-16 little-endian, each byte a code unit, with or without a
// byte-order mark.
inline std::string utf16le(const std::string& text, bool mark) {
  // U+FEFF with its low byte first. Neither byte is zero, so building the string from a character
  // pointer keeps both.
  std::string out = mark ? "\xff\xfe" : "";
  // Widening byte by byte gives correct UTF-16 for ASCII text only; a UTF-8 sequence would turn
  // into several wrong characters. The week is plain ASCII: its 59 bytes become 118, or 120 with
  // the mark.
  for (char c : text) {
    out += c;
    // The high byte follows the low one. To the scanner this zero is a blank inside an entry list,
    // but right after an "A" it makes an empty marker, so "A3" no longer gives an alternative.
    // After a line feed it is taken as the next line's key, which hides the closing line too.
    out += '\0';
  }
  return out;
}

// Must stay above the two tables, whose initialisers copy it. Entries rely on its shape: some
// append text after its closing line, and one cuts off the last two bytes, ".\n", to insert a
// subject. week_with() repeats its three subject lines, so change both together.
const std::string week = "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\n.\n";
// What table_text() gives for `week`: "M 1 2 A3 A4" becomes M:12/34, "P 5 A3 A6" becomes P:5/36
// and "H 1" becomes H:1/. Any change to the week's entries has to be made here as well.
constexpr const char* week_reading = "H:1/ M:12/34 P:5/36";

// Where a character written in hex is followed by a letter or digit that could be read as hex, the
// literal is split. Without the split before "bung", the b would be taken into the \x9c escape.
const CleanFile clean_files[] = {
    {"week", week},
    {"crlf", "M 1 2 A3 A4. Mathematics\r\nP 5 A3 A6. Physics\r\nH 1. History\r\n.\r\n"},
    {"byte_order_mark", "\xef\xbb\xbf" + week},
    {"no_blanks", "M12A3A4.Mathematics\nP5A3A6.Physics\nH1.History\n.\n"},
    {"commas", "M 1, 2, A3, A4. Mathematics\nP 5, A3, A6. Physics\nH 1. History\n.\n"},
    {"semicolons", "M 1; 2; A3; A4. Mathematics\nP 5; A3; A6. Physics\n.\n"},
    {"tabs", "M\t1\t2\tA3\tA4.\tMathematics\nP\t5\tA3\tA6.\tPhysics\n.\n"},
    {"no_names", "M 1 2 A3 A4.\nP 5 A3 A6.\nH 1.\n.\n"},
    {"lower_case_keys", "m 1 2 A3 A4. mathematics\np 5 A3 A6. physics\n.\n"},
    {"colon_after_the_key", "M: 1 2 A3 A4. Mathematics\nP: 5 A3 A6. Physics\n.\n"},
    {"parentheses", "M (1 2) (A3 A4). Mathematics\nP (5) (A3 A6). Physics\n.\n"},
    {"names_with_digits_and_utf8",
     "M 1 2 A3 A4. Mathematik (\xc3\x9c"
     "bung in Slot 3 oder 4)\nP 5 A3 A6. Physik, Raum 101 \xe2\x80\x93 Labor\n"
     "O 8. \xc3\x96konomie 2.0\n.\n"},
    {"same_name_on_two_lines", "M 1 2. Mathematics\nP 5 A3 A6. Physics\nM A3 A4. Mathematics\n.\n"},
    {"names_sharing_their_first_word",
     "M 1 2. Mathematics lectures\nM A3 A4. Mathematics tutorials\nP 5. Physics\n.\n"},
    {"only_one_line_named", "M 1 2. Maths lectures\nM A3 A4.\nP 5 A3 A6. Physics\n.\n"},
    {"name_after_an_ordinal", "F 3 A4. 2. Fremdsprache\nM 1 2. Mathematics\n.\n"},
    {"name_after_a_number", "F 3 A4. 2 Fremdsprachen\nM 1 2. Mathematics\n.\n"},
    {"single_alternative", "S A7. Sport\nM 1 2 A3 A4. Mathematics\n.\n"},
    {"name_before_the_full_stop", "M 1 2 A3 A4 Mathematics.\nP 5 A3 A6 Physics.\n.\n"},
    {"name_with_a_capital_a_before_the_full_stop",
     "M 1 2 A3 A4 Advanced Mathematics.\nA 5 A6 Art.\n.\n"},
    {"prose_after_the_closing_line",
     week + "Notes: bring a calculator on Mondays.\nRoom 101 is on the first floor.\n"},
    {"prose_with_slots_after_the_closing_line",
     week + "\nThe slots are 1 to 9; A3 means slot 3 as an alternative.\n"},
    {"closing_line_with_a_remark", "M 1 2 A3 A4. Mathematics\n. end of the list\n"},
    {"closing_line_without_line_end", "M 1 2 A3 A4. Mathematics\nP 5. Physics\n."},
    {"blank_lines_after_the_closing_line", week + "\n\n  \n"},
    {"alternatives_first", "M A3 A4 1 2. Mathematics\nP A3 A6 5. Physics\nH 1. History\n.\n"},
    {"remark_after_the_name", "M 1 2 A3 A4. Mathematics # main subject\nP 5. Physics\n.\n"},
    {"room_after_the_full_stop", "M 1 2. Mathematics, room A3\nP 5 A6. Physics, lab 12b\n.\n"},
    {"teacher_after_the_full_stop", "M 1 2 A3 A4. Mathematics (Dr. Smith)\nP 5. Physics\n.\n"},
    {"capital_names", "M 1 2 A3 A4. MATHEMATICS\nP 5 A3 A6. PHYSICS\n.\n"},
    {"every_key",
     "A 1. Art\nB 2. Biology\nC 3. Chemistry\nD 4. Drama\nE 5. English\nF 6. French\n"
     "G 7. Geography\nI 8. Informatics\nJ 9. Japanese\nK A1 A2. Korean\n.\n"},
    {"subject_over_several_lines", "M 1 2. Mathematics\nM A3.\nM A4.\nP 5. Physics\n.\n"},
    {"shared_fixed_slots", "M 1 2. Mathematics\nH 1. History\n.\n"},
    {"name_with_a_colon_and_slots",
     week.substr(0, week.size() - 2) + "C 7 A8 A9. Chemistry: lab 1 and 2\n.\n"},
};

// The line inserted as line 4 of the week: one subject more.
inline std::string week_with(const std::string& line) {
  return "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\n" + line + "\n.\n";
}

// Many slips still load, but with another meaning. In "P 5 A3 a6" the small a is ignored and 6
// counts as fixed, giving P:56/3 instead of P:5/36. With the full stop missing after M's entries,
// the list runs into the next line and M becomes 125/346 while P vanishes. The s suffix in the
// entry with a zero byte keeps the text after that byte; without it the line would end at "C 7 A".
const SlipFile slip_files[] = {
    // Lines joined or split.
    {"two_subject_lines_on_one_line", "M 1 2 A3 A4. P 5 A3 A6. Physics\nH 1. History\n.\n", 1,
     "line of its own", week, week_reading},
    {"line_split_between_a_and_its_digit",
     "M 1 2 A3 A\n4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\n.\n", 1, "A4", week,
     week_reading},
    // The same thing twice.
    {"fixed_slot_twice", week_with("C 7 7 A8. Chemistry"), 4, "once",
     week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"alternative_twice", week_with("C 7 A8 A8 A9. Chemistry"), 4, "once",
     week_with("C 7 A8 A9. Chemistry"), "C:7/89 H:1/ M:12/34 P:5/36"},
    {"line_copied_twice",
     "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nP 5 A3 A6. Physics\n"
     "H 1. History\n.\n",
     3, "remove", week, week_reading},
    {"two_keys_at_the_start", week_with("V W 8 A9. Violin"), 4, "key", week_with("V 8 A9. Violin"),
     "H:1/ M:12/34 P:5/36 V:8/9"},
    {"same_name_under_two_keys", week_with("N 7. Mathematics"), 4, "same key",
     week_with("M 7. Mathematics"), "H:1/ M:127/34 P:5/36"},
    // Look-alike characters.
    {"full_width_digit", week_with("C 7 A\xef\xbc\x98. Chemistry"), 4, "U+FF18",
     week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"full_width_a",
     week_with("C 7 \xef\xbc\xa1"
               "8. Chemistry"),
     4, "U+FF21", week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"en_dash_range",
     week_with("C 7 A8\xe2\x80\x93"
               "9. Chemistry"),
     4, "U+2013", week_with("C 7 A8 A9. Chemistry"), "C:7/89 H:1/ M:12/34 P:5/36"},
    {"no_break_space_after_a",
     week_with("C 7 A\xc2\xa0"
               "8. Chemistry"),
     4, "U+00A0", week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"nul_after_a",
     week_with("C 7 A\0"s
               "8. Chemistry"),
     4, "U+0000", week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"shifted_digit", week_with("C 7 *. Chemistry"), 4, "digit", week_with("C 7 8. Chemistry"),
     "C:78/ H:1/ M:12/34 P:5/36"},
    {"letter_l_for_a_one", week_with("C 7 l A8. Chemistry"), 4, "the digit meant",
     week_with("C 7 1 A8. Chemistry"), "C:17/8 H:1/ M:12/34 P:5/36"},
    // Alternatives written another way.
    {"lower_case_a_and_a_blank", week_with("C 7 a 8. Chemistry"), 4, "A8",
     week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"capital_a_and_a_blank", week_with("C 7 A 8. Chemistry"), 4, "A8",
     week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"range_of_fixed_slots", week_with("C 7-9. Chemistry"), 4, "7 8 9",
     week_with("C 7 8 9. Chemistry"), "C:789/ H:1/ M:12/34 P:5/36"},
    {"range_of_alternatives", week_with("C 7 A8-9. Chemistry"), 4, "A8 A9",
     week_with("C 7 A8 A9. Chemistry"), "C:7/89 H:1/ M:12/34 P:5/36"},
    {"one_a_for_a_group", week_with("C A7 8 9. Chemistry"), 4, "A7 A8 A9",
     week_with("C A7 A8 A9. Chemistry"), "C:/789 H:1/ M:12/34 P:5/36"},
    {"a_dropped_in_a_comma_list",
     "M 1, 2, A3, A4. Mathematics\nP 5, A3, A6. Physics\nC 7, A8, 9. Chemistry\n.\n", 3, "A8 A9",
     "M 1, 2, A3, A4. Mathematics\nP 5, A3, A6. Physics\nC 7, A8, A9. Chemistry\n.\n",
     "C:7/89 M:12/34 P:5/36"},
    {"or_between_alternatives", week_with("U A2 or 7. Urdu"), 4, "A2 A7",
     week_with("U A2 A7. Urdu"), "H:1/ M:12/34 P:5/36 U:/27"},
    {"slot_ten", week_with("C 7 A8 A10. Chemistry"), 4, "1 to 9", week_with("C 7 A8 A9. Chemistry"),
     "C:7/89 H:1/ M:12/34 P:5/36"},
    // Names and notes in the entry list.
    {"room_alternative_before_the_full_stop", week_with("C 7 A8 Room A9."), 4,
     "full stop before the name", week_with("C 7 A8. Room A9"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"room_number_before_the_full_stop", week_with("C 7 A8 Room 101."), 4,
     "full stop before the name", week_with("C 7 A8. Room 101"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"full_stop_inside_a_title", week_with("C 7 Mr. Smith A8 A9"), 4, "after the entries",
     week_with("C 7 A8 A9. Mr. Smith"), "C:7/89 H:1/ M:12/34 P:5/36"},
    {"name_before_the_key", "Mathematics M 1 2 A3 A4.\nP 5 A3 A6. Physics\nH 1. History\n.\n", 1,
     "must come first", week, week_reading},
    // A key lost after a line that starts with something else.
    {"dash_before_the_key", week_with("- C 7 A8. Chemistry"), 4, "must come first",
     week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"number_before_the_key", week_with("4. C 7 A8. Chemistry"), 4, "must come first",
     week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    {"star_before_the_key", week_with("* C 7 A8. Chemistry"), 4, "must come first",
     week_with("C 7 A8. Chemistry"), "C:7/8 H:1/ M:12/34 P:5/36"},
    // A subject swallowed by another's missing full stop.
    {"swallowed_subject", "M 1 2 A3 A4 Mathematics\nP 5 A3 A6. Physics\nH 1. History\n.\n", 1,
     "subject P", week, week_reading},
    // Slips that span the file.
    {"utf16_with_a_mark", utf16le(week, true), 1, "UTF-8", week, week_reading},
    {"utf16_without_a_mark", utf16le(week, false), 1, "UTF-8", week, week_reading},
    {"comment_line", "# sciences\nM 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\n.\n",
     1, "no comment lines", week, week_reading},
    {"title_line",
     "Key Slots Name\nM 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\n.\n", 1,
     "no comment lines", week, week_reading},
    {"notes_after_a_missing_closing_line",
     "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\nNotes: room 12 on Monday.\n"
     "Bring the book.\n",
     4, "lone full stop", week + "Notes: room 12 on Monday.\nBring the book.\n", week_reading},
    {"comma_as_the_closing_line",
     "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\n,\nRoom 12. Bring a book.\n", 4,
     "lone full stop", week + "Room 12. Bring a book.\n", week_reading},
    {"end_as_the_closing_line",
     "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\nEND\nLab on Friday 3.\n", 4,
     "lone full stop", week + "Lab on Friday 3.\n", week_reading},
    {"ideographic_full_stop_as_the_closing_line",
     "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\n\xe3\x80\x82\n", 4,
     "lone full stop", week, week_reading},
    {"closing_line_too_early", "M 1 2 A3 A4. Mathematics\n.\nP 5 A3 A6. Physics\nH 1. History\n", 2,
     "end", week, week_reading},
    {"no_closing_line", "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\n", 3,
     "lone full stop", week, week_reading},
    // Slips the checker knew before.
    {"empty_line", "M 1 2 A3 A4. Mathematics\n\nP 5 A3 A6. Physics\nH 1. History\n.\n", 2,
     "remove the empty line", week, week_reading},
    {"blank_before_the_key", "M 1 2 A3 A4. Mathematics\n P 5 A3 A6. Physics\nH 1. History\n.\n", 2,
     "start the line with its key", week, week_reading},
    {"lower_case_marker", "M 1 2 A3 A4. Mathematics\nP 5 A3 a6. Physics\nH 1. History\n.\n", 2,
     "capital A", week, week_reading},
    {"digits_side_by_side", week_with("C 78 A9. Chemistry"), 4, "7 8",
     week_with("C 7 8 A9. Chemistry"), "C:78/9 H:1/ M:12/34 P:5/36"},
    {"slot_zero", week_with("C 0 7 A8. Chemistry"), 4, "1 to 9", week_with("C 7 A8. Chemistry"),
     "C:7/8 H:1/ M:12/34 P:5/36"},
    {"second_full_stop", week_with("E 6.. A2 A4 A9. English"), 4, "one full stop",
     week_with("E 6 A2 A4 A9. English"), "E:6/249 H:1/ M:12/34 P:5/36"},
    {"entries_after_the_full_stop", week_with("E 6. A2 A4 A9 English"), 4, "one full stop",
     week_with("E 6 A2 A4 A9. English"), "E:6/249 H:1/ M:12/34 P:5/36"},
    {"another_subject_on_a_key", week_with("P 7. Psychology"), 4, "key of its own",
     week_with("Y 7. Psychology"), "H:1/ M:12/34 P:5/36 Y:7/"},
    {"control_character_in_a_name", week_with("C 7. Chem\x1b[2Jistry"), 4, "remove it",
     week_with("C 7. Chemistry"), "C:7/ H:1/ M:12/34 P:5/36"},
    {"key_that_is_no_ascii", week_with("\xc3\x96 7. \xc3\x96konomie"), 4, "ASCII",
     week_with("O 7. \xc3\x96konomie"), "H:1/ M:12/34 O:7/ P:5/36"},
    {"digit_after_a_name", week_with("C 7 Chemistry 8."), 4, "full stop before the name",
     week_with("C 7. Chemistry 8"), "C:7/ H:1/ M:12/34 P:5/36"},
    {"tab_before_the_key", "M 1 2 A3 A4. Mathematics\n\tP 5 A3 A6. Physics\nH 1. History\n.\n", 2,
     "start the line with its key", week, week_reading},
};
