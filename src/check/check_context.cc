/*
 * Turns the scanner's events into shared state and passes them to the rules, which read that state
 * back through the context. Words, free text and lines are gathered over several events and handed
 * over once they end, in that order at a line end. Lectures collect per key; a key of 0x80 or
 * above leaves subject_index_ at -1, so its line reaches the rules but adds nothing to the table.
 * finish comes last, because only then do the report's subjects get their slots.
 */
#include "check/check_context.h"

#include "check/key_text.h"
#include "check/rule.h"
#include "check/rules.h"
#include "timetable/keys.h"

CheckContext::CheckContext(CheckReport& report)
    : report_(report), warnings_(report), rules_(make_rules()) {
  // Zero is a real place in the table, so -1 marks a key not met yet.
  index_.fill(-1);
  // A rule's index is its rank, and byte rules keep the index they have in the full list, so both
  // loops below give a rule's warnings the same rank.
  for (std::size_t i = 0; i < rules_.size(); ++i)
    if (auto* rule = dynamic_cast<ByteRule*>(rules_[i].get()))
      byte_rules_.push_back({static_cast<int>(i), rule});
}

// Defined here because the header only declares Rule, and destroying the unique_ptrs needs the
// whole type.
CheckContext::~CheckContext() = default;

template <class Event>
void CheckContext::each_rule(Event event) {
  for (std::size_t i = 0; i < rules_.size(); ++i) {
    warnings_.set_rank(static_cast<int>(i));
    event(*rules_[i]);
  }
}

template <class Event>
void CheckContext::each_byte_rule(Event event) {
  for (const Ranked& ranked : byte_rules_) {
    warnings_.set_rank(ranked.rank);
    event(*ranked.rule);
  }
}

std::string CheckContext::owner() const {
  return key_ < 0x80 ? "subject " + key_text(key_) : "the dropped line";
}

// Bytes are kept by their column, so that each is kept once, where it stands.
void CheckContext::keep_byte(long column, int byte) {
  // Only the byte just past those held is taken, so one passed twice counts once. If a marker at
  // column 5 takes a full stop, entry keeps both; the stop's own event at column 6 then finds six
  // bytes held and adds nothing. Past the limit the length stands still, so later columns are
  // skipped too.
  if (column != static_cast<long>(line_text_.size()) + 1) return;
  if (line_text_.size() < LineView::max_bytes) {
    line_text_ += static_cast<char>(byte);
  } else {
    line_cut_ = true;
  }
}

void CheckContext::key(FilePosition at, int byte) {
  key_ = to_upper(byte);
  key_byte_ = byte;
  key_line_ = at.line;
  // An empty line's entries are the next line.
  list_line_ = byte == '\n' ? at.line + 1 : at.line;
  in_list_ = true;
  naming_ = false;
  // The first word after a key that is a slip was the key meant.
  quiet_line_ = is_slip_key(byte) ? list_line_ : 0;
  quiet_first_column_only_ = false;
  line_starts_subject_ = true;
  if (byte != '\n') keep_byte(at.column, byte);
  // The per-key arrays have 0x80 places, so this test must come before any of them is indexed.
  if (key_ >= 0x80) {
    subject_index_ = -1;
  } else {
    if (index_[key_] < 0) {
      index_[key_] = static_cast<int>(report_.subjects.size());
      report_.subjects.push_back(CheckedSubject{key_, {}, {}, {}, {}, false});
      first_key_byte_[key_] = byte;
      // Only the line that first gives a key can name its subject; a repeated key leaves this
      // false and the earlier name stands.
      naming_ = true;
    }
    subject_index_ = index_[key_];
    report_.subjects[subject_index_].lines.add(at.line);
  }
  each_rule([&](Rule& rule) { rule.key(*this, warnings_, at, byte); });
}

void CheckContext::blank(FilePosition at, int byte) {
  keep_byte(at.column, byte);
  each_byte_rule([&](ByteRule& rule) { rule.blank(*this, warnings_, at, byte); });
}

void CheckContext::entry(FilePosition at, EntryKind kind, int byte, int next) {
  keep_byte(at.column, byte);
  // A word is an unbroken run of columns on one line. A marker at column 5 that took column 6
  // moves word_end_ to 6, so an entry at column 7 still continues the word.
  if (!word_.empty() && (at.line != word_line_ || at.column != word_end_ + 1)) end_word();
  if (word_.empty()) start_word(at);
  word_end_ = at.column;
  a_slot_ = word_.add(byte, kind);
  each_byte_rule([&](ByteRule& rule) { rule.entry(*this, warnings_, at, kind, byte, next); });
  // Rules can ask for a_slot only during the entry call above; the slot calls below already see 0.
  a_slot_ = 0;
  if (kind == EntryKind::fixed) {
    add_slot(at.line, byte - '0', true);
  } else if (kind == EntryKind::alternative) {
    // The marker's next byte need not be a digit: b gives 98 - 48 = 50. finish copies only slots 1
    // to 9.
    add_slot(at.line, next - '0', false);
  }
  if (kind == EntryKind::alternative || kind == EntryKind::empty_marker) {
    if (next != '\n' && next != EOF) keep_byte(at.column + 1, next);
    // The byte the marker took belongs to its word unless it is a blank.
    if (next == EOF || next == '.' || is_blank_code(next)) {
      end_word();
    } else {
      word_.add(next, kind);
      word_end_ = at.column + 1;
    }
  }
}

