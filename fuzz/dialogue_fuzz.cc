// Runs the whole program in-process on arbitrary input: the first two bytes
// give the length of the timetable file (little-endian), the bytes after it
// are standard input. Every turn's output is checked against what must
// always hold: the clash report and the fixed cells as an independent
// placement gives them, every row 45 characters and a line end showing the
// slot table, the count equal to the number of rows, and the slot table
// holding the fixed lectures again afterwards.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "dialogue/dialogue.h"
#include "timetable/load_timetable.h"
#include "timetable/print_slots.h"
#include "timetable/timetable.h"
#include "timetable/writer.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// Output of one turn, captured in memory.
std::string run_turn(std::FILE* in, std::int16_t& choice_count, LineEnd& line_end) {
  std::string text;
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
  check(rest.size() >= row_size && rest[row_size - 1] == '\n', "a row is 45 characters and a line end");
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

  std::FILE* in = fmemopen(input_text.data(), input_text.size(), "r");
  // Nine subjects over nine slots answer a line with 16.7 MB; turns after
  // this much output would only slow the fuzzer down.
  std::size_t total = 0;
  constexpr std::size_t enough = 4 << 20;
  std::int16_t choice_count = 0;
  LineEnd line_end = LineEnd::full_stop;
  do {
    const std::string turn = run_turn(in, choice_count, line_end);
    std::string_view rest = turn;
    total += turn.size();
    expect(rest, prompt, "every turn starts with the prompt");
    if (choice_count == 0) {
      check(rest == (line_end == LineEnd::end_of_input ? "\n" : ""),
            "only a line end at the end of input follows the last prompt");
      break;
    }
    expect(rest, "\n", "a line end after a non-empty line");
    if (choice_count > max_choices) {
      check(rest == "too many subject choices: at most 98 fit on one line\n", "too many choices");
      continue;
    }
    std::string report, fixed;
    place_independently(choice_count, report, fixed);
    check(std::string(slots + 1, slot_count) == fixed, "the slot table holds the fixed lectures");
    if (!report.empty()) {
      check(rest == report + " clashes\n", "the clash report");
      continue;
    }
    expect(rest, "Fixed lectures as follows:\n", "fixed timetable heading");
    check(take_row(rest) == fixed, "the fixed timetable row");
    expect(rest, "Fixed and alternative lectures as follows:\n", "timetables heading");
    int with_alternatives = 0;
    for (int i = 1; i <= choice_count; ++i)
      if (!subjects[static_cast<unsigned char>(choices[i])].alternative.is_empty()) ++with_alternatives;
    long rows = 0;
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
  } while (total < enough);
  std::fclose(in);
  return 0;
}
