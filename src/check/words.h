// The words of an entry list: runs of entry bytes with nothing between
// them, such as a name or a room written before the full stop. A word shows
// slips that single bytes do not: digits inside it, digits side by side, an
// alternative joined to more digits by punctuation.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "timetable/scan_timetable.h"

constexpr bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

class Word {
 public:
  // Words are quoted up to this many bytes, then cut with "...".
  static constexpr std::size_t shown_bytes = 40;

  // What is wrong with the word as a whole, if anything.
  enum class Slip {
    none,
    letters_and_digits,  // Room101: every digit in it is a fixed lecture
    adjacent_digits,     // 12: two fixed lectures, not slot 12
    joined_alternative,  // A3-4, A4,8,9, A34: only the first digit is an alternative
  };

  // Starts over with no byte, keeping the room its text had.
  void clear() {
    std::string text = std::move(text_);
    text.clear();
    *this = Word();
    text_ = std::move(text);
  }
  bool empty() const { return size_ == 0; }

  // Adds a byte the scanner read as `kind`; the byte an A takes right after
  // it comes with the A's kind. Returns the slot of a lower-case a that
  // this byte makes a fixed lecture, as in a3 (the a starting the word or
  // following no letter), or 0.
  char add(int byte, EntryKind kind);

  Slip slip() const;
  // Whether it holds a slot 0, fixed or alternative.
  bool has_slot_zero() const { return zero_; }
  // A word of letters, no slot in it: a name or a remark.
  bool is_name() const { return name_letters_ >= 2 && lower_case_ && !digits_ && !alternatives_; }
  // Fixed lectures and nothing else but punctuation: 2, or 3 in "Room 3.14".
  bool is_fixed_only() const { return digits_ && letters_ == 0 && !alternatives_ && !a_slot_; }

  // Its first bytes, up to shown_bytes + 1, as written.
  const std::string& text() const { return text_; }

  // The word as a warning quotes it: escaped, and cut when long.
  std::string shown() const;

 private:
  std::string text_;  // its first bytes, up to shown_bytes + 1
  std::size_t size_ = 0;
  int last_byte_ = 0;
  EntryKind last_kind_ = EntryKind::ignored;
  bool a_starts_slot_ = false;  // the last byte is a lower-case a after no letter
  int letters_ = 0;             // letters read as ignored, the a of a3 aside
  int name_letters_ = 0;        // letters of any kind, an A's included
  bool lower_case_ = false;     // a lower-case letter among them
  bool a_slot_ = false;         // a lower-case a made a fixed lecture
  bool digits_ = false;         // fixed lectures
  bool adjacent_digits_ = false;
  bool alternatives_ = false;
  bool after_alternative_ = false;  // an alternative's digit, then only punctuation
  bool joined_ = false;
  bool zero_ = false;
};
