#!/usr/bin/env python3
"""Which answers go through the pager at a terminal: tall ones and not
short ones, by the window's size or LINES and COLUMNS, never with
--no-pager, --plain, an empty PAGER or PAGER=cat; typed into a
pseudo-terminal.

usage: terminal_pager.py --list
       terminal_pager.py --case NAME TIMETABLE TIMETABLE_WITHOUT_EDITING

--list prints the names of the cases, one a line; --case runs one, with
TIMETABLE the program as built (and, for the case that needs it, the same
program built without a line editor), and exits 0 when it passes, 1 when
it fails and 77 when it cannot run here.
"""
import fcntl
import os
import struct
import sys
import termios

from desk_session import (PROMPT, PROMPT_END, TALL, TALL_SUMMARY, WEEK, WEEK_START, Failure,
                          Terminal, got, named_cases, recording_pager, run, start, tall_answer,
                          write)
from pty_terminal import MP



def pager_case(environment=None, args=(), paged=True, rows=24, columns=80, text=TALL,
               start_shown=TALL_SUMMARY, less="FRX"):
    """The answer to abcd., 29 rows: through the recording pager when
    `paged`, else on the terminal."""
    def case(program, work):
        write(work, "data", text)
        env = {"PAGER": recording_pager(work)}
        env.update(environment or {})
        terminal = Terminal(program, work, args=args, environment=env, rows=rows, columns=columns)
        try:
            start(terminal, start_shown, "the start")
            # The pager leaves the terminal's echo off: wait for it to be
            # set back before typing again.
            terminal.shown = b""
            terminal.type(b"abcd.\r")
            if paged:
                terminal.wait_for(PROMPT_END, "the prompt after the pager")
                if got(work) != tall_answer():
                    raise Failure(f"the pager got {got(work)!r}")
                with open(os.path.join(work, "less"), "rb") as f:
                    if f.read() != less.encode():
                        raise Failure("LESS is not as it should be for the pager")
                if not terminal.shown.startswith(b"abcd.\r\n" + PROMPT[:12]):
                    raise Failure(f"besides the pager, the terminal shows {terminal.shown!r}")
            else:
                shown = tall_answer().replace(b"\n", b"\r\n") + PROMPT[:12]
                terminal.wait_for(PROMPT_END, "the answer on the terminal")
                if shown not in terminal.shown:
                    raise Failure(f"the terminal shows {terminal.shown[-400:]!r}")
                if got(work) is not None:
                    raise Failure("the pager ran")
            terminal.quit()
            if terminal.standard_error() != b"":
                raise Failure(f"standard error holds {terminal.standard_error()!r}")
        finally:
            terminal.close()
    return case


PAGERS = {
    "tall_answer_through_the_pager": {},
    "less_set_is_kept": {"environment": {"LESS": "-S"}, "less": "-S"},
    "no_pager_option": {"environment": {}, "args": ("--no-pager",), "paged": False},
    "empty_pager": {"environment": {"PAGER": ""}, "paged": False},
    "pager_cat": {"environment": {"PAGER": "cat"}, "paged": False},
    "plain_has_no_pager": {"environment": {}, "args": ("--plain", "-e"), "paged": False,
                           "start_shown": b""},
    # 29 rows fit a window of 30 rows, with one row left for the prompt.
    "window_taller_than_the_answer": {"environment": {}, "rows": 30, "paged": False},
    "window_one_row_short": {"environment": {}, "rows": 29},
    # A window that reports no size: LINES, else 24 rows; COLUMNS, else 80.
    "lines_from_the_environment": {"environment": {"LINES": "60", "COLUMNS": "30"}, "rows": 0,
                                   "columns": 0, "paged": False,
                                   "start_shown": b"4 subjects in data:\r\nA Art      C Chemistry\r\n"
                                                  b"B Biology  D Drama\r\n"},
    "no_size_at_all": {"environment": {}, "rows": 0, "columns": 0},
    # At 40 columns each row of a timetable takes two rows.
    "narrow_window": {"environment": {}, "rows": 40, "columns": 40},
}


def case_short_answer_not_paged(program, work):
    write(work, "data", WEEK)
    terminal = Terminal(program, work, environment={"PAGER": recording_pager(work)})
    try:
        start(terminal, WEEK_START, "the start")
        terminal.turn(b"mp.\r", MP + b"\r\nAdding one subject:\r\n  A: 3 possible timetables\r\n"
                      b"  D: 3 possible timetables\r\n  E: 3 possible timetables\r\n", "mp.")
        terminal.quit()
        if got(work) is not None:
            raise Failure("the pager ran for a short answer")
    finally:
        terminal.close()


def case_resized_before_the_answer(program, work):
    """The window's size is read when each answer comes."""
    write(work, "data", TALL)
    terminal = Terminal(program, work, environment={"PAGER": recording_pager(work)})
    try:
        terminal.wait_for(PROMPT, "the first prompt")
        fcntl.ioctl(terminal.slave, termios.TIOCSWINSZ, struct.pack("HHHH", 40, 80, 0, 0))
        terminal.shown = b""
        terminal.type(b"abcd.\r")
        terminal.wait_for(tall_answer().replace(b"\n", b"\r\n") + PROMPT, "the answer")
        if got(work) is not None:
            raise Failure("the pager ran in a window the answer fits")
        terminal.quit()
    finally:
        terminal.close()


# Four names, 74 columns and three gaps: 80 columns; and an answer of 24
# rows: 18 timetables, the count, the advice for Z.
EIGHTY = ("A A1A2A3. Applied Arithmetic\nB A4A5A6. Biology Laboratory\n"
          "C A7A8. Chemistry Practice\nD 9. Drama Studio\n.\n")
EIGHTY_SUMMARY = (b"4 subjects in data:\r\n"
                  b"A Applied Arithmetic  B Biology Laboratory  C Chemistry Practice  "
                  b"D Drama Studio\r\n")


def window_without_size(environment, paged, shown):
    """A window that reports no size: 24 rows and 80 columns, else LINES and
    COLUMNS when they hold a number from 1 to 65535."""
    def case(program, work):
        write(work, "data", EIGHTY)
        env = {"PAGER": recording_pager(work)}
        env.update(environment)
        terminal = Terminal(program, work, environment=env, rows=0, columns=0)
        try:
            start(terminal, shown, "the start")
            terminal.shown = b""
            terminal.type(b"abcz.\r")
            terminal.wait_for(PROMPT, "the prompt after the answer")
            if (got(work) is not None) != paged:
                raise Failure("the pager ran" if not paged else "the pager did not run")
            terminal.quit()
        finally:
            terminal.close()
    return case


def cases():
    table = {}
    for name, settings_of_case in PAGERS.items():
        table[name] = pager_case(**settings_of_case)
    for name, environment, paged, shown in (
            ("no_size_24_rows_80_columns", {}, True, EIGHTY_SUMMARY),
            ("no_size_lines_and_columns", {"LINES": "65535", "COLUMNS": "79"}, False,
             b"4 subjects in data:\r\nA Applied Arithmetic  C Chemistry Practice\r\n"
             b"B Biology Laboratory  D Drama Studio\r\n"),
            ("no_size_lines_out_of_range", {"LINES": "65536", "COLUMNS": "0"}, True,
             EIGHTY_SUMMARY),
            ("no_size_lines_not_a_number", {"LINES": "25x"}, True, EIGHTY_SUMMARY)):
        table[name] = window_without_size(environment, paged, shown)
    table.update(named_cases(globals()))
    return table


if __name__ == "__main__":
    sys.exit(run(cases()))
