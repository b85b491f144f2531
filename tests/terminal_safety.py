#!/usr/bin/env python3
"""The line editor held against what a terminal can do to it: windows of
any size and changes of size, signals, terminal types it does not know,
refused memory and failed reads. Each case ends normally, with the answer
it must give.

usage: terminal_safety.py --list | --case NAME PROGRAM PROGRAM_WITHOUT_EDITING
       [--no-line-editor] (see pty_terminal.py)
"""
import os
import signal
import subprocess
import sys
import tempfile
import termios
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_terminal import *  # noqa: E402,F401,F403

GIB = 1 << 30


def shrink_after_a_long_line(keys, sizes):
    """Types mp and blanks, `keys` in all, changes the window to each of
    `sizes` in turn, and ends the line: the answer is mp's."""

    def case(terminal):
        terminal.wait_for(PROMPT, "the first prompt")
        terminal.type(b"mp" + b" " * (keys - 2))
        for rows, columns in sizes:
            terminal.resize(rows, columns)
            time.sleep(0.2)  # the change reaches the program before the next key
        terminal.shown = b""
        terminal.type(b".\r")
        terminal.wait_for(MP + PROMPT, f"mp. after {keys} keys and a change to {sizes}")
        quit(terminal, echo=None)

    return case


def case_window_grows_past_the_editor(terminal):
    """A window that grows past what the editor can hold is read without
    it, the line typed so far kept, until it fits again."""
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.type(b"m")
    terminal.resize(1000, 1000)
    time.sleep(0.2)
    terminal.shown = b""
    terminal.type(b"p.\r")
    terminal.wait_for(MP + PROMPT, "mp. across a window of a million cells")
    terminal.turn(b"h.\r", b"h.\r\n" + H, "h. at the terminal's own echo")
    terminal.resize(24, 80)
    terminal.turn(b"mp.\r", b"mp.\r\n" + MP, "mp. at the terminal's own echo, before the editor")
    terminal.editor = True
    terminal.turn(b"mp" + LEFT + LEFT + b"h" + END + b".\r", b"\r\n" + HMP,
                  "hmp. at the editor once the window fits")
    quit(terminal, echo=None)


def huge_window(size, environment, editor):
    """A window too large for the editor at start, or one that reports no
    size while the environment claims a huge one: the prompt shows and the
    answers come, within a memory limit."""

    def case(run):
        if editor:
            run.needs_editor()
        limit = None if sanitized(run.program) else GIB
        terminal = run.terminal(size=size, environment=environment, memory_limit=limit,
                                editor=editor)
        try:
            terminal.wait_for(PROMPT, "the first prompt")
            if editor:
                # Left works: the editor reads, at the terminal type's size.
                terminal.turn(b"mp" + LEFT + LEFT + b"h" + END + b".\r", b"\r\n" + HMP, "hmp.")
            else:
                terminal.turn(b"mp.\r", b"mp.\r\n" + MP, "mp. without the editor")
            quit(terminal, echo=None)
        finally:
            terminal.close()

    return case


def ctrl_z_without_job_control(rest):
    """The program leads its own session, where there is no job control:
    Ctrl-Z stops nothing, and the line goes on with `rest` (all of it
    without the editor, where the terminal drops the line typed so far)."""

    def case(terminal):
        terminal.wait_for(PROMPT, "the first prompt")
        terminal.type(b"mp")
        terminal.wait_for(PROMPT + b"mp", "the echo of mp")
        terminal.type(b"\x1a")
        time.sleep(0.2)
        terminal.shown = b""
        terminal.type(rest)
        terminal.wait_for(MP + PROMPT, "mp. after Ctrl-Z")
        quit(terminal, echo=None)

    return case


def case_stop_and_continue_signals(terminal):
    """SIGTSTP and then SIGCONT sent to the program interrupt its read,
    which goes on."""
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.type(b"mp")
    terminal.wait_for(PROMPT + b"mp", "the echo of mp")
    for number in (signal.SIGTSTP, signal.SIGCONT, signal.SIGWINCH):
        os.kill(terminal.process.pid, number)
        time.sleep(0.1)
    terminal.shown = b""
    terminal.type(b".\r")
    terminal.wait_for(MP + PROMPT, "mp. after SIGTSTP, SIGCONT and SIGWINCH")
    quit(terminal, echo=None)


# A shell's job control in brief: the program in a process group of its own
# in the foreground; when it stops, a mark on the terminal, the terminal's
# settings as the program left them, and then `fg`.
JOB_SHELL = r"""
import os, signal, sys
signal.signal(signal.SIGTTOU, signal.SIG_IGN)
child = os.fork()
if child == 0:
    os.setpgid(0, 0)
    os.tcsetpgrp(0, os.getpid())
    os.execv(sys.argv[1], sys.argv[1:])
os.setpgid(child, child)
while True:
    _, status = os.waitpid(child, os.WUNTRACED)
    if os.WIFSTOPPED(status):
        os.tcsetpgrp(0, os.getpgrp())
        os.write(1, b"\r\n[stopped]\r\n")
        import subprocess
        os.write(1, b"[" + subprocess.run(["stty", "-g"], capture_output=True).stdout.strip()
                 + b"]\r\n")
        os.tcsetpgrp(0, child)
        os.killpg(child, signal.SIGCONT)
        continue
    sys.exit(os.waitstatus_to_exitcode(status) & 0xff)
"""


