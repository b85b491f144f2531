// The rules of timetable-check, in the order that decides between two that
// warn of the same line: the earlier one's warning is kept.
#pragma once

#include <memory>
#include <vector>

class Rule;

// One line a rule: its name, and a file rule_NAME.cc that defines
// std::unique_ptr<Rule> make_NAME_rule().
#define TIMETABLE_CHECK_RULES(RULE) \
  RULE(utf16)                       \
  RULE(closing_line)                \
  RULE(comment_line)                \
  RULE(key_first)                   \
  RULE(key)                         \
  RULE(joined_lines)                \
  RULE(look_alike)                  \
  RULE(marker)                      \
  RULE(lower_case_marker)           \
  RULE(word)                        \
  RULE(run_on)                      \
  RULE(stop_in_name)                \
  RULE(free_text)                   \
  RULE(twice)                       \
  RULE(fixed_and_alternative)       \
  RULE(second_line)                 \
  RULE(group)                       \
  RULE(lost_key)                    \
  RULE(subject)                     \
  RULE(same_name)

#define TIMETABLE_CHECK_DECLARE_RULE(name) std::unique_ptr<Rule> make_##name##_rule();
TIMETABLE_CHECK_RULES(TIMETABLE_CHECK_DECLARE_RULE)
#undef TIMETABLE_CHECK_DECLARE_RULE

// A fresh set of every rule, in that order.
std::vector<std::unique_ptr<Rule>> make_rules();
