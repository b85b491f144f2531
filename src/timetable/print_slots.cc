#include "timetable/print_slots.h"

void print_slots(int n) {
  if (n >= slot_count) {
    render_row(output.extend(row_size));
    return;
  }
  for (int j = 1; j <= n; ++j) {
    char* slot = output.extend(columns_per_slot);
    std::memcpy(slot, row_template + occupant_column(j) - 4, columns_per_slot - 1);
    slot[columns_per_slot - 1] = slots[j];
  }
  output.put('\n');
}