void CheckContext::add_slot(long line, int n, bool fixed) {
  if (subject_index_ < 0) return;
  // Rules run before the slot is added, so read(key) still shows the earlier lectures and a
  // repeated slot can be told from a new one.
  each_byte_rule([&](ByteRule& rule) { rule.slot(*this, warnings_, line, n, fixed); });
  Subject& read = read_[key_];
  (fixed ? read.fixed : read.alternative).add(n);
}

void CheckContext::full_stop(FilePosition at) {
  keep_byte(at.column, '.');
  line_full_stop_ = at.column;
  // The word ends before in_list_ changes, so its rules still see it as part of the list.
  end_word();
  in_list_ = false;
  in_text_ = true;
  text_line_ = at.line;
  // A line meant as the closing line; an empty line before it has been
  // warned of.
  if (at.column == 1 && at.line > key_line_) swallowed_closing_line_ = true;
  if (at.line > list_line_ && subject_index_ >= 0) ran_on_[key_] = true;
  each_rule([&](Rule& rule) { rule.full_stop(*this, warnings_, at); });
}

void CheckContext::free_text(FilePosition at, int byte) {
  keep_byte(at.column, byte);
  // A dropped line's text is no name, and the line is warned of.
  if (subject_index_ >= 0) text_.add(byte);
}

void CheckContext::line_end(FilePosition at) {
  end_word();
  if (in_text_) {
    end_text();
  } else if (in_list_ && at.line >= list_line_) {
    // The list runs on: the next line's first word was meant as its key.
    quiet_line_ = at.line + 1;
    quiet_first_column_only_ = true;
  }
  end_line(at.line);
}

void CheckContext::end_line(long number) {
  // The view points into line_text_, so a rule must copy any text it wants after the call.
  const LineView view{
      number, line_text_, line_cut_, line_starts_subject_, line_continues_list_, line_full_stop_};
  each_rule([&](Rule& rule) { rule.line(*this, warnings_, view); });
  line_text_.clear();
  line_cut_ = false;
  line_starts_subject_ = false;
  line_continues_list_ = in_list_;
  line_full_stop_ = 0;
}

void CheckContext::closing_line(FilePosition at) {
  keep_byte(at.column, '.');
  last_line_ = at.line;
  closing_line_ = at.line;
  line_starts_subject_ = false;
}

bool CheckContext::after_closing_line(FilePosition at, int byte) {
  bool more = false;
  // The rule call stands left of the || so that each rule gets the byte even after an earlier one
  // has asked for more.
  each_rule(
      [&](Rule& rule) { more = rule.after_closing_line(*this, warnings_, at, byte) || more; });
  return more;
}

void CheckContext::end_of_file(FilePosition at) {
  // A last line without a line end still has its word, text and bytes pending; they are handed
  // over in the order line_end uses.
  end_word();
  if (in_text_) end_text();
  if (!line_text_.empty()) end_line(at.line);
  each_rule([&](Rule& rule) { rule.end_of_file(*this, warnings_, at); });
  // Set after the rules have run, so last_line() gives the new value only from finish on.
  last_line_ = at.line;
}

void CheckContext::start_word(FilePosition at) {
  word_line_ = at.line;
  quiet_word_ = at.line == quiet_line_ && (!quiet_first_column_only_ || at.column == 1);
  // The line's first word uses up the mark wherever it stands. After a list that ran on, a first
  // word at column 3 is not quiet, and neither is a later one.
  if (at.line == quiet_line_) quiet_line_ = 0;
}

void CheckContext::end_word() {
  // Several events may end the same word; the empty test keeps the rules from getting it twice.
  if (word_.empty()) return;
  each_rule([&](Rule& rule) { rule.word(*this, warnings_, word_, word_line_, quiet_word_); });
  word_.clear();
}

void CheckContext::end_text() {
  in_text_ = false;
  if (subject_index_ >= 0) {
    // The name is stored after this call, so while naming, rules must take it from the text and
    // not from the subject.
    each_rule([&](Rule& rule) { rule.text(*this, warnings_, text_, text_line_, naming_); });
    if (naming_) {
      CheckedSubject& subject = report_.subjects[subject_index_];
      subject.name = text_.text();
      subject.name_cut = text_.cut();
      naming_ = false;
    }
  }
  text_.clear();
}

void CheckContext::finish() {
  // The subjects' slots are still empty here, so rules must use read(). Then fixed 0 and 3 with
  // alternatives 3 and 5 become fixed 3 and alternative 5.
  each_rule([&](Rule& rule) { rule.finish(*this, warnings_); });
  // The table as timetable places it: slots 1 to 9, and no alternative
  // that is also a fixed lecture of the same subject.
  for (CheckedSubject& subject : report_.subjects) {
    const Subject& read = read_[subject.key];
    subject.fixed = SlotSet();
    subject.alternative = SlotSet();
    for (int j = 1; j <= slot_count; ++j) {
      if (read.fixed.contains(j)) subject.fixed.add(j);
      if (read.alternative.contains(j) && !read.fixed.contains(j)) subject.alternative.add(j);
    }
  }
  warnings_.finish();
}
