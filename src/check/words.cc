/*
 * Builds up a word's flags byte by byte, from the new byte, its kind and what earlier bytes left
 * behind. slip() only reads the flags, so it can be asked at any point.
 */
#include "check/words.h"

#include "io/escape.h"

char Word::add(int byte, EntryKind kind) {
  // Lets in one byte more than shown_bytes, by which shown() can tell that the word was longer.
  if (text_.size() <= shown_bytes) text_ += static_cast<char>(byte);
  const bool first = size_++ == 0;
  const bool after_letter = !first && is_letter(last_byte_);
  const bool digit = is_digit(byte);
  char slot = 0;

  if (digit && kind == EntryKind::fixed) {
    digits_ = true;
    if (!first && last_kind_ == EntryKind::fixed) adjacent_digits_ = true;
    if (a_starts_slot_) {  // the a was no letter but a slot meant
      slot = static_cast<char>(byte);
      --letters_;
      a_slot_ = true;
    }
    if (after_alternative_) joined_ = true;
  } else if (digit) {  // the slot of an alternative
    alternatives_ = true;
    after_alternative_ = true;
  } else if (is_letter(byte)) {
    ++name_letters_;
    if (byte >= 'a') lower_case_ = true;
    if (kind == EntryKind::ignored) ++letters_;
    after_alternative_ = false;
  }
  if (digit && byte == '0') zero_ = true;
  a_starts_slot_ = byte == 'a' && kind == EntryKind::ignored && !after_letter;
  last_byte_ = byte;
  last_kind_ = kind;
  return slot;
}

Word::Slip Word::slip() const {
  // Checked first, so a word with ignored letters and 12 gives letters_and_digits, not
  // adjacent_digits.
  if (digits_ && letters_ > 0) return Slip::letters_and_digits;
  if (adjacent_digits_) return Slip::adjacent_digits;
  if (joined_) return Slip::joined_alternative;
  return Slip::none;
}

std::string Word::shown() const {
  if (text_.size() <= shown_bytes) return escaped(text_);
  return escaped(utf8_prefix(text_, shown_bytes)) + "...";
}
