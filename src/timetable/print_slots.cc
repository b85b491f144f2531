#include "timetable/print_slots.h"

#include <algorithm>
#include <cstring>

#include "io/writer.h"

void render_row(char* row) {
  std::memcpy(row, row_template, row_size);
  for (int j = 1; j <= slot_count; ++j) row[occupant_column(j)] = slots[j];
}

void print_slots(int n) {
  n = std::clamp(n, 0, slot_count);
  char row[row_size];
  render_row(row);
  // A shorter row is the front of the full one, with its own line end.
  const auto width = static_cast<std::size_t>(n) * columns_per_slot;
  char* out = output.extend(width + 1);
  std::memcpy(out, row, width);
  out[width] = '\n';
}
