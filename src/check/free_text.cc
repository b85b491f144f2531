#include "check/free_text.h"

#include "check/key_text.h"
#include "io/escape.h"
#include "timetable/keys.h"

namespace {

// The bytes that trimming takes off a name.
constexpr bool is_space(int c) { return c == ' ' || c == '\t' || c == '\r'; }

// A slot as an entry list writes it: a digit, or A and a digit.
bool is_entry_word(const std::string& word) {
  return (word.size() == 1 && is_digit(word[0])) ||
         (word.size() == 2 && word[0] == 'A' && is_digit(word[1]));
}

}  // namespace

void FreeText::clear() {
  text_.clear();
  spaces_.clear();
  cut_ = false;
  control_.clear();
  last_byte_ = 0;
  start_ = Start::blanks;
  first_word_.clear();
}

bool FreeText::add(int byte) {
  keep(byte);
  read_start(byte);
  const bool control =
      control_.empty() && (is_control_byte(byte) || is_c1_control(last_byte_, byte));
  if (control) {
    control_ = key_text(byte);
    if (byte >= 0x80 && last_byte_ == 0xC2) control_ = "\\xc2" + control_;
  }
  last_byte_ = byte;
  return control;
}

void FreeText::keep(int byte) {
  if (cut_) return;
  if (is_space(byte)) {
    // Blanks count only once text follows them.
    if (text_.empty()) return;
    if (text_.size() + spaces_.size() < cap_) spaces_ += static_cast<char>(byte);
    return;
  }
  if (!spaces_.empty()) {
    text_ += spaces_;
    spaces_.clear();
  }
  // Blanks up to the cap, then text: the text is cut there.
  if (text_.size() == cap_) {
    cut_ = true;
    return;
  }
  text_ += static_cast<char>(byte);
}

void FreeText::read_start(int byte) {
  switch (start_) {
    case Start::blanks:
      if (byte == ' ' || byte == '\t') return;
      first_word_ = std::string(1, static_cast<char>(byte));
      if (byte == '.') {
        start_ = Start::entries;
      } else {
        start_ = is_digit(byte) || byte == 'A' ? Start::first_word : Start::no_entries;
      }
      return;
    case Start::first_word:
      if (byte == ' ' || byte == '\t' || byte == ',' || byte == '.') {
        start_ = is_entry_word(first_word_) ? Start::entries : Start::no_entries;
      } else if (first_word_.size() < 2) {
        first_word_ += static_cast<char>(byte);
      } else {
        start_ = Start::no_entries;
      }
      return;
    case Start::entries:
    case Start::no_entries: return;
  }
}

bool FreeText::starts_as_entries() const {
  return start_ == Start::entries || (start_ == Start::first_word && is_entry_word(first_word_));
}
