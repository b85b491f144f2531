// The signals the line editor acts on, caught while it reads a line and
// acted on between two keys, where the editor can redraw. libedit's own
// handling resizes its screen inside the signal handler, under the feet of
// a redraw that is under way, which crashed it after a shrink.
#pragma once

#include <signal.h>
#include <termios.h>

// What has come since it was last looked at.
struct PendingSignals {
  volatile sig_atomic_t ending = 0;   // a signal that ends the program, or 0
  volatile sig_atomic_t stop = 0;     // Ctrl-Z
  volatile sig_atomic_t resized = 0;  // the window has a new size
  volatile sig_atomic_t resumed = 0;  // the program goes on after a stop
};

extern PendingSignals pending;

// For as long as it lives: SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP,
// SIGCONT and SIGWINCH caught into `pending` and held back, but for a wait
// with `waiting_mask`, which they interrupt. A signal the program was
// started to ignore stays ignored. Everything is as before at the end.
class CaughtSignals {
 public:
  CaughtSignals();
  ~CaughtSignals();
  CaughtSignals(const CaughtSignals&) = delete;
  CaughtSignals& operator=(const CaughtSignals&) = delete;

  sigset_t waiting_mask;

 private:
  static constexpr int count = 7;
  struct sigaction before_[count];
  sigset_t mask_before_;
};

// Ctrl-Z: the terminal's settings `before` put back, the program stopped,
// and when it goes on, the settings it had. Where there is no job control
// the system discards the stop, and the program goes on at once.
// REQUIRES: a CaughtSignals lives.
void stop_and_resume(const termios* before);
