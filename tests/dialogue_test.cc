// One turn of the dialogue when nobody can see its answers.
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "test_support.h"

namespace {

int fail_as_full(void*, const char*, std::size_t) { return ENOSPC; }

// Once the prompt cannot be written the dialogue is over: the turn reads
// nothing and says so, whatever the caller's variables held before.
TEST(TakeTurn, StopsWithoutReadingWhenThePromptCannotBeWritten) {
  reset_tables();
  Input in("MP.\n");
  output.bind(Sink{&fail_as_full, nullptr});
  std::int16_t choice_count = 7;
  LineEnd line_end = LineEnd::read_error;
  take_turn(in, choice_count, line_end, AnswerOptions{});
  output.bind(Sink{});
  EXPECT_EQ(choice_count, 0);
  EXPECT_EQ(line_end, LineEnd::full_stop);
  EXPECT_EQ(std::ftell(in), 0L) << "the line is left unread";
}

}  // namespace
