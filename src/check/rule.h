// A rule of timetable-check: one kind of likely mistake. The context calls
// each rule, in the order of the list in rules.cc, on the events of its one
// reading of the file; a rule keeps what state it needs and reports through
// the shared warning list. Every event does nothing unless a rule says
// otherwise. A rule that needs the bytes of the entry lists one by one is
// a ByteRule.
#pragma once

#include <cstdio>

#include "check/check_context.h"
#include "check/warning_list.h"

class Rule {
 public:
  virtual ~Rule() = default;

  // The first byte of a subject line.
  virtual void key(const CheckContext&, WarningList&, FilePosition, int /*byte*/) {}
  // A word of the entry list has ended; `quiet` when it was meant as a key.
  virtual void word(const CheckContext&, WarningList&, const Word&, long /*line*/, bool /*quiet*/) {
  }
  // The full stop that ends an entry list.
  virtual void full_stop(const CheckContext&, WarningList&, FilePosition) {}
  // The free text of a line, read to its end; `names` when it gives the
  // current subject its name.
  virtual void text(const CheckContext&, WarningList&, const FreeText&, long /*line*/,
                    bool /*names*/) {}
  // Every line, at its end.
  virtual void line(const CheckContext&, WarningList&, const LineView&) {}
  // A byte after the closing line; returns whether the rule wants more.
  virtual bool after_closing_line(const CheckContext&, WarningList&, FilePosition, int /*byte*/) {
    return false;
  }
  // The file ended before its closing line.
  virtual void end_of_file(const CheckContext&, WarningList&, FilePosition) {}
  // The whole file has been read.
  virtual void finish(const CheckContext&, WarningList&) {}
};

// A rule that also looks at the bytes of the entry lists one by one. Only
// such rules are called on them, since a call for every byte of a large file
// to every rule would cost most of the time.
class ByteRule : public Rule {
 public:
  // A byte of an entry list skipped as a blank, line feeds aside.
  virtual void blank(const CheckContext&, WarningList&, FilePosition, int /*byte*/) {}
  // An entry, once the context has added it to its word; for a marker,
  // `next` is the byte after it.
  virtual void entry(const CheckContext&, WarningList&, FilePosition, EntryKind, int /*byte*/,
                     int /*next*/) {}
  // A slot about to be added to the current subject, as the context has it.
  virtual void slot(const CheckContext&, WarningList&, long /*line*/, int /*slot*/,
                    bool /*fixed*/) {}
};
