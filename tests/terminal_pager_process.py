#!/usr/bin/env python3
"""The pager's process at a terminal: all of a long answer reaches it, a
pager that quits at once or gets Ctrl-C gives the question back, one that
cannot be found in PATH or as a path is reported, and the terminal is as it
was after it; typed into a pseudo-terminal.

usage: terminal_pager_process.py --list
       terminal_pager_process.py --case NAME TIMETABLE TIMETABLE_WITHOUT_EDITING

--list prints the names of the cases, one a line; --case runs one, with
TIMETABLE the program as built (and, for the case that needs it, the same
program built without a line editor), and exits 0 when it passes, 1 when
it fails and 77 when it cannot run here.
"""
import itertools
import os
import sys
import time

import desk_session as session
from desk_session import (HUGE, PROMPT, PROMPT_END, TALL, WAIT, Failure, Terminal, got,
                          named_cases, recording_pager, run, tall_answer, write)


def case_pager_quits_at_once(program, work):
    """A pager that reads nothing: the answer of 9! rows stops at the broken
    pipe, the prompt comes back, and the next answer shows."""
    write(work, "data", HUGE)
    terminal = Terminal(program, work, environment={"PAGER": "true"})
    try:
        terminal.wait_for(PROMPT, "the first prompt")
        terminal.shown = b""
        terminal.type(b"abcdefghi.\r")
        terminal.wait_for(b"i.\r\n" + PROMPT, "the prompt after the pager quit")
        terminal.shown = b""
        terminal.type(b"a.\r")
        terminal.wait_for(PROMPT, "the next answer")
        if b"9 possible timetables\r\nAdding one subject:\r\n" not in terminal.shown:
            raise Failure(f"the next answer: the terminal shows {terminal.shown[-400:]!r}")
        terminal.quit()
        if terminal.standard_error() != b"":
            raise Failure(f"standard error holds {terminal.standard_error()!r}")
    finally:
        terminal.close()


def case_pager_not_found(program, work):
    """The pager's first word names no program: one line on standard error,
    once, and the answers on the terminal."""
    write(work, "data", TALL)
    terminal = Terminal(program, work,
                        environment={"PAGER": "no-such-pager\x1b[2J -R", "PATH": work})
    try:
        terminal.wait_for(PROMPT, "the first prompt")
        shown = tall_answer().replace(b"\n", b"\r\n")
        for _ in range(2):
            terminal.shown = b""
            terminal.type(b"abcd.\r")
            terminal.wait_for(shown + PROMPT, "the answer on the terminal")
        terminal.quit()
        expected = b"timetable: cannot run pager 'no-such-pager\\x1b[2J': not found\n"
        if terminal.standard_error() != expected:
            raise Failure(f"standard error holds {terminal.standard_error()!r}")
    finally:
        terminal.close()


def case_pager_as_a_path(program, work):
    """A first word with a slash is looked for as a path, not in PATH."""
    write(work, "data", TALL)
    recording_pager(work)
    terminal = Terminal(program, work,
                        environment={"PAGER": "./pager --ignored", "PATH": "/usr/bin:/bin"})
    try:
        terminal.wait_for(PROMPT, "the first prompt")
        terminal.shown = b""
        terminal.type(b"abcd.\r")
        terminal.wait_for(b"abcd.\r\n" + PROMPT, "the prompt after the pager")
        if got(work) != tall_answer():
            raise Failure(f"the pager got {got(work)!r}")
        terminal.quit()
    finally:
        terminal.close()


def case_ctrl_c_in_the_pager(program, work):
    """Ctrl-C ends the pager, not the program."""
    write(work, "data", TALL)
    pager = recording_pager(work, f'touch "{work}/waiting"\nsleep 20\n')
    terminal = Terminal(program, work, environment={"PAGER": pager})
    try:
        terminal.wait_for(PROMPT, "the first prompt")
        terminal.shown = b""
        terminal.type(b"abcd.\r")
        deadline = time.monotonic() + WAIT
        while not os.path.exists(os.path.join(work, "waiting")):
            if time.monotonic() > deadline:
                raise Failure("the pager did not start")
            time.sleep(0.05)
        os.write(terminal.master, b"\x03")
        terminal.wait_for(PROMPT, "the prompt after Ctrl-C in the pager")
        terminal.quit()
    finally:
        terminal.close()


