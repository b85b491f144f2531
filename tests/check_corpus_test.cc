// timetable-check on a corpus of timetable files: clean files written in
// many honest styles, which must stay quiet, and files that hold one slip,
// which must get one warning, at the slip's line. The figures are kept in a
// table below, so that a change that lowers them fails.
#include "check_corpus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_timetable.h"
#include "test_support.h"

namespace {

CheckReport check(const std::string& file) {
  Input in(file);
  CheckReport report;
  check_timetable(in, report);
  return report;
}

std::string warnings_of(const CheckReport& report) {
  std::string text;
  for (const Warning& w : report.warnings)
    text += "  " + std::to_string(w.line) + ": " + w.message + "\n";
  return text;
}

// The corpus's figures: clean files with a warning, slips warned of at
// their line, and slips that got exactly that one warning.
struct Figures {
  int false_alarms = 0;
  int caught = 0;
  int caught_alone = 0;
};

// What the checker achieves on the corpus now. A change may raise these;
// one that lowers them fails.
constexpr int most_false_alarms = 0;
constexpr int fewest_caught = 52;
constexpr int fewest_caught_alone = 52;

TEST(CheckCorpus, KeepsItsRecallAndFalseAlarms) {
  Figures figures;
  std::string misses;
  for (const CleanFile& clean : clean_files) {
    const CheckReport report = check(clean.file);
    if (!report.clean()) {
      ++figures.false_alarms;
      misses += std::string("false alarm, ") + clean.name + ":\n" + warnings_of(report);
    }
  }
  for (const SlipFile& slip : slip_files) {
    const CheckReport report = check(slip.file);
    bool at_line = false;
    for (const Warning& w : report.warnings) at_line = at_line || w.line == slip.line;
    if (at_line) ++figures.caught;
    if (at_line && report.warning_count() == 1) {
      ++figures.caught_alone;
    } else {
      misses += std::string(at_line ? "more than one warning, " : "missed, ") + slip.name +
                " (line " + std::to_string(slip.line) + "):\n" + warnings_of(report);
    }
  }
  std::printf("corpus: %d of %zu clean files warned of, %d of %zu slips caught, %d alone\n",
              figures.false_alarms, std::size(clean_files), figures.caught, std::size(slip_files),
              figures.caught_alone);
  EXPECT_LE(figures.false_alarms, most_false_alarms) << misses;
  EXPECT_GE(figures.caught, fewest_caught) << misses;
  EXPECT_GE(figures.caught_alone, fewest_caught_alone) << misses;
}

// Every slip's warning offers a fix; the corpus gives the file with that
// fix applied. The fixed file gets no warning, and timetable reads it as
// the writer meant.
TEST(CheckCorpus, FixesGiveTheIntendedReading) {
  for (const SlipFile& slip : slip_files) {
    const CheckReport report = check(slip.file);
    ASSERT_FALSE(report.warnings.empty()) << slip.name;
    const Warning& warning = report.warnings.front();
    EXPECT_NE((warning.message + " " + warning.note).find(slip.fix_words), std::string::npos)
        << slip.name << ": " << warning.message << " / " << warning.note;

    const CheckReport fixed = check(slip.fixed);
    EXPECT_TRUE(fixed.clean()) << slip.name << " fixed:\n" << warnings_of(fixed);
    reset_tables();
    Input in(slip.fixed);
    load_timetable(in);
    EXPECT_EQ(table_text(), slip.reading) << slip.name;
  }
}

}  // namespace
