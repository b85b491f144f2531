// Runs the whole program in-process on arbitrary input: the first two bytes
// give the length of the timetable file (little-endian), the bytes after it
// are standard input. Every turn's output is checked against what must
// always hold: the clash report and the fixed cells as an independent
// placement gives them, every row 45 characters and a line end showing the
// slot table, the count equal to the number of rows, and the slot table
// holding the fixed lectures again afterwards. Every turn is taken twice,
// plain and with --explain: the explained answer must be the plain one and
// then the explanation, whose counts and group are checked on their own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "dialogue/count_timetables.h"
#include "dialogue/crowded_group.h"
#include "dialogue/dialogue.h"
#include "dialogue/explain.h"
#include "io/writer.h"
#include "timetable/load_timetable.h"
#include "timetable/print_slots.h"
#include "timetable/timetable.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// Output of one turn, captured in memory.
std::string run_turn(std::FILE* in, std::int16_t& choice_count, LineEnd& line_end, bool explain) {
  std::string text;
  explain_answers = explain;
  output.bind(Sink{[](void* context, const char* data, std::size_t size) {
                     static_cast<std::string*>(context)->append(data, size);
                     return 0;
                   },
                   &text});
  take_turn(in, choice_count, line_end);
  output.flush();
  output.bind(Sink{});
  return text;
}

// Consumes `prefix` from the front of `rest`, or fails.
void expect(std::string_view& rest, std::string_view prefix, const char* what) {
  check(rest.substr(0, prefix.size()) == prefix, what);
  rest.remove_prefix(prefix.size());
}

// Consumes one row from the front of `rest`: 45 characters and a line end,
// "%3d %c" for each slot. Returns the nine occupants.
std::string_view take_row(std::string_view& rest) {
  static char cells[slot_count];
  check(rest.size() >= row_size && rest[row_size - 1] == '\n',
        "a row is 45 characters and a line end");
  for (int j = 1; j <= slot_count; ++j) {
    const char* slot = rest.data() + (j - 1) * 5;
    check(slot[0] == ' ' && slot[1] == ' ' && slot[2] == '0' + j && slot[3] == ' ', "slot number");
    cells[j - 1] = slot[4];
  }
  rest.remove_prefix(row_size);
  return std::string_view(cells, slot_count);
}

// What the fixed lecture check must do with the current choices: the clash
// report and the slot cells it leaves.
void place_independently(int choice_count, std::string& report, std::string& cells) {
  cells.assign(slot_count, blank);
  for (int i = 1; i <= choice_count; ++i)
    for (int j = 1; j <= slot_count; ++j) {
      if (!subjects[static_cast<unsigned char>(choices[i])].fixed.contains(j)) continue;
      if (cells[j - 1] == blank) {
        cells[j - 1] = choices[i];
      } else {
        report += choices[i];
        report += " * ";
        report += cells[j - 1];
      }
    }
}

// The timetables of `keys` by plain recursion over slot cells, or -1 when
// they are too many to count this way quickly.
long count_slowly(const std::string& keys) {
  std::string cells(slot_count + 1, blank);
  for (char key : keys)
    for (int j = 1; j <= slot_count; ++j) {
      if (!subjects[static_cast<unsigned char>(key)].fixed.contains(j)) continue;
      if (cells[j] != blank) return 0;
      cells[j] = key;
    }
  std::string levels;
  for (char key : keys)
    if (!subjects[static_cast<unsigned char>(key)].alternative.is_empty()) levels += key;
  if (levels.size() > 6) return -1;
  struct Walk {
    std::string& cells;
    const std::string& levels;
    long ways(std::size_t i) {
      if (i == levels.size()) return 1;
      long n = 0;
      for (int j = 1; j <= slot_count; ++j) {
        if (cells[j] != blank ||
            !subjects[static_cast<unsigned char>(levels[i])].alternative.contains(j))
          continue;
        cells[j] = levels[i];
        n += ways(i + 1);
        cells[j] = blank;
      }
      return n;
    }
  } walk{cells, levels};
  return walk.ways(0);
}

// Checks the explanation `rest` of the answer to the current line, which
// had `rows` timetables, or a clash when `fits` is false.
void check_explanation(std::string_view rest, int choice_count, bool fits, long rows) {
  check(rest.empty() || rest.back() == '\n', "every explanation line has its line end");
  const std::string line(choices + 1, static_cast<std::size_t>(choice_count));
  std::string keys, empty_keys;
  for (char key : line) {
    if (keys.find(key) == std::string::npos) keys += key;
    const Subject& subject = subjects[static_cast<unsigned char>(key)];
    if (subject.fixed.is_empty() && subject.alternative.is_empty() &&
        empty_keys.find(key) == std::string::npos)
      empty_keys += key;
  }
  auto take_line = [&rest]() {
    const std::size_t end = rest.find('\n');
    const std::string_view text = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return text;
  };
  if (!empty_keys.empty()) {
    const std::string_view text = take_line();
    check(text.size() > 4 && text.substr(text.size() - 4) == "ile.", "the keys without lectures");
    for (char key : empty_keys)
      check(text.find(key) != std::string_view::npos, "every key without lectures is named");
  }
  if (fits) {
    check(count_timetables(line.data(), choice_count) == rows, "the count is the enumeration's");
    CrowdedGroup group;
    const bool found = find_crowded_group(line.data(), choice_count, group);
    check(found == (rows == 0), "a crowded group exactly when nothing fits");
    if (found) {
      check(take_line().substr(0, 14) == "No timetable: ", "why nothing fits");
      int free_slots = 0;
      for (int j = 1; j <= slot_count; ++j) free_slots += (group.slots >> j & 1u) != 0 ? 1 : 0;
      check(free_slots == group.size - 1, "one slot fewer than choices");
      for (int i = 0; i < group.size; ++i) {
        const char key = line[static_cast<std::size_t>(group.positions[i])];
        const Subject& subject = subjects[static_cast<unsigned char>(key)];
        check(!subject.alternative.is_empty(), "a member has alternatives");
        for (int j = 1; j <= slot_count; ++j)
          check(
              !subject.alternative.contains(j) || slots[j] != blank || (group.slots >> j & 1u) != 0,
              "a member's free alternatives lie in the group's slots");
      }
    }
  }
  if ((!fits || rows == 0) && keys.size() >= 2) {
    check(take_line() == "Leaving out one subject:", "the leaving-out heading");
    for (char key : keys) {
      std::string others;
      for (char c : line)
        if (c != key) others += c;
      const long slow = count_slowly(others);
      const std::string count = std::to_string(slow);
      const std::string_view text = take_line();
      check(text.substr(0, 5) == std::string("  ") + key + ": ", "a leaving-out line");
      if (slow >= 0) check(text.substr(5) == count + " possible timetables", "a leaving-out count");
    }
  }
  check(rest.empty(), "nothing else");
}