def case_answer_of_many_buffers_through_the_pager(program, work):
    """15,120 rows, 700 kB: all of it reaches the pager, in order."""
    write(work, "data", HUGE)
    terminal = Terminal(program, work, environment={"PAGER": recording_pager(work)})
    try:
        terminal.wait_for(PROMPT_END, "the first prompt")
        terminal.shown = b""
        terminal.type(b"abcde.\r")
        terminal.wait_for(b"abcde.\r\n" + PROMPT, "the prompt after the pager")
        empty = b"".join(b"%3d  " % j for j in range(1, 10)) + b"\n"
        rows = b""
        for slots in itertools.permutations(range(1, 10), 5):
            occupant = {slot: key for key, slot in zip("ABCDE", slots)}
            rows += "".join(f"{j:3d} {occupant.get(j, ' ')}" for j in range(1, 10)).encode() + b"\n"
        expected = (b"\nFixed lectures as follows:\n" + empty
                    + b"Fixed and alternative lectures as follows:\n" + rows
                    + b"15120 possible timetables\n"
                    + b"Adding one subject:\n"
                    + b"".join(b"  %c: 60480 possible timetables\n" % key for key in b"FGHI"))
        if got(work) != expected:
            raise Failure(f"the pager got {len(got(work) or b'')} bytes, not {len(expected)}")
        terminal.quit()
    finally:
        terminal.close()


def pager_in_path(where, what):
    """PAGER names a program by its name alone, looked for in PATH: a folder
    of its own ("bin"), or the current folder as an empty entry ("cwd").
    `what` stands there by that name: the pager ("program"), or a folder or
    a file that cannot be run, which are no pager."""
    def case(program, work):
        write(work, "data", TALL)
        folder = os.path.join(work, "bin") if where == "bin" else work
        os.makedirs(folder, exist_ok=True)
        name = os.path.join(folder, "my-pager")
        if what == "folder":
            os.mkdir(name)
        else:
            os.rename(recording_pager(work), name)
            if what == "not_executable":
                os.chmod(name, 0o644)
        search = f"{work}/bin:/usr/bin:/bin" if where == "bin" else ":/usr/bin:/bin"
        terminal = Terminal(program, work, environment={"PAGER": "my-pager", "PATH": search})
        try:
            terminal.wait_for(PROMPT_END, "the first prompt")
            terminal.shown = b""
            terminal.type(b"abcd.\r")
            terminal.wait_for(PROMPT, "the prompt after the answer")
            terminal.quit()
            errors = terminal.standard_error()
        finally:
            terminal.close()
        if what == "program" and (got(work) != tall_answer() or errors != b""):
            raise Failure(f"the pager got {got(work)!r}; standard error {errors!r}")
        if what != "program" and errors != b"timetable: cannot run pager 'my-pager': not found\n":
            raise Failure(f"standard error holds {errors!r}")
    return case


def case_terminal_restored_after_the_pager(program, work):
    """The recording pager leaves the terminal without echo: the second
    pager finds it as the first did. The line editor sets the terminal anew
    for every line it reads, so the program without it shows the fault."""
    write(work, "data", TALL)
    pager = recording_pager(work)
    with open(pager, "r+") as f:
        script = f.read().replace("#!/bin/sh\n", f'#!/bin/sh\nstty -g < /dev/tty >> "{work}/before"\n')
        f.seek(0)
        f.write(script)
    terminal = Terminal(session.without_editing, work, environment={"PAGER": pager}, editor=False)
    try:
        terminal.wait_for(PROMPT, "the first prompt")
        for _ in range(2):
            terminal.shown = b""
            terminal.type(b"abcd.\r")
            terminal.wait_for(PROMPT, "the prompt after the pager")
        terminal.quit()
    finally:
        terminal.close()
    with open(os.path.join(work, "before")) as f:
        first, second = f.read().splitlines()
    if first != second:
        raise Failure(f"the terminal was {first}, then {second}")


def cases():
    table = {}
    for name, where, what in (("pager_found_in_path", "bin", "program"),
                              ("pager_in_the_current_folder", "cwd", "program"),
                              ("pager_that_is_a_folder", "bin", "folder"),
                              ("pager_that_cannot_run", "bin", "not_executable")):
        table[name] = pager_in_path(where, what)
    table.update(named_cases(globals()))
    return table


if __name__ == "__main__":
    sys.exit(run(cases()))
