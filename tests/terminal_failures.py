#!/usr/bin/env python3
"""Memory refused and reads of the terminal that fail, made to happen by the
libraries the tests preload: never a crash, and the terminal as it was.

usage: terminal_failures.py --list | --case NAME PROGRAM PROGRAM_WITHOUT_EDITING
       [--no-line-editor] (see pty_terminal.py)
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_terminal import *  # noqa: E402,F401,F403


def case_refused_allocations(run):
    """An allocation refused at any one call, at the start or later, gives
    either the answers or "out of memory" and status 2, the terminal as it
    was: never a crash, never a message of the terminal library's."""
    library = run.library("TIMETABLE_FAIL_MALLOC")
    history = os.path.join(run.work, "history")
    calls = sorted(set(range(1, 250)) | set(range(250, 400, 3)))
    for call in calls:
        environment = {"LD_PRELOAD": library, "FAIL_ALLOCATION": str(call),
                       "TIMETABLE_HISTORY": history}
        with tempfile.TemporaryFile() as errors:
            terminal = run.terminal(environment=environment, stderr=errors, editor=False)
            try:
                try:
                    terminal.wait_for(PROMPT, "the first prompt")
                    terminal.type(b"h.\r")
                    terminal.wait_for(H + PROMPT, "h.", anywhere=True)
                    terminal.type(b".\r")
                except Failure:
                    pass  # memory ran out: the status tells
                status = terminal.status()
                same = settings(terminal.slave) == terminal.settings_before
            finally:
                terminal.close()
            errors.seek(0)
            written = errors.read()
        what = f"allocation {call} refused"
        if status == 2 and written == b"timetable: out of memory\n" and same:
            continue
        # The timetable file or the history file could not be read for it.
        if status == 1 and written.startswith(b"timetable: cannot read ") and b"/data:" in written:
            continue
        answered = H + PROMPT in terminal.shown
        if status == 0 and answered and same and written in (
                b"", f"timetable: cannot read history from {history}: Cannot allocate memory\n"
                .encode()):
            continue
        raise Failure(f"{what}: status {status}, standard error {written!r}, settings kept: "
                      f"{same}, answered: {answered}")


def case_refused_while_a_line_is_typed(run):
    """A line long enough that the editor must grow its buffer for it: a
    refusal then ends the program with the terminal's settings as they were
    before the editor changed them."""
    library = run.library("TIMETABLE_FAIL_MALLOC")
    while_typed = 0
    for call in range(240, 330):
        environment = {"LD_PRELOAD": library, "FAIL_ALLOCATION": str(call)}
        with tempfile.TemporaryFile() as errors:
            terminal = run.terminal(environment=environment, stderr=errors)
            prompted = False
            try:
                try:
                    terminal.wait_for(PROMPT, "the first prompt")
                    prompted = True
                    terminal.type(b"h" * 3000 + b".\r")
                    terminal.wait_for(TOO_MANY + PROMPT, "the answer", anywhere=True)
                    terminal.type(b".\r")
                except Failure:
                    pass  # memory ran out: the status tells
                status = terminal.status()
                same = settings(terminal.slave) == terminal.settings_before
            finally:
                terminal.close()
            errors.seek(0)
            written = errors.read()
        if status == 0 and not written:
            continue
        if status != 2 or written != b"timetable: out of memory\n" or not same:
            raise Failure(f"allocation {call} refused: status {status}, standard error "
                          f"{written!r}, settings kept: {same}")
        while_typed += prompted and TOO_MANY not in terminal.shown
    if while_typed == 0:
        raise Failure("no refusal came while the line was typed")


def failed_read(keys, errno, message):
    """A read of the terminal that fails is reported as a read error with
    its reason, not taken for the end of the input, and leaves the terminal
    as it was: at the first key, and inside an escape sequence. The read
    that fails is the one for the key after `keys`."""

    def case(run):
        run.needs_editor()
        environment = {"LD_PRELOAD": run.library("TIMETABLE_FAIL_SYSCALL"),
                       "FAIL_SYSCALL": "read", "FAIL_FD": "0", "FAIL_AT": str(len(keys) + 1),
                       "FAIL_ERRNO": str(errno)}
        with tempfile.TemporaryFile() as errors:
            terminal = run.terminal(environment=environment, stderr=errors)
            try:
                terminal.wait_for(PROMPT, "the first prompt")
                terminal.type(keys + b"h")
                status = terminal.status()
                shown = terminal.shown
                same = settings(terminal.slave) == terminal.settings_before
            finally:
                terminal.close()
            errors.seek(0)
            written = errors.read()
        if status == 77:
            raise Skip("the system call cannot be made to fail here")
        if message is None:
            # A read that gives nothing is the end of the input.
            if status != 0 or written:
                raise Failure(f"exit status {status}, standard error {written!r}")
        elif status != 2 or written != b"timetable: read error: " + message + b"\n":
            raise Failure(f"exit status {status}, standard error {written!r}")
        if not shown.startswith(PROMPT + keys[:2]):
            raise Failure(f"the terminal shows {shown!r}")
        if not same:
            raise Failure("the terminal's settings changed")

    return case


def interrupted_read(program_without_editing):
    """A read that a signal interrupts is made again, with the editor and
    without it."""

    def case(run):
        environment = {"LD_PRELOAD": run.library("TIMETABLE_FAIL_SYSCALL"),
                       "FAIL_SYSCALL": "read", "FAIL_FD": "0", "FAIL_AT": "1",
                       "FAIL_ERRNO": "4"}  # EINTR
        program = run.plain_program if program_without_editing else run.program
        terminal = run.terminal(program, environment=environment)
        try:
            terminal.wait_for(PROMPT, "the first prompt")
            terminal.shown = b""
            terminal.type(b"mp.\r")
            terminal.wait_for(MP + PROMPT, "mp. after an interrupted read")
            quit(terminal, echo=None)
        finally:
            terminal.close()

    return case


CASES = {
    "refused_allocations": case_refused_allocations,
    "refused_while_a_line_is_typed": case_refused_while_a_line_is_typed,
    "failed_read_at_the_first_key": failed_read(b"", 5, b"Input/output error"),
    "failed_read_after_escape": failed_read(b"mp\x1b", 5, b"Input/output error"),
    "failed_read_inside_a_sequence": failed_read(b"mp\x1b[1", 5, b"Input/output error"),
    "failed_read_reason_kept": failed_read(b"", 1, b"Operation not permitted"),
    "failed_read_reason_kept_after_escape": failed_read(b"mp\x1b", 1, b"Operation not permitted"),
    "nothing_read_after_escape": failed_read(b"mp\x1b", 0, None),
    "interrupted_read": interrupted_read(False),
    "interrupted_read_without_editor": interrupted_read(True),
}

if __name__ == "__main__":
    sys.exit(run_cases(CASES))
