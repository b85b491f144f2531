// Words of an entry list that hold a slip: digits inside a word or side by
// side, an alternative joined to more digits, a range, slot 0 or 10, a name
// written before the full stop with slots after it, "a 3", and "A2 or 7".
#include <string_view>

#include "check/rule_support.h"

namespace {

// The slots of a word such as A3-4, A4,8,9 or A3-6 as alternatives, a range
// written with a dash counted out: "A3 A4".
std::string alternatives_of(std::string_view text) {
  std::string out;
  int last = -1;
  bool dash = false;
  for (char c : text) {
    if (c == '-') dash = last >= 0;
    if (!is_digit(static_cast<unsigned char>(c))) continue;
    const int digit = c - '0';
    if (digit == 0) continue;  // no slot
    for (int n = dash && digit > last ? last + 1 : digit; n <= digit; ++n) {
      if (!out.empty()) out += ' ';
      out += 'A';
      out += static_cast<char>('0' + n);
    }
    last = digit;
    dash = false;
  }
  return out;
}

// A range of fixed lectures, as in 7-9, or 0 for none: its two ends.
bool is_range(std::string_view text) {
  return text.size() == 3 && is_digit(static_cast<unsigned char>(text[0])) && text[1] == '-' &&
         is_digit(static_cast<unsigned char>(text[2])) && text[0] < text[2];
}

// Words that join two slots in prose.
bool is_joining_word(std::string_view text) {
  return text == "or" || text == "and" || text == "oder" || text == "und" || text == "ou" ||
         text == "et" || text == "o" || text == "y";
}

bool is_alternative_word(std::string_view text) {
  return text.size() == 2 && text[0] == 'A' && is_digit(static_cast<unsigned char>(text[1]));
}

class WordRule : public ByteRule {
 public:
  void key(const CheckContext&, WarningList&, FilePosition, int) override {
    blank_line_ = 0;
    alternative_.clear();
  }
  void blank(const CheckContext&, WarningList&, FilePosition at, int byte) override {
    if (byte == ' ' || byte == '\t') blank_line_ = at.line;
  }

  void word(const CheckContext& context, WarningList& warnings, const Word& word, long line,
            bool quiet) override {
    if (!quiet) judge(context, warnings, word, line);
    previous_ = word.text();
    previous_line_ = line;
  }

 private:
  void judge(const CheckContext& context, WarningList& warnings, const Word& word, long line) {
    const Word::Slip slip = word.slip();
    if (!warnings.wants(line)) return remember_name(word, line);
    if (slip == Word::Slip::none && !word.has_slot_zero() && !word.is_fixed_only() &&
        !is_alternative_word(word.text()))
      return remember_name(word, line);  // a name, a remark, or a slot of its own
    const std::string text = "'" + word.shown() + "'";
    const bool after_name =
        name_line_ == line && line == context.list_line() && word.is_fixed_only();
    const bool ten = word.text().find("10") != std::string::npos;
    const auto warn_no_slot_ten = [&] {
      warnings.warn(line,
                    text + ": there is no slot 10, since slots are 1 to 9, and a 0 is no slot",
                    "use a slot from 1 to 9");
    };
    switch (slip) {
      case Word::Slip::letters_and_digits:
        return warnings.warn(line,
                             text +
                                 " stands before the full stop, so each digit in it is a "
                                 "fixed lecture",
                             "put names and remarks after the full stop");
      case Word::Slip::adjacent_digits:
        if (after_name) return warn_after_name(warnings, text, line);
        if (ten) return warn_no_slot_ten();
        if (blank_line_ != line) return;  // a line written without blanks
        return warnings.warn(line,
                             text +
                                 ": each digit is a fixed lecture of its own, since a slot is "
                                 "one digit, 1 to 9",
                             "write each slot apart, as in " + spaced(word.text()));
      case Word::Slip::joined_alternative:
        if (ten) return warn_no_slot_ten();
        return warnings.warn(line,
                             text +
                                 ": only the digit right after an A is an alternative, the "
                                 "others are fixed lectures",
                             "give each alternative its own A: " + alternatives_of(word.text()));
      case Word::Slip::none: break;
    }
    if (word.has_slot_zero())
      return warnings.warn(line, "slot 0 is never part of a timetable: slots are 1 to 9",
                           "use a slot from 1 to 9");
    if (is_range(word.text()))
      return warnings.warn(line,
                           text + " is the fixed lectures " + word.text()[0] + " and " +
                               word.text()[2] + ": a range is read as its two ends",
                           "write each slot: " + counted(word.text()[0], word.text()[2]));
    if (word.is_fixed_only() && word.text().size() == 1 && previous_line_ == line) {
      const std::string& digit = word.text();
      if (previous_ == "a")
        return warnings.warn(line,
                             "'a " + digit + "': the a is ignored and " + digit +
                                 " is a fixed lecture; an alternative is a capital A with its "
                                 "slot right after it",
                             "write it as A" + digit);
      if (is_joining_word(previous_) && !alternative_.empty())
        return warnings.warn(line,
                             "'" + previous_ + " " + digit + "': " + digit +
                                 " is a fixed lecture, not an alternative",
                             "give each alternative its own A: " + alternative_ + " A" + digit);
    }
    // A name, then a slot: the name began before the full stop.
    if (after_name && !is_joining_word(name_text_)) return warn_after_name(warnings, text, line);
    if (name_line_ == line && line == context.list_line() && is_alternative_word(word.text()) &&
        name_warned_line_ != line && !is_joining_word(name_text_)) {
      name_warned_line_ = line;
      return warnings.warn(line,
                           text + " after " + name_word_ +
                               " is an alternative: the name started before the full stop",
                           "end the entries with a full stop before the name");
    }
    remember_name(word, line);
  }

  void remember_name(const Word& word, long line) {
    if (word.is_name()) {
      name_line_ = line;
      name_word_ = "'" + word.shown() + "'";
      name_text_ = word.text();
    }
    if (is_alternative_word(word.text())) {
      alternative_ = word.text();
    }
  }

  void warn_after_name(WarningList& warnings, const std::string& text, long line) {
    if (name_warned_line_ == line) return;
    name_warned_line_ = line;
    warnings.warn(line,
                  text + " after " + name_word_ +
                      " is a fixed lecture: the name started before the full stop",
                  "end the entries with a full stop before the name");
  }

  // The digits of a word, apart: "1 2" for 12.
  static std::string spaced(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (!is_digit(static_cast<unsigned char>(c))) continue;
      if (!out.empty()) out += ' ';
      out += c;
    }
    return out;
  }
  static std::string counted(char first, char last) {
    std::string out;
    for (char c = first; c <= last; ++c) {
      if (!out.empty()) out += ' ';
      out += c;
    }
    return out;
  }

  long blank_line_ = 0;  // a line with a blank in its entry list
  std::string previous_;
  long previous_line_ = 0;
  long name_line_ = 0;  // the line of the last word of letters
  std::string name_word_;
  std::string name_text_;
  long name_warned_line_ = 0;
  std::string alternative_;  // the entry list's last alternative written as a word, as A2
};

}  // namespace

TIMETABLE_CHECK_RULE(word, WordRule)
