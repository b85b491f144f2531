// The one list every rule reports to. It keeps one warning a line: when two
// rules see the same slip, the rule earlier in the list of rules (the lower
// rank) is kept. A slip that spans lines claims them, and warnings of later
// rules on those lines are dropped. It keeps at most max_warnings, those
// of the lowest lines, and only counts the rest, so that a file of a
// million slips costs no text for them.
#pragma once

#include <string>
#include <vector>

#include "check/check_timetable.h"

class WarningList {
 public:
  explicit WarningList(CheckReport& report) : report_(report) {}

  // The rank of the warnings reported from now on: the position of the rule
  // that reports them.
  void set_rank(int rank) { rank_ = rank; }

  // Whether a warning at `line` would be kept or counted: no earlier rule
  // has one there, and no claim covers it. Lets a rule skip building text.
  bool wants(long line) const;

  // For a slip found at `line`: whether its warning is to be written out.
  // One past the kept warnings is counted here, and needs no text at all.
  bool takes(long line);

  void warn(long line, std::string message, std::string note = {});

  // Counts `count` warnings that lie past those kept, each on a line of its own.
  void count_more(long count) { report_.more_warnings += count; }

  // Lines `first` to `last` belong to one slip, which the current rule has
  // warned of: warnings of later rules there are dropped, those kept before
  // as well.
  void claim(long first, long last);

  // Leaves the kept warnings in file order.
  void finish();

 private:
  struct Claim {
    long first;
    long last;
    int rank;
  };

  bool claimed(long line) const;
  Warning* kept_at(long line);
  void count_dropped(long line);

  CheckReport& report_;
  int rank_ = 0;
  // The lines past the kept ones already counted, one bit a line up to
  // max_counted_lines; past them, only the line counted last is known.
  std::vector<bool> counted_lines_;
  long last_counted_line_ = -1;
  static constexpr long max_counted_lines = 1L << 20;
  std::vector<Claim> claims_;  // a few a file: each rule that claims does so once
};
