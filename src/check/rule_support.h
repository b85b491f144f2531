// Small helpers the rules share for the words of their warnings.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "check/key_text.h"
#include "check/rule.h"
#include "check/words.h"
#include "io/escape.h"

// A key between quotes, a blank as ' '.
inline std::string quoted(int byte) {
  const std::string text = key_text(byte);
  return text == "' '" ? text : "'" + text + "'";
}

inline std::string subject_text(int key) { return "subject " + key_text(key); }

// Text as a warning quotes it: escaped, cut at Word::shown_bytes with "...".
inline std::string shown(std::string_view text, bool cut) {
  if (!cut && text.size() <= Word::shown_bytes) return "'" + escaped(text) + "'";
  return "'" + escaped(utf8_prefix(text, Word::shown_bytes)) + "...'";
}

constexpr bool is_space_byte(int c) { return c == ' ' || c == '\t' || c == '\r'; }

// `text` without blanks at either end.
inline std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space_byte(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && is_space_byte(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// The words of `text`, split at blanks; at most `most` of them.
template <std::size_t most>
struct Words {
  std::string_view word[most];
  std::size_t count = 0;
  explicit Words(std::string_view text) {
    std::size_t i = 0;
    while (count < most) {
      while (i < text.size() && is_space_byte(static_cast<unsigned char>(text[i]))) ++i;
      if (i == text.size()) break;
      const std::size_t start = i;
      while (i < text.size() && !is_space_byte(static_cast<unsigned char>(text[i]))) ++i;
      word[count++] = text.substr(start, i - start);
    }
  }
};

// A slot as an entry list writes it: a digit, or A and a digit, with a comma
// or full stop after it.
inline bool is_slot_word(std::string_view word) {
  while (!word.empty() && (word.back() == ',' || word.back() == '.' || word.back() == ';'))
    word.remove_suffix(1);
  if (word.size() == 2 && word[0] == 'A') word.remove_prefix(1);
  return word.size() == 1 && word[0] >= '0' && word[0] <= '9';
}

// A word of two letters or more, a colon or comma after it allowed: a name.
inline bool is_name_word(std::string_view word) {
  while (!word.empty() && (word.back() == ':' || word.back() == ',')) word.remove_suffix(1);
  if (word.size() < 2) return false;
  for (char c : word)
    if (!is_letter(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
      return false;
  return true;
}

#define TIMETABLE_CHECK_RULE(name, type) \
  std::unique_ptr<Rule> make_##name##_rule() { return std::make_unique<type>(); }

// Whether a line reads as a subject line is written: a letter, blanks or a
// colon, then a slot (P 5 A3 A6. or P5A3A6.).
inline bool looks_like_subject_line(std::string_view text) {
  if (text.empty() || !is_letter(static_cast<unsigned char>(text[0]))) return false;
  std::size_t i = 1;
  while (i < text.size() && (is_space_byte(static_cast<unsigned char>(text[i])) || text[i] == ':'))
    ++i;
  if (i < text.size() && text[i] == 'A') ++i;
  return i < text.size() && is_digit(static_cast<unsigned char>(text[i]));
}
