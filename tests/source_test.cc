#include "dialogue/source.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogue/dialogue.h"
#include "dialogue/read_choices.h"
#include "io/key_sequences.h"
#include "test_support.h"

namespace {

// A string handed out a byte at a time, then EOF.
struct Bytes {
  std::string text;
  std::size_t position = 0;
};

int next_byte(void* context) {
  auto& bytes = *static_cast<Bytes*>(context);
  if (bytes.position == bytes.text.size()) return EOF;
  return static_cast<unsigned char>(bytes.text[bytes.position++]);
}

// What is left of `text` once its escape sequences are dropped.
std::string outside_escape_sequences(const std::string& text) {
  Bytes bytes{text};
  std::string left;
  for (int c; (c = next_outside_escape_sequences(&next_byte, &bytes)) >= 0;)
    left += static_cast<char>(c);
  return left;
}

struct EscapeCase {
  const char* name;
  std::string typed;
  std::string left;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class EscapeSequences : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeSequences, AreDroppedWhole) {
  EXPECT_EQ(outside_escape_sequences(GetParam().typed), GetParam().left);
}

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
    {"line_end_after_escape", "m\x1b\nh", "m\nh"},
    {"end_of_input_in_a_sequence", "m\x1b[1;", "m"},
    {"end_of_input_after_escape", "m\x1b", "m"},
    {"brackets_without_escape_stay", "[A]O.", "[A]O."},
    {"other_control_bytes_stay", "\t\r\x7f\x01", "\t\r\x7f\x01"},
};

INSTANTIATE_TEST_SUITE_P(Typed, EscapeSequences, ::testing::ValuesIn(escape_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys read_choices stores from `text` read through `source`.
std::string keys_read(const Source& source) {
  std::int16_t choice_count = 0;
  LineEnd line_end = LineEnd::read_error;
  read_choices(source, choice_count, line_end);
  return std::string(choices + 1, choices + 1 + choice_count);
}

using Sources = TablesTest;

// From a file or a pipe ESC is a blank and what follows it are keys, as
// stored inputs have always been read; at the keyboard an arrow is no key.
TEST_F(Sources, OnlyTheKeyboardDropsEscapeSequences) {
  const std::string line = "m\x1b[Ah.\n";
  Input file(line);
  EXPECT_EQ(keys_read(stream_source(file)), "M[AH");
  Input typed(line);
  Keyboard keyboard;
  keyboard.stream = typed;
  TerminalInput terminal;
  terminal.reader = keyboard_reader(keyboard);
  EXPECT_EQ(keys_read(terminal_source(terminal)), "MH");
}

struct ContinuationCase {
  const char* name;
  std::string typed;
  bool continuation_prompt;  // whether the keyboard shows it
  std::string shown;         // the output after the prompt
};

void PrintTo(const ContinuationCase& c, std::ostream* os) { *os << c.name; }

class Continuation : public TablesTest, public ::testing::WithParamInterface<ContinuationCase> {};

const std::string more = continuation_prompt;

TEST_P(Continuation, IsShownForEachLineBeforeTheFullStop) {
  const ContinuationCase& c = GetParam();
  CapturedOutput out;
  Input typed(c.typed);
  Keyboard keyboard;
  keyboard.stream = typed;
  TerminalInput terminal;
  terminal.reader = keyboard_reader(keyboard);
  terminal.continuation_prompt = c.continuation_prompt;
  const Source source = terminal_source(terminal);
  source.ask(source.context, "\nQ ");
  EXPECT_EQ(keys_read(source), "MPH");
  EXPECT_EQ(out.text(), "\nQ " + c.shown);
  // The next line starts afresh, with its own prompt alone.
  source.ask(source.context, "\nQ ");
  EXPECT_EQ(keys_read(source), "A");
  EXPECT_EQ(out.text(), "\nQ " + c.shown + "\nQ ");
}

const ContinuationCase continuation_cases[] = {
    {"none_for_a_line_with_its_full_stop", "mph. rest\na.\n", true, ""},
    {"one_for_each_line_end_before_the_full_stop", "mp\n\nh.\na.\n", true, more + more},
    {"none_where_nobody_sees_the_output", "mp\n\nh.\na.\n", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, Continuation, ::testing::ValuesIn(continuation_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
