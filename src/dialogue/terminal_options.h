// What the program does at a terminal beyond the plain dialogue, and the
// options that turn it off: --plain for all of it, --no-pager for the pager.
#pragma once

// Whether -e or --explain comes after the last --plain among the options of
// argv[1] to argv[argc - 1]: of the two, the later decides the advice.
// Letters after one that is no flag are not looked at, since they may be
// that option's argument.
bool explain_after_plain(int argc, const char* const* argv);

// The pager's command: $PAGER, else "less"; nullptr for none, when PAGER is
// empty or "cat", or the system has no pager.
const char* pager_command();
