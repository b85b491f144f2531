#!/usr/bin/env python3
"""The line editor held against what a terminal can do to it: windows of
any size and changes of size, signals, and terminal types it does not
know. Each case ends normally, with the answer it must give.

usage: terminal_safety.py --list | --case NAME PROGRAM PROGRAM_WITHOUT_EDITING
       [--no-line-editor] (see pty_terminal.py)
"""
import os
import signal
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
    terminal = run.terminal(sys.executable, arguments=(script, run.program, "--plain"), editor=True,
                            plain=False)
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
}

if __name__ == "__main__":
    sys.exit(run_cases(CASES))
