// The source the dialogue reads standard input through.
#pragma once

#include "dialogue/source.h"

// When standard input and standard output are both terminals: the line
// editor where the build has one and it can be set up, else the keyboard
// without it, with the continuation prompt and, where `leaving_words` says
// so, the words people type to leave. When standard input alone is a
// terminal: the keyboard without either. Otherwise standard input as it
// stands, byte for byte.
Source standard_input_source(bool leaving_words = true);
