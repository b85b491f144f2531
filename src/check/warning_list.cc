/*
 * Keeps the report's warnings as a heap with the highest line at the front, so a full list can
 * give up its latest warning for a lower line. Rules are compared through rank_, so set_rank comes
 * before a rule's calls. A caller may ask wants or takes before building text, and warn repeats
 * the checks itself. finish comes last: once sorted, the front is the lowest line and the list is
 * no longer this heap.
 */
#include "check/warning_list.h"

#include <algorithm>

namespace {

// The heap's order: its top is the latest warning kept. No two have one line.
bool earlier(const Warning& a, const Warning& b) { return a.line < b.line; }

}  // namespace

bool WarningList::claimed(long line) const {
  for (const Claim& claim : claims_)
    if (claim.rank < rank_ && line >= claim.first && line <= claim.last) return true;
  return false;
}

Warning* WarningList::kept_at(long line) {
  for (Warning& warning : report_.warnings)
    if (warning.line == line) return &warning;
  return nullptr;
}

bool WarningList::wants(long line) const {
  if (claimed(line)) return false;
  for (const Warning& warning : report_.warnings)
    if (warning.line == line) return warning.rank > rank_;
  return true;
}

bool WarningList::takes(long line) {
  if (!wants(line)) return false;
  const auto& kept = report_.warnings;
  // A line equal to the front's passes even when the list is full, since wants has found a later
  // rule's warning there to replace.
  if (kept.size() < CheckReport::max_warnings || line <= kept.front().line) return true;
  count_dropped(line);
  return false;
}

// One slip past the kept ones is counted once, however many rules see it.
void WarningList::count_dropped(long line) {
  if (line == last_counted_line_) return;
  last_counted_line_ = line;
  if (line >= 0 && line < max_counted_lines) {
    if (counted_lines_.empty()) counted_lines_.resize(max_counted_lines);
    if (counted_lines_[line]) return;
    counted_lines_[line] = true;
  }
  ++report_.more_warnings;
}

void WarningList::warn(long line, std::string message, std::string note) {
  if (claimed(line)) return;
  auto& kept = report_.warnings;
  const bool full = kept.size() == CheckReport::max_warnings;
  if (full && line > kept.front().line) return count_dropped(line);
  if (Warning* there = kept_at(line)) {
    if (there->rank <= rank_) return;
    // A slip an earlier rule sees better: its words take the place.
    there->message = std::move(message);
    there->note = std::move(note);
    there->rank = rank_;
    return;
  }
  if (full) {
    // pop_heap moves the highest line to the back, where it is counted as dropped and makes room
    // for the lower one.
    std::pop_heap(kept.begin(), kept.end(), earlier);
    count_dropped(kept.back().line);
    kept.pop_back();
  }
  kept.push_back(Warning{line, std::move(message), std::move(note), rank_});
  std::push_heap(kept.begin(), kept.end(), earlier);
}

void WarningList::claim(long first, long last) {
  claims_.push_back({first, last, rank_});
  auto& kept = report_.warnings;
  const auto dropped = std::remove_if(kept.begin(), kept.end(), [&](const Warning& w) {
    return w.rank > rank_ && w.line >= first && w.line <= last;
  });
  if (dropped == kept.end()) return;
  kept.erase(dropped, kept.end());
  // Removing from the middle can break the heap order, and warn and takes rely on the front being
  // the highest line.
  std::make_heap(kept.begin(), kept.end(), earlier);
}

void WarningList::finish() {
  std::sort_heap(report_.warnings.begin(), report_.warnings.end(), earlier);
}
