// The one reading of a timetable file that every rule of timetable-check
// shares. It follows the scanner through the file, keeps the facts that
// several rules need (the current key and line, the subjects as read, the
// words of the entry lists, the free text, each line's bytes), builds the
// table of subjects, and calls every rule on every event.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_timetable.h"
#include "check/free_text.h"
#include "check/warning_list.h"
#include "check/words.h"
#include "timetable/scan_timetable.h"

class Rule;
class ByteRule;

// One line of the file as a rule sees it at its end.
struct LineView {
  long number;
  std::string_view text;  // its first max_bytes bytes, the line end left out
  bool cut;               // more bytes followed them
  bool starts_subject;    // it starts with a key
  bool continues_list;    // it starts inside an entry list that ran on
  long full_stop_column;  // the full stop that ends an entry list on it, or 0
  static constexpr std::size_t max_bytes = 300;
};

// Keys that already have a warning of their own whatever lines follow:
// an empty line's line end, a blank, a tab.
constexpr bool is_slip_key(int key) { return key == '\n' || key == ' ' || key == '\t'; }

class CheckContext {
 public:
  explicit CheckContext(CheckReport& report);
  ~CheckContext();

  // The scanner's events.
  void key(FilePosition at, int byte);
  void blank(FilePosition at, int byte);
  void entry(FilePosition at, EntryKind kind, int byte, int next);
  void full_stop(FilePosition at);
  void free_text(FilePosition at, int byte);
  void line_end(FilePosition at);
  void closing_line(FilePosition at);
  bool after_closing_line(FilePosition at, int byte);
  void end_of_file(FilePosition at);

  // Once the file has been read: the last rules, the table as timetable
  // places it, and the warnings in file order.
  void finish();

  // What rules may ask.
  int key() const { return key_; }            // upper-cased
  int key_byte() const { return key_byte_; }  // as written
  long key_line() const { return key_line_; }
  long list_line() const { return list_line_; }  // the line the entry list belongs on
  bool in_list() const { return in_list_; }
  // The current subject, or null for a line that is dropped (a key of 0x80
  // or above).
  const CheckedSubject* subject() const {
    return subject_index_ < 0 ? nullptr : &report_.subjects[subject_index_];
  }
  const std::vector<CheckedSubject>& subjects() const { return report_.subjects; }
  // A key's lectures as read so far, slot 0 and all. REQUIRES: key < 0x80.
  const Subject& read(int key) const { return read_[key]; }
  int first_key_byte(int key) const { return first_key_byte_[key]; }
  bool ran_on(int key) const { return ran_on_[key]; }  // an entry list of the key ran on
  bool word_quiet() const { return quiet_word_; }      // the current word was meant as a key
  char a_slot() const { return a_slot_; }  // the slot the last entry's lower-case a made, or 0
  long closing_line_number() const { return closing_line_; }
  bool closing_line_taken() const { return swallowed_closing_line_; }
  long last_line() const { return last_line_; }
  // "subject M", or "the dropped line".
  std::string owner() const;

 private:
  template <class Event>
  void each_rule(Event event);
  template <class Event>
  void each_byte_rule(Event event);
  void add_slot(long line, int n, bool fixed);
  void start_word(FilePosition at);
  void end_word();
  void end_text();
  void end_line(long number);
  void keep_byte(long column, int byte);

  CheckReport& report_;
  WarningList warnings_;
  std::vector<std::unique_ptr<Rule>> rules_;
  struct Ranked {
    int rank;
    ByteRule* rule;
  };
  std::vector<Ranked> byte_rules_;  // those of rules_ that are ByteRules

  std::array<int, 0x80> index_;             // where each key's subject is in the table, or -1
  std::array<Subject, 0x80> read_{};        // each key's lectures as read, slot 0 and all
  std::array<int, 0x80> first_key_byte_{};  // the byte that first gave each key
  std::array<bool, 0x80> ran_on_{};
  int subject_index_ = -1;  // where the current subject is in the table
  int key_ = 0;
  int key_byte_ = 0;
  long key_line_ = 0;
  long list_line_ = 0;
  bool in_list_ = false;
  bool in_text_ = false;
  bool naming_ = false;  // the free text is the current subject's name
  long closing_line_ = 0;
  bool swallowed_closing_line_ = false;
  long last_line_ = 0;

  Word word_;
  long word_line_ = 0;
  long word_end_ = 0;  // the column of the word's last byte
  bool quiet_word_ = false;
  long quiet_line_ = 0;  // the line whose first word was meant as a key
  bool quiet_first_column_only_ = false;
  char a_slot_ = 0;

  FreeText text_{max_name_bytes};
  long text_line_ = 0;  // the line of the full stop it follows

  std::string line_text_;  // the current line's first LineView::max_bytes bytes
  bool line_cut_ = false;
  bool line_starts_subject_ = false;
  bool line_continues_list_ = false;
  long line_full_stop_ = 0;
};
