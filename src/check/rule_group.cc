// One A meant for a group of slots (A2 4 9), or an A dropped in a comma
// list (A3, 5): fixed lectures after an alternative on a line. Judged by the
// file's own style: only where other lines write fixed lectures first, and
// as often as the lines in doubt.
#include <vector>

#include "check/rule_support.h"

namespace {

class GroupRule : public Rule {
 public:
  void key(const CheckContext&, WarningList&, FilePosition at, int) override {
    end_line();
    line_ = at.line;
  }

  void slot(const CheckContext& context, WarningList&, long line, int n, bool fixed) override {
    if (line != line_ || line != context.list_line() || n == 0) return;
    if (alternatives_.size() + after_.size() > shown_bytes) return;  // enough to show
    if (!fixed) {
      alternatives_ += std::string(alternatives_.empty() ? "A" : " A") + static_cast<char>('0' + n);
    } else if (!alternatives_.empty()) {
      after_ += std::string(" A") + static_cast<char>('0' + n);
    } else {
      fixed_before_ = true;
    }
  }

  void end_of_file(const CheckContext&, WarningList&, FilePosition) override { end_line(); }
  void closing_line(const CheckContext&, WarningList&, FilePosition) override { end_line(); }

  void finish(const CheckContext&, WarningList& warnings) override {
    end_line();
    if (fixed_first_lines_ == 0 || fixed_first_lines_ < doubtful_lines_) return;
    for (const Doubt& doubt : doubts_)
      warnings.warn(doubt.line,
                    "the slots after " + doubt.alternatives.substr(0, 2) +
                        " are fixed lectures: only the digit right after an A is an "
                        "alternative, and the other lines write fixed lectures first",
                    "give each alternative its own A: " + doubt.alternatives + doubt.after);
  }

 private:
  void end_line() {
    if (!after_.empty()) {
      ++doubtful_lines_;
      if (doubts_.size() < CheckReport::max_warnings)
        doubts_.push_back({line_, alternatives_, after_});
    } else if (fixed_before_ && !alternatives_.empty()) {
      ++fixed_first_lines_;
    }
    alternatives_.clear();
    after_.clear();
    fixed_before_ = false;
  }

  struct Doubt {
    long line;
    std::string alternatives;  // "A2"
    std::string after;         // " A4 A9": the fixed lectures after them, as alternatives
  };
  static constexpr std::size_t shown_bytes = 40;
  long line_ = 0;
  std::string alternatives_;  // of the current line, its first shown_bytes bytes
  std::string after_;
  bool fixed_before_ = false;
  long fixed_first_lines_ = 0;
  long doubtful_lines_ = 0;
  std::vector<Doubt> doubts_;
};

}  // namespace

TIMETABLE_CHECK_RULE(group, GroupRule)
