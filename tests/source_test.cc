/*
 * Runs read_choices through a Source and checks where a terminal differs from a plain stream:
 * escape sequences, continuation prompts, remembered choices, failed reads and the words people
 * type to leave. The terminal tests set up a TerminalInput around a line reader, either the
 * keyboard's or the scripted TypedLines, and make a Source from it. Where prompts matter, ask
 * comes before each choice and the captured output is compared with the prompts expected.
 */
#include "dialogue/source.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/read_choices.h"
#include "test_support.h"

namespace {

// The keys read_choices stores from `text` read through `source`.
std::string keys_read(const Source& source) {
  // A failed read and an empty choice both come back as an empty string, so a test that has to
  // tell them apart calls read_choices itself.
  std::int16_t choice_count = 0;
  LineEnd line_end = LineEnd::read_error;
  read_choices(source, choice_count, line_end);
  return std::string(choices + 1, choices + 1 + choice_count);
}

using Sources = TablesTest;

// From a file or a pipe ESC is a blank and what follows it are keys, as
// stored inputs have always been read; at the keyboard an arrow is no key.
TEST_F(Sources, OnlyTheKeyboardDropsEscapeSequences) {
  // The stream skips only the ESC and takes [ and A as keys; the keyboard drops all three bytes.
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

// Must stand before the cases that use it, as objects in one file are initialised in order. Being
// a std::string, it can also be joined with +.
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
  // The keys are the same in every case; only the prompts shown may differ.
  EXPECT_EQ(keys_read(source), "MPH");
  EXPECT_EQ(out.text(), "\nQ " + c.shown);
  // The next line starts afresh, with its own prompt alone.
  source.ask(source.context, "\nQ ");
  EXPECT_EQ(keys_read(source), "A");
  EXPECT_EQ(out.text(), "\nQ " + c.shown + "\nQ ");
}

// In "mp\n\nh." two line ends come before the full stop, one after mp and one for the empty line,
// so the prompt is shown twice.
const ContinuationCase continuation_cases[] = {
    {"none_for_a_line_with_its_full_stop", "mph. rest\na.\n", true, ""},
    {"one_for_each_line_end_before_the_full_stop", "mp\n\nh.\na.\n", true, more + more},
    {"none_where_nobody_sees_the_output", "mp\n\nh.\na.\n", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, Continuation, ::testing::ValuesIn(continuation_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines handed out as a terminal gives them, then the end of the input or
// a failure; the choices remembered are kept.
struct TypedLines {
  std::vector<std::string> lines;
  std::size_t next = 0;
  int failure = 0;  // the errno after the last line, or 0 for the end
  std::vector<std::string> remembered;
};

// Hands out one line per call. The text points into the stored string, so lines must not change
// while a reader still uses it. The prompt parameter is ignored, so nothing is shown. After the
// last line each call gives the same end or failure again.
LineStatus read_typed(void* context, const char*, const char*& text, std::size_t& length,
                      int& error) {
  auto& typed = *static_cast<TypedLines*>(context);
  if (typed.next == typed.lines.size()) {
    error = typed.failure;
    return typed.failure != 0 ? LineStatus::failed : LineStatus::end_of_input;
  }
  const std::string& line = typed.lines[typed.next++];
  text = line.data();
  length = line.size();
  return LineStatus::line;
}

// emplace_back makes a std::string of its own, so the pointer need not stay valid after the call.
void remember_typed(void* context, const char* choice) {
  static_cast<TypedLines*>(context)->remembered.emplace_back(choice);
}

TEST_F(Sources, AWholeChoiceIsRememberedOnceItIsOver) {
  CapturedOutput out;
  TypedLines typed;
  // The first three lines make up one choice and are remembered as "mp h. rest": joined by single
  // blanks, with nothing for the empty line and with the text after the full stop kept.
  typed.lines = {"mp\n", "\n", "h. rest\n", "a.\n", ".\n"};
  TerminalInput terminal;
  terminal.reader = LineReader{&read_typed, &remember_typed, &typed};
  const Source source = terminal_source(terminal);
  source.ask(source.context, "\nQ ");
  EXPECT_EQ(keys_read(source), "MPH");
  // Reading the keys of a choice does not yet remember it; that has happened by the time the last
  // choice is read.
  EXPECT_TRUE(typed.remembered.empty());
  source.ask(source.context, "\nQ ");
  EXPECT_EQ(keys_read(source), "A");
  source.ask(source.context, "\nQ ");
  EXPECT_EQ(keys_read(source), "");
  // The lone full stop that ends the dialogue is never kept.
  EXPECT_EQ(typed.remembered, (std::vector<std::string>{"mp h. rest", "a."}));
}

TEST_F(Sources, AFailedReadComesBackWithItsReason) {
  TypedLines typed;
  typed.lines = {"mp\n"};
  // After the line "mp" the next read fails with this errno, before any full stop has come.
  typed.failure = EPERM;
  TerminalInput terminal;
  terminal.reader = LineReader{&read_typed, nullptr, &typed};
  const Source source = terminal_source(terminal);
  CapturedOutput out;
  // Both results start with values that the checks below reject, so leaving them untouched would
  // fail.
  std::int16_t choice_count = 5;
  LineEnd line_end = LineEnd::full_stop;
  read_choices(source, choice_count, line_end);
  EXPECT_EQ(line_end, LineEnd::read_error);
  // M and P had already been read, yet a failed line counts no choices.
  EXPECT_EQ(choice_count, 0);
  // The errno set by the reader comes back through the source, which lets a caller say why the
  // read failed.
  EXPECT_EQ(source.failure(source.context), EPERM);
}

struct LeavingCase {
  const char* name;
  std::string typed;
  bool leaving_words;  // whether the terminal takes them
  std::string keys;    // of the first choice
  bool told;           // whether how_to_end was shown
};

void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class LeavingWords : public TablesTest, public ::testing::WithParamInterface<LeavingCase> {};

// Each case reads only its first choice. Where how_to_end is shown, the word adds no keys and the
// choice comes from the line after it.
TEST_P(LeavingWords, AreToldHowToEndOnlyAloneOnALineThatOpensAChoice) {
  const LeavingCase& c = GetParam();
  CapturedOutput out;
  Input typed(c.typed);
  Keyboard keyboard;
  keyboard.stream = typed;
  TerminalInput terminal;
  terminal.reader = keyboard_reader(keyboard);
  // The continuation prompt is left at its default, which must be off: the case that types quit on
  // a second line expects no output beyond the first prompt.
  terminal.leaving_words = c.leaving_words;
  const Source source = terminal_source(terminal);
  source.ask(source.context, "\nQ ");
  EXPECT_EQ(keys_read(source), c.keys);
  // After how_to_end the prompt given to ask is shown once more, without a second call of ask.
  EXPECT_EQ(out.text(), c.told ? "\nQ " + std::string(how_to_end) + "\nQ " : "\nQ ");
}

// Case, blanks and a carriage return around the word do not matter, but the word must stand alone
// on the first line of a choice and that line must have its line end. In "mp\nquit\n.\n" the
// choice is already open, so the letters become keys and give MPQUIT.
const LeavingCase leaving_cases[] = {
    {"quit", "quit\nmp.\n", true, "MP", true},
    {"exit", "Exit\nmp.\n", true, "MP", true},
    {"bye", "BYE\nmp.\n", true, "MP", true},
    {"backslash_q", "\\Q\nmp.\n", true, "MP", true},
    {"colon_q", ":q\nmp.\n", true, "MP", true},
    {"blanks_around", " \t quit \r\nmp.\n", true, "MP", true},
    {"with_its_full_stop_it_is_keys", "quit.\n", true, "QUIT", false},
    {"another_word_is_keys", "quits.\n", true, "QUITS", false},
    {"two_words_are_keys", "quit quit.\n", true, "QUITQUIT", false},
    {"on_a_later_line_of_a_choice_it_is_keys", "mp\nquit\n.\n", true, "MPQUIT", false},
    {"where_the_terminal_does_not_take_them_it_is_keys", "quit\n.\n", false, "QUIT", false},
    {"at_the_end_of_the_input_without_a_line_end_it_is_keys", "quit", true, "QUIT", false},
};

// The case names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Lines, LeavingWords, ::testing::ValuesIn(leaving_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
