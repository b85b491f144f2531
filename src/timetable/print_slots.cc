#include "timetable/print_slots.h"

#include <algorithm>
#include <cstring>

#include "timetable/timetable.h"
#include "timetable/writer.h"

namespace {

// Each slot takes five columns: its number right-aligned in three, a blank,
// and the occupant. A row is the template with the occupants filled in.
constexpr int columns_per_slot = 5;
constexpr char row_template[] = "  1    2    3    4    5    6    7    8    9  ";
static_assert(sizeof row_template - 1 == slot_count * columns_per_slot);

}  // namespace

void print_slots(int n) {
  n = std::clamp(n, 0, slot_count);
  const auto width = static_cast<std::size_t>(n * columns_per_slot);
  char* row = output.extend(width + 1);
  std::memcpy(row, row_template, width);
  for (int j = 1; j <= n; ++j) row[j * columns_per_slot - 1] = slots[j];
  row[width] = '\n';
}
