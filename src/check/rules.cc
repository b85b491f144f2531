/*
 * Expands the header's list into one make_NAME_rule() call per name, so list order becomes vector
 * order.
 */
#include "check/rules.h"

#include "check/rule.h"

std::vector<std::unique_ptr<Rule>> make_rules() {
  std::vector<std::unique_ptr<Rule>> rules;
#define TIMETABLE_CHECK_MAKE_RULE(name) rules.push_back(make_##name##_rule());
  TIMETABLE_CHECK_RULES(TIMETABLE_CHECK_MAKE_RULE)
#undef TIMETABLE_CHECK_MAKE_RULE
  return rules;
}