def case_sizes_at_the_bounds(run):
    """The editor draws in windows of 2 rows, of 10 columns and of 250,000
    characters, and in none smaller or larger: it reads with the terminal's
    echo off, where the terminal itself echoes otherwise."""
    run.needs_editor()
    for size, editing in (((2, 10), True), ((1, 10), False), ((2, 9), False),
                          ((500, 500), True), ((500, 501), False), ((501, 500), False)):
        terminal = run.terminal(size=size, editor=False)
        try:
            if editing:
                terminal.wait_for_editor()  # the prompt is drawn to the window's width
            else:
                terminal.wait_for(PROMPT, f"the first prompt at {size}")
                time.sleep(0.3)  # time enough for an editor to start
            echo = bool(termios.tcgetattr(terminal.slave)[3] & termios.ECHO)
            if echo == editing:
                raise Failure(f"at {size} the editor {'does not read' if editing else 'reads'}")
            terminal.editor = editing
            quit(terminal, echo=None)
        finally:
            terminal.close()


def case_ctrl_z_with_job_control(run):
    """Ctrl-Z stops the program with the terminal as it was, and `fg`
    brings it back with the line redrawn."""
    run.needs_editor()
    script = os.path.join(run.work, "job_shell.py")
    with open(script, "w") as out:
        out.write(JOB_SHELL)
    terminal = run.terminal(sys.executable, arguments=(script, run.program), editor=True)
    try:
        terminal.wait_for(PROMPT, "the first prompt")
        terminal.type(b"mp")
        terminal.wait_for(PROMPT + b"mp", "the echo of mp")
        if b"[stopped]" in terminal.shown:
            raise Failure("the program stopped before Ctrl-Z")
        terminal.shown = b""
        terminal.type(b"\x1a")
        terminal.wait_for(b"[stopped]\r\r\n", "the stop", anywhere=True)
        terminal.wait_for(PROMPT[2:] + b"mp", "the line redrawn", anywhere=True)
        if termios.tcgetattr(terminal.slave)[3] & termios.ECHO:
            raise Failure("after fg the editor's settings are not back")
        stopped_with = terminal.shown.split(b"[stopped]\r\r\n[")[1].split(b"]")[0]
        if stopped_with != terminal.settings_before.strip():
            raise Failure(f"stopped with the settings {stopped_with!r}")
        terminal.shown = b""
        terminal.type(b".\r")
        terminal.wait_for(MP + PROMPT, "mp. after fg")
        quit(terminal, echo=None)
    finally:
        terminal.close()


def unknown_terminal_type(term):
    """A terminal type the terminal library does not know, or none: no
    message of the library's, and the dialogue at the terminal's echo."""

    def case(run):
        with tempfile.TemporaryFile() as errors:
            terminal = run.terminal(environment={"TERM": term}, stderr=errors, editor=False)
            try:
                terminal.wait_for(PROMPT, "the first prompt")
                time.sleep(0.3)  # time enough for an editor to start
                if not termios.tcgetattr(terminal.slave)[3] & termios.ECHO:
                    raise Failure("the editor reads")
                terminal.turn(b"mp.\r", b"mp.\r\n" + MP, "mp.")
                quit(terminal)
            finally:
                terminal.close()
            errors.seek(0)
            written = errors.read()
        if written:
            raise Failure(f"standard error holds {written!r}")

    return case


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
    "shrink_to_2x80_after_200_keys":
        with_terminal(shrink_after_a_long_line(200, [(2, 80)])),
    "shrink_to_1x80_after_100_keys":
        with_terminal(shrink_after_a_long_line(100, [(1, 80)])),
    "shrink_to_3x2_and_1x1_after_300_keys":
        with_terminal(shrink_after_a_long_line(300, [(3, 2), (1, 1)])),
    "start_at_1x1": with_terminal(shrink_after_a_long_line(10, []), size=(1, 1), editor=False),
    "window_grows_past_the_editor": with_terminal(case_window_grows_past_the_editor),
    "sizes_at_the_bounds": case_sizes_at_the_bounds,
    "window_of_65535x65535": huge_window((65535, 65535), None, editor=False),
    "no_size_and_a_huge_environment":
        huge_window((0, 0), {"COLUMNS": "65535", "LINES": "65535"}, editor=True),
    "ctrl_z_without_job_control": with_terminal(ctrl_z_without_job_control(b".\r")),
    "ctrl_z_without_job_control_or_editor":
        with_terminal(ctrl_z_without_job_control(b"mp.\r"), without_editing=True),
    "stop_and_continue_signals": with_terminal(case_stop_and_continue_signals),
    "ctrl_z_with_job_control": case_ctrl_z_with_job_control,
    "hostile_terminal_type": unknown_terminal_type("\x1b[2J\x1b]0;pwned\x07xx"),
    "no_terminal_type": unknown_terminal_type(None),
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
