/*
 * Turns signals into flags in `pending`, which the line editor looks at between keys. While a
 * CaughtSignals lives, the signals stay blocked except during the editor's pselect, which swaps in
 * `waiting_mask`, so one arriving between a look at the flags and the wait is not lost.
 * stop_and_resume relies on that blocking to hold the stop until the terminal's settings are back.
 */
#include "io/editor_signals.h"

#include <unistd.h>

#include <cstring>

PendingSignals pending;

namespace {

constexpr int caught_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};

extern "C" void note_signal(int number) {
  if (number == SIGTSTP)
    pending.stop = 1;
  else if (number == SIGWINCH)
    pending.resized = 1;
  else if (number == SIGCONT)
    pending.resumed = 1;
  else
    pending.ending = number;
}

struct sigaction action_of(void (*handler)(int)) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  return action;
}

}  // namespace

CaughtSignals::CaughtSignals() {
  static_assert(sizeof caught_signals / sizeof caught_signals[0] == count, "one place each");
  sigset_t held;
  sigemptyset(&held);
  for (const int number : caught_signals) sigaddset(&held, number);
  // Blocked before the handlers go in, so that none runs while the saved state is half filled.
  sigprocmask(SIG_BLOCK, &held, &mask_before_);
  waiting_mask = mask_before_;
  const struct sigaction catching = action_of(note_signal);
  for (int i = 0; i < count; ++i) {
    sigaction(caught_signals[i], nullptr, &before_[i]);
    if (before_[i].sa_handler != SIG_IGN) sigaction(caught_signals[i], &catching, nullptr);
    sigdelset(&waiting_mask, caught_signals[i]);
  }
}

CaughtSignals::~CaughtSignals() {
  // Actions go back before the mask, so a signal still held meets its earlier action and not
  // note_signal.
  for (int i = 0; i < count; ++i) sigaction(caught_signals[i], &before_[i], nullptr);
  sigprocmask(SIG_SETMASK, &mask_before_, nullptr);
}

void stop_and_resume(const termios* before) {
  termios editing;
  const bool editing_known = tcgetattr(STDIN_FILENO, &editing) == 0;
  if (before != nullptr) tcsetattr(STDIN_FILENO, TCSADRAIN, before);
  const struct sigaction stopping = action_of(SIG_DFL);
  struct sigaction catching;
  sigaction(SIGTSTP, &stopping, &catching);
  // Raised while held back, the stop comes as it is let through.
  raise(SIGTSTP);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  // The program stops inside this call; SIGCONT resumes it even though that signal is blocked.
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  sigaction(SIGTSTP, &catching, nullptr);
  if (editing_known) tcsetattr(STDIN_FILENO, TCSADRAIN, &editing);
}
