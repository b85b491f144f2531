/*
 * Checks how terminal escape sequences are dropped from typed text and how they are turned into
 * keys. One table drives next_outside_escape_sequences until it runs dry and compares the bytes
 * left over; a second hands read_key_sequence the bytes after an ESC and compares the key. A last
 * test looks at sequences interrupted by a line end or by the end of the input. All of them read
 * through next_byte, with a Bytes as the context that keeps the position from one call to the
 * next.
 */
#include "io/key_sequences.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A string handed out a byte at a time, then EOF.
struct Bytes {
  std::string text;
  std::size_t position = 0;
};

// The byte goes through unsigned char, so 0xFF arrives as 255 and cannot be taken for EOF. At the
// end the position stays put, so a further call gives EOF again. The context must point to a
// Bytes, as the cast checks nothing.
int next_byte(void* context) {
  auto& bytes = *static_cast<Bytes*>(context);
  if (bytes.position == bytes.text.size()) return EOF;
  return static_cast<unsigned char>(bytes.text[bytes.position++]);
}

// What is left of `text` once its escape sequences are dropped.
std::string outside_escape_sequences(const std::string& text) {
  Bytes bytes{text};
  std::string left;
  // Stops at the first negative value; a NUL byte is 0 and would be kept.
  for (int c; (c = next_outside_escape_sequences(&next_byte, &bytes)) >= 0;)
    left += static_cast<char>(c);
  return left;
}

struct EscapeCase {
  const char* name;
  std::string typed;
  std::string left;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of raw control
// bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class EscapeSequences : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeSequences, AreDroppedWhole) {
  EXPECT_EQ(outside_escape_sequences(GetParam().typed), GetParam().left);
}

// In "\x1b[12\x1b[Am" the second ESC drops the unfinished sequence and opens another, which the A
// ends, so only m is left. A line end cuts a sequence short too, but is itself kept: "m\x1b[1\nh"
// leaves "m\nh". The case with a NUL gives its length, 6, because a string built from a plain
// literal would end at the NUL.
const EscapeCase escape_cases[] = {
    {"up_between_keys", "m\x1b[Ah.", "mh."},
    {"every_arrow", "\x1b[A\x1b[B\x1b[C\x1b[Dp", "p"},
    {"arrow_in_application_mode", "\x1bOA\x1bODm", "m"},
    {"home_end_and_delete", "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[3~m", "m"},
    {"arrow_with_ctrl", "\x1b[1;5Cm", "m"},
    {"function_keys", "\x1bOP\x1b[15~\x1b[24;2~m", "m"},
    {"linux_console_function_key", "\x1b[[Am", "m"},
    {"lowest_final_byte", "\x1b[2@m", "m"},
    {"private_parameter_before_the_final_byte", "\x1b[?25hm", "m"},
    {"delete_inside_a_sequence", "\x1b[1\x7f~m", "m"},
    {"nul_inside_a_sequence", std::string("\x1b[1\0~m", 6), "m"},
    {"key_with_alt", "\x1bxm", "m"},
    {"escape_twice", "\x1b\x1b[Am", "m"},
    {"escape_cuts_a_sequence_short", "\x1b[12\x1b[Am", "m"},
    {"line_end_cuts_a_sequence_short", "m\x1b[1\nh", "m\nh"},
    {"carriage_return_cuts_a_sequence_short", "m\x1b[1\rh", "m\rh"},
    {"line_end_after_escape", "m\x1b\nh", "m\nh"},
    {"end_of_input_in_a_sequence", "m\x1b[1;", "m"},
    {"end_of_input_after_escape", "m\x1b", "m"},
    {"brackets_without_escape_stay", "[A]O.", "[A]O."},
    {"other_control_bytes_stay", "\t\r\x7f\x01", "\t\r\x7f\x01"},
};

