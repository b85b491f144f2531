#include "timetable/load_timetable.h"

#include "timetable/keys.h"
#include "timetable/scan_timetable.h"
#include "timetable/timetable.h"

namespace {

// Stores what the scanner reads in the subject table.
class Loader {
 public:
  void key(FilePosition, int byte) {
    const int key = to_upper(byte);
    // A key of 0x80 or above can never be chosen: its entries are read as
    // usual but go nowhere, and nothing is stored outside the table.
    subject_ = key < 0x80 ? &subjects[key] : &dropped_;
  }
  void entry(FilePosition, EntryKind kind, int byte, int next) {
    if (kind == EntryKind::fixed) subject_->fixed.add(byte - '0');
    if (kind == EntryKind::alternative) subject_->alternative.add(next - '0');
  }
  void full_stop(FilePosition) {}
  void free_text(FilePosition, int) {}
  void line_end(FilePosition) {}
  void closing_line(FilePosition) {}
  void end_of_file(FilePosition) {}

 private:
  Subject* subject_ = &dropped_;
  Subject dropped_;
};

}  // namespace

void load_timetable(std::FILE* file) {
  Loader loader;
  scan_timetable(file, loader);
}
