// The free text of a line, after the full stop that ends its entry list: a
// subject's name or a remark. It is kept trimmed and cut, as a name is
// shown, and looked at for what slips leave in it.
#pragma once

#include <cstddef>
#include <string>

class FreeText {
 public:
  // Keeps the first `cap` bytes of the trimmed text.
  explicit FreeText(std::size_t cap) : cap_(cap) {}

  // Starts over for another line, keeping the room its text had.
  void clear();

  // Adds the next byte. Returns true when it is the line's first control
  // character that could steer a terminal.
  bool add(int byte);

  // The text without blanks at either end, its first `cap` bytes.
  const std::string& text() const { return text_; }
  // Whether more text followed those bytes.
  bool cut() const { return cut_; }
  // The first control character, as the report shows it.
  const std::string& control() const { return control_; }
  // Whether the text starts as entries would: with a full stop, or with a
  // slot standing as a word, as in "2. A3. Maths" or "A3 A4 Maths".
  bool starts_as_entries() const;

 private:
  void keep(int byte);
  void read_start(int byte);

  std::size_t cap_;
  std::string text_;
  std::string spaces_;  // blanks after the text, kept until text follows
  bool cut_ = false;
  std::string control_;
  int last_byte_ = 0;
  // How far its first word has been read, and that word.
  enum class Start { blanks, first_word, entries, no_entries } start_ = Start::blanks;
  std::string first_word_;
};