// The case name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Typed, EscapeSequences, ::testing::ValuesIn(escape_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The key that `typed`, after its ESC, stands for.
Key key_of(const std::string& typed) {
  Bytes bytes{typed};
  return read_key_sequence(&next_byte, &bytes).key;
}

struct KeyCase {
  const char* name;
  std::string typed;  // after the ESC
  Key key;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeySequences : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeySequences, NameTheirKey) { EXPECT_EQ(key_of(GetParam().typed), GetParam().key); }

// With a letter at the end, the letter names the key: "[1;5C" is right whatever its parameters.
// With a ~ the first parameter decides, taken as a whole number: "[3;5~" is delete, while "[2;3~"
// and "[10~" are no key here. The run of nines is more than an int can hold. "[\x7f" and "C" are
// separate literals because a hex escape takes in every hex digit that follows it, and C is one.
const KeyCase key_cases[] = {
    {"up", "[A", Key::up},
    {"down", "[B", Key::down},
    {"right", "[C", Key::right},
    {"left", "[D", Key::left},
    {"home", "[H", Key::home},
    {"end", "[F", Key::end},
    {"arrows_in_application_mode", "OA", Key::up},
    {"home_in_application_mode", "OH", Key::home},
    {"ctrl_right", "[1;5C", Key::right},
    {"home_as_the_linux_console_sends_it", "[1~", Key::home},
    {"home_as_rxvt_sends_it", "[7~", Key::home},
    {"end_as_the_linux_console_sends_it", "[4~", Key::end},
    {"end_as_rxvt_sends_it", "[8~", Key::end},
    {"delete", "[3~", Key::delete_under_cursor},
    {"ctrl_delete", "[3;5~", Key::delete_under_cursor},
    {"only_the_first_parameter_names_the_key", "[2;3~", Key::none},
    {"key_ten_is_no_home", "[10~", Key::none},
    {"f8_is_no_home", "[19~", Key::none},
    {"a_slash_is_no_digit", "[1/~", Key::home},
    {"a_colon_is_no_digit", "[1:~", Key::home},
    {"long_parameters_stay_bounded", "[99999999999999999999~", Key::none},
    {"insert", "[2~", Key::none},
    {"function_key", "[15~", Key::none},
    {"linux_console_f1", "[[A", Key::none},
    {"question_mark_is_within_the_sequence", "[?A", Key::up},
    {"del_is_within_the_sequence",
     "[\x7f"
     "C",
     Key::right},
    {"nul_after_escape", std::string(1, '\0'), Key::none},
    {"alt_and_a_letter", "A", Key::none},
    {"escape_inside_starts_the_next", "[1\x1b[D", Key::left},
    {"escape_twice", "\x1b[B", Key::down},
};

INSTANTIATE_TEST_SUITE_P(Typed, KeySequences, ::testing::ValuesIn(key_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line end or the end of the input cuts a sequence short, and the
// caller gets it.
TEST(KeySequencesCutShort, HandOnWhatCutThem) {
  // In each of these the byte that cuts the sequence short stands last, which is why typed.back()
  // is the expected cut_by.
  for (const std::string typed : {"\r", "\n", "[\r", "[1;\n", "O\r"}) {
    Bytes bytes{typed};
    const KeySequence sequence = read_key_sequence(&next_byte, &bytes);
    EXPECT_TRUE(sequence.cut_short) << typed;
    EXPECT_EQ(sequence.cut_by, typed.back()) << typed;
    EXPECT_EQ(sequence.key, Key::none) << typed;
  }
  // Here the input itself runs out. One string is empty and has no back(), so EOF is named
  // outright.
  for (const std::string typed : {"", "[", "[1;"}) {
    Bytes bytes{typed};
    const KeySequence sequence = read_key_sequence(&next_byte, &bytes);
    EXPECT_TRUE(sequence.cut_short) << typed;
    EXPECT_EQ(sequence.cut_by, EOF) << typed;
  }
}

}  // namespace
