// The closing line: missing, written as something else (",", "END", "。"),
// missing before notes, or come too early, before subject lines. Each is one
// slip, however many lines it takes with it.
#include <climits>

#include "check/rule_support.h"

namespace {

// Lines people write to end a list, which are no closing line.
bool is_closing_look_alike(std::string_view text) {
  for (const char* like : {",", ";", "-", "END", "End", "end", "Ende", "ENDE", "\xe3\x80\x82",
                           "\xef\xbc\x8e", "..", "...", "\xe2\x80\xa6"})
    if (text == like) return true;
  return false;
}

// A line of prose, such as a note: a word of letters first, and no slot
// where a subject line has its first.
bool is_prose(std::string_view text) {
  const Words<1> words(text);
  if (words.count == 0 || !is_name_word(words.word[0]) || looks_like_subject_line(text))
    return false;
  for (char c : words.word[0])
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

class ClosingLineRule : public Rule {
 public:
  void line(const CheckContext&, WarningList& warnings, const LineView& view) override {
    if (!view.starts_subject) return;
    const std::string_view text = trimmed(view.text);
    if (!view.cut && is_closing_look_alike(text) && !look_alike_warned_) {
      look_alike_warned_ = true;
      warnings.warn(view.number,
                    shown(text, false) +
                        " is no closing line: timetable reads it as a subject line, and the "
                        "lines after it as its entries",
                    "write a lone full stop in its place, a line that holds only '.'");
      warnings.claim(view.number, LONG_MAX);
      return;
    }
    if (!is_prose(text)) {
      prose_start_ = 0;
    } else if (prose_start_ == 0) {
      prose_start_ = view.number;
    }
  }

  void end_of_file(const CheckContext& context, WarningList& warnings, FilePosition at) override {
    if (look_alike_warned_) return;
    if (prose_start_ > 0) {
      const std::string where = std::to_string(prose_start_);
      warnings.warn(prose_start_,
                    "no closing line before line " + where +
                        ": the notes from here on are read as subject lines",
                    "add a line holding a lone full stop before line " + where);
      warnings.claim(prose_start_, LONG_MAX);
    } else if (!context.in_list() && !context.closing_line_taken()) {
      // A list that runs to the end is warned of as that.
      warnings.warn(at.line,
                    "no closing line: the file should end with a line holding a lone full stop",
                    "add a line holding a lone full stop at the end");
    }
  }

  // Lines after the closing line are notes, never read; one that reads as
  // a subject line means the closing line came too early.
  bool after_closing_line(const CheckContext& context, WarningList& warnings, FilePosition at,
                          int byte) override {
    if (byte != '\n') {
      if (rest_.size() < LineView::max_bytes) rest_ += static_cast<char>(byte);
      rest_line_ = at.line;
      return true;
    }
    return !judge_rest(context, warnings);
  }

  void finish(const CheckContext& context, WarningList& warnings) override {
    judge_rest(context, warnings);
  }

 private:
  // Whether the line after the closing line that has been read is a subject
  // line, warned of.
  bool judge_rest(const CheckContext& context, WarningList& warnings) {
    const std::string_view text = trimmed(rest_);
    const bool subject = looks_like_subject_line(text) && text.find('.') != std::string::npos;
    if (subject) {
      const std::string closing = std::to_string(context.closing_line_number());
      warnings.warn(context.closing_line_number(),
                    "the closing line comes too early: line " + std::to_string(rest_line_) + ", " +
                        shown(text, false) + ", and all after it are never read",
                    "move the lone full stop of line " + closing + " to the end of the file");
    }
    rest_.clear();
    return subject;
  }

  bool look_alike_warned_ = false;
  long prose_start_ = 0;  // the first of the last lines, all prose
  std::string rest_;      // a line after the closing line, its first bytes
  long rest_line_ = 0;
};

}  // namespace

TIMETABLE_CHECK_RULE(closing_line, ClosingLineRule)
