#include "dialogue/summary.h"

#include <cstring>

#include "io/display_width.h"
#include "io/escape.h"
#include "io/writer.h"
#include "timetable/keys.h"
#include "timetable/scan_timetable.h"
#include "timetable/timetable.h"

namespace {

// Bytes kept of a name: as many as cut_name can show. A character cut in
// two by this cap is never shown, since the escape of its first bytes does
// not fit after the bytes before them.
constexpr std::size_t kept_name_bytes = max_cut_name;

// Every member initialized, so that the table is filled in at build time
// and start-up through a pipe never touches it.
struct Name {
  char text[kept_name_bytes] = {};
  std::size_t size = 0;
  bool named = false;
};

Name names[0x80];

constexpr bool is_trimmed(int byte) { return byte == ' ' || byte == '\t' || byte == '\r'; }

// Takes the free text after each line's full stop for the line's key, until
// the key has a name.
class NameReader {
 public:
  void key(FilePosition, int byte) {
    finish_text();
    const int key = to_upper(byte);
    name_ = key < 0x80 && !names[key].named ? &names[key] : nullptr;
  }
  void entry(FilePosition, EntryKind, int, int) {}
  void full_stop(FilePosition) {
    if (name_ == nullptr) return;
    reading_ = true;
    name_->size = 0;
    trimmed_size_ = 0;
  }
  void free_text(FilePosition, int byte) {
    if (!reading_) return;
    if (name_->size == 0 && is_trimmed(byte)) return;
    if (name_->size == kept_name_bytes) return;
    name_->text[name_->size++] = static_cast<char>(byte);
    if (!is_trimmed(byte)) trimmed_size_ = name_->size;
  }
  void line_end(FilePosition) { finish_text(); }
  void closing_line(FilePosition) { finish_text(); }
  void end_of_file(FilePosition) { finish_text(); }

 private:
  void finish_text() {
    if (!reading_) return;
    reading_ = false;
    name_->size = trimmed_size_;
    name_->named = name_->size > 0;
    name_ = nullptr;
  }

  Name* name_ = nullptr;
  bool reading_ = false;
  std::size_t trimmed_size_ = 0;
};

// A subject as the summary shows it: its key, a blank and its name.
struct Entry {
  char text[max_quoted_key + 1 + max_cut_name];
  std::size_t size = 0;
  int columns = 0;
};

bool has_lecture(const Subject& subject) {
  for (int j = 1; j <= slot_count; ++j)
    if (subject.fixed.contains(j) || subject.alternative.contains(j)) return true;
  return false;
}

void make_entry(int key, Entry& entry) {
  char quoted[max_quoted_key];
  entry.size = quote_key(key, quoted);
  std::memcpy(entry.text, quoted, entry.size);
  entry.columns = static_cast<int>(entry.size);
  const Name& name = names[key];
  if (!name.named) return;
  char cut[max_cut_name];
  std::size_t size = 0;
  int columns = 0;
  cut_name({name.text, name.size}, max_name_columns, cut, size, columns);
  entry.text[entry.size++] = ' ';
  std::memcpy(entry.text + entry.size, cut, size);
  entry.size += size;
  entry.columns += 1 + columns;
}

// The width of each column of a layout in `rows` rows.
int column_width(const int* widths, int count, int rows, int column) {
  int width = 0;
  for (int i = column * rows; i < count && i < (column + 1) * rows; ++i)
    if (widths[i] > width) width = widths[i];
  return width;
}

constexpr int column_gap = 2;

}  // namespace

void read_subject_names(std::FILE* file) {
  forget_subject_names();
  NameReader reader;
  scan_timetable(file, reader);
}

void forget_subject_names() {
  for (Name& name : names) name = Name();
}

void cut_name(std::string_view name, int max_columns, char (&out)[max_cut_name], std::size_t& size,
              int& columns) {
  size = 0;
  columns = 0;
  while (!name.empty()) {
    char piece[max_escaped_piece];
    std::size_t piece_size = 0;
    const std::size_t taken = escape_character(name, piece, piece_size);
    // An escape shows as its own ASCII text; a character, as wide as it is.
    const int piece_columns = taken == piece_size
                                  ? code_point_columns(decode_utf8(piece, piece_size))
                                  : static_cast<int>(piece_size);
    if (columns + piece_columns > max_columns || size + piece_size > max_cut_name) return;
    std::memcpy(out + size, piece, piece_size);
    size += piece_size;
    columns += piece_columns;
    name.remove_prefix(taken);
  }
}

int layout_rows(const int* widths, int count, int window_columns) {
  for (int rows = 1; rows < count; ++rows) {
    const int columns = (count + rows - 1) / rows;
    int total = -column_gap;
    for (int c = 0; c < columns; ++c) total += column_width(widths, count, rows, c) + column_gap;
    if (total <= window_columns) return rows;
  }
  return count;
}

void write_summary(const char* file_name, int window_columns) {
  Entry entries['\x7f' - '!' + 1];
  int widths['\x7f' - '!' + 1];
  int count = 0;
  for (int key = '!'; key <= 0x7F; ++key) {
    if (!has_lecture(subjects[key])) continue;
    make_entry(key, entries[count]);
    widths[count] = entries[count].columns;
    ++count;
  }
  if (count == 0) {
    write_escaped_text(file_name);
    output.text(" holds no subjects.\n");
    return;
  }
  output.number(count);
  output.text(count == 1 ? " subject in " : " subjects in ");
  write_escaped_text(file_name);
  output.text(":\n");
  const int rows = layout_rows(widths, count, window_columns);
  for (int row = 0; row < rows; ++row) {
    for (int i = row; i < count; i += rows) {
      const Entry& entry = entries[i];
      output.text({entry.text, entry.size});
      if (i + rows >= count) break;  // the row's last entry has no padding
      const int width = column_width(widths, count, rows, i / rows);
      for (int pad = entry.columns; pad < width + column_gap; ++pad) output.put(' ');
    }
    output.put('\n');
  }
}

void write_escaped_text(std::string_view text) {
  while (!text.empty()) {
    char piece[max_escaped_piece];
    std::size_t size = 0;
    text.remove_prefix(escape_character(text, piece, size));
    output.text({piece, size});
  }
}