// How a turn was answered.
enum class Answer { over, refused, clash, timetables };

// Checks the plain answer of one turn to the current line. Returns how it
// was answered and, for timetables, their number in `rows`.
Answer check_answer(std::string_view rest, std::int16_t choice_count, LineEnd line_end,
                    long& rows) {
  expect(rest, prompt, "every turn starts with the prompt");
  if (choice_count == 0) {
    check(rest == (line_end == LineEnd::end_of_input ? "\n" : ""),
          "only a line end at the end of input follows the last prompt");
    return Answer::over;
  }
  expect(rest, "\n", "a line end after a non-empty line");
  if (choice_count > max_choices) {
    check(rest == "too many subject choices: at most 98 fit on one line\n", "too many choices");
    return Answer::refused;
  }
  std::string report, fixed;
  place_independently(choice_count, report, fixed);
  check(std::string(slots + 1, slot_count) == fixed, "the slot table holds the fixed lectures");
  if (!report.empty()) {
    check(rest == report + " clashes\n", "the clash report");
    return Answer::clash;
  }
  expect(rest, "Fixed lectures as follows:\n", "fixed timetable heading");
  check(take_row(rest) == fixed, "the fixed timetable row");
  expect(rest, "Fixed and alternative lectures as follows:\n", "timetables heading");
  int with_alternatives = 0;
  for (int i = 1; i <= choice_count; ++i)
    if (!subjects[static_cast<unsigned char>(choices[i])].alternative.is_empty())
      ++with_alternatives;
  rows = 0;
  while (rest.size() >= row_size && rest.substr(0, 2) == "  ") {
    const std::string_view cells = take_row(rest);
    int placed = 0;
    for (int j = 0; j < slot_count; ++j) {
      if (cells[j] == fixed[j]) continue;
      check(fixed[j] == blank, "a timetable keeps the fixed lectures");
      check(subjects[static_cast<unsigned char>(cells[j])].alternative.contains(j + 1),
            "a timetable uses only alternative slots");
      ++placed;
    }
    check(placed == with_alternatives, "one alternative for each choice that has them");
    ++rows;
  }
  check(rest == std::to_string(rows) + " possible timetables", "the count is the number of rows");
  return Answer::timetables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t file_size = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
  std::string file_text(reinterpret_cast<const char*>(data) + 2, file_size);
  std::string input_text(reinterpret_cast<const char*>(data) + 2 + file_size, size - 2 - file_size);

  for (Subject& subject : subjects) subject = Subject{};
  std::FILE* file = fmemopen(file_text.data(), file_text.size(), "r");
  load_timetable(file);
  std::fclose(file);

  // The same input twice, read in step: once answered plainly, once with
  // the explanation.
  std::FILE* in = fmemopen(input_text.data(), input_text.size(), "r");
  std::FILE* explained_in = fmemopen(input_text.data(), input_text.size(), "r");
  // Nine subjects over nine slots answer a line with 16.7 MB; turns after
  // this much output would only slow the fuzzer down.
  std::size_t total = 0;
  constexpr std::size_t enough = 4 << 20;
  std::int16_t choice_count = 0;
  LineEnd line_end = LineEnd::full_stop;
  for (Answer answer = Answer::refused; answer != Answer::over && total < enough;) {
    const std::string turn = run_turn(in, choice_count, line_end, false);
    std::int16_t explained_count = 0;
    LineEnd explained_end = LineEnd::full_stop;
    const std::string explained = run_turn(explained_in, explained_count, explained_end, true);
    total += turn.size() + explained.size();
    check(explained_count == choice_count && explained_end == line_end, "the same line read twice");
    check(explained.compare(0, turn.size(), turn) == 0, "the explanation follows the plain answer");
    std::string_view explanation = std::string_view(explained).substr(turn.size());

    long rows = 0;
    answer = check_answer(turn, choice_count, line_end, rows);
    if (answer == Answer::over || answer == Answer::refused) {
      check(explanation.empty(), "nothing explains the end or the refusal");
    } else if (answer == Answer::clash) {
      check_explanation(explanation, choice_count, false, 0);
    } else {
      expect(explanation, "\n", "the count's line ends before the explanation");
      check_explanation(explanation, choice_count, true, rows);
    }
  }
  std::fclose(explained_in);
  std::fclose(in);
  return 0;
}
