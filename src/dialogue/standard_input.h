// The source the dialogue reads standard input through.
#pragma once

#include "dialogue/source.h"

// When standard input and standard output are both terminals and the build
// has a line editor: the editor, set up now. When standard input alone is a
// terminal, or no editor can be set up: the keyboard without editing, with
// the continuation prompt only where standard output is a terminal too.
// Otherwise standard input as it stands, byte for byte.
Source standard_input_source();
