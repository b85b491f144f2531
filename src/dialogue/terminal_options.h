// What the program does at a terminal beyond the plain dialogue, and the
// options that turn it off: --plain for all of it, --no-pager for the pager.
#pragma once

// The pager's command: $PAGER, else "less"; nullptr for none, when PAGER is
// empty or "cat", or the system has no pager.
const char* pager_command();
