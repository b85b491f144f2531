#!/usr/bin/env python3
"""Whole choices in the line editor's history, kept between runs, and the
words people type to leave.

usage: terminal_history.py --list | --case NAME PROGRAM PROGRAM_WITHOUT_EDITING
       [--no-line-editor] (see pty_terminal.py)
"""
import os
import stat
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_terminal import *  # noqa: E402,F401,F403

LEAVING_WORDS = [b"quit", b"  EXIT ", b"Bye", b"\\q", b":Q", b" qUiT"]


def session(run, environment, turns, stderr=None, plain=True):
    """Runs the program once with the editor: each turn is the keys of a
    line and the answer after its echo; then a lone full stop. Returns what
    it wrote to standard error."""
    run.needs_editor()
    with tempfile.TemporaryFile() as errors:
        terminal = run.terminal(environment=environment, stderr=errors, plain=plain)
        try:
            terminal.wait_for(PROMPT, "the first prompt")
            for keys, answer in turns:
                terminal.turn(keys, answer, repr(keys))
            quit(terminal)
        finally:
            terminal.close()
        errors.seek(0)
        return errors.read()


def lines_of(path):
    with open(path, "rb") as kept:
        return kept.read().split(b"\n")[:-1]


def case_choice_over_two_lines(run):
    """A choice typed over two lines comes back whole with Up: Enter
    answers it again, and it is kept as one line."""
    path = os.path.join(run.work, "history")
    session(run, {"TIMETABLE_HISTORY": path},
            [(b"mp\rh.\r", MORE + b"h.\r\n" + MPH), (UP + b"\r", b"mp h.\r\n" + MPH)])
    if lines_of(path) != [b"mp h."]:
        raise Failure(f"the history file holds {lines_of(path)!r}")


def case_kept_between_runs(run):
    path = os.path.join(run.work, "history")
    session(run, {"TIMETABLE_HISTORY": path}, [(b"h.\r", b"\r\n" + H), (b"mp.\r", b"\r\n" + MP)])
    mode = stat.S_IMODE(os.stat(path).st_mode)
    if mode != 0o600:
        raise Failure(f"the history file has mode {mode:o}")
    # Up twice: the line before the last of the run before.
    session(run, {"TIMETABLE_HISTORY": path}, [(UP + UP + b"\r", b"\r\n" + H)])
    if lines_of(path) != [b"h.", b"mp.", b"h."]:
        raise Failure(f"the history file holds {lines_of(path)!r}")


def default_place(environment, place):
    """Without TIMETABLE_HISTORY the file goes to `place` under the case's
    folder, its missing folders made with mode 0700."""

    def case(run):
        environment_here = {"TIMETABLE_HISTORY": None}
        for name, value in environment.items():
            environment_here[name] = value.replace("WORK", run.work) if value else value
        session(run, environment_here, [(b"h.\r", b"\r\n" + H)])
        path = os.path.join(run.work, place)
        if lines_of(path) != [b"h."]:
            raise Failure(f"{place} holds {lines_of(path)!r}")
        folder = os.path.dirname(path)
        mode = stat.S_IMODE(os.stat(folder).st_mode)
        if mode != 0o700:
            raise Failure(f"the folder {folder} has mode {mode:o}")

    return case


def case_no_home(run):
    """With neither HOME nor XDG_STATE_HOME there is no history file, and
    no message."""
    errors = session(run, {"TIMETABLE_HISTORY": None, "HOME": None, "XDG_STATE_HOME": None},
                     [(b"h.\r", b"\r\n" + H)])
    if errors or os.listdir(run.work) != ["data"]:
        raise Failure(f"standard error {errors!r}, the folder holds {os.listdir(run.work)}")


def case_turned_off(run):
    errors = session(run, {"TIMETABLE_HISTORY": "", "XDG_STATE_HOME": run.work},
                     [(b"h.\r", b"\r\n" + H)])
    if errors or os.listdir(run.work) != ["data"]:
        raise Failure(f"standard error {errors!r}, the folder holds {os.listdir(run.work)}")


def case_cannot_be_saved(run):
    """A history file in a folder that does not exist: one line on standard
    error, the name escaped, and the answers and the status as ever."""
    path = os.path.join(run.work, "no\x1bsuch", "history")
    errors = session(run, {"TIMETABLE_HISTORY": path},
                     [(b"h.\r", b"\r\n" + H), (b"mp.\r", b"\r\n" + MP)])
    shown = path.replace("\x1b", "\\x1b").encode()
    if errors != b"timetable: cannot save history to " + shown + b": No such file or directory\n":
        raise Failure(f"standard error {errors!r}")


def case_write_fails(run):
    """A write of the history file that fails is reported with its reason,
    and the file before is left as it was."""
    path = os.path.join(run.work, "history")
    library = run.library("TIMETABLE_FAIL_SYSCALL")
    for errno, reason in ((28, "No space left on device"), (1, "Operation not permitted")):
        with open(path, "wb") as kept:
            kept.write(b"mp.\n")
        # The new file is the first one the program opens past the terminal
        # library's and the editor's: descriptor 4.
        environment = {"TIMETABLE_HISTORY": path, "LD_PRELOAD": library, "FAIL_SYSCALL": "write",
                       "FAIL_FD": "4", "FAIL_ERRNO": str(errno)}
        errors = session(run, environment, [(b"h.\r", b"\r\n" + H)])
        if errors != f"timetable: cannot save history to {path}: {reason}\n".encode():
            raise Failure(f"standard error {errors!r}")
        if lines_of(path) != [b"mp."] or [name for name in os.listdir(run.work) if "." in name]:
            raise Failure(f"the history file holds {lines_of(path)!r}, the folder "
                          f"{os.listdir(run.work)}")


def case_name_too_long(run):
    """A history file whose name is too long to hold: one line, and no
    history."""
    path = os.path.join(run.work, "a" * 5000)
    errors = session(run, {"TIMETABLE_HISTORY": path}, [(b"h.\r", b"\r\n" + H)])
    expected = f"timetable: cannot read history from {path[:4095]}: File name too long\n"
    if errors != expected.encode() or os.listdir(run.work) != ["data"]:
        raise Failure(f"standard error {errors!r}, the folder holds {os.listdir(run.work)}")


def case_choice_too_long(run):
    """A choice of more than 4,096 bytes is not kept, not even its start."""
    path = os.path.join(run.work, "history")
    session(run, {"TIMETABLE_HISTORY": path},
            [(b"h.\r", b"\r\n" + H), (b"mp\r" + b" " * 4100 + b"h.\r", MPH),
             (UP + b"\r", b"\r\n" + H)])
    if lines_of(path) != [b"h."]:
        raise Failure(f"the history file holds {lines_of(path)!r}")


def case_cannot_be_read(run):
    """A history file that is a folder can be neither read nor saved."""
    path = os.path.join(run.work, "folder")
    os.mkdir(path)
    errors = session(run, {"TIMETABLE_HISTORY": path}, [(b"h.\r", b"\r\n" + H)])
    expected = (f"timetable: cannot read history from {path}: Is a directory\n"
                f"timetable: cannot save history to {path}: Is a directory\n").encode()
    if errors != expected:
        raise Failure(f"standard error {errors!r}")


def case_at_most_500_entries(run):
    """Of 501 lines kept, the oldest goes: Up 600 times reaches the second."""
    path = os.path.join(run.work, "history")
    with open(path, "wb") as kept:
        kept.write(b"m.\np.\n" + b"".join(b"h.%d\n" % n for n in range(3, 502)))
    session(run, {"TIMETABLE_HISTORY": path}, [(UP * 600 + b"\r", b"\r\n" + P)])
    kept = lines_of(path)
    if len(kept) != 500 or kept[0] != b"h.3" or kept[-1] != b"p.":
        raise Failure(f"the history file holds {len(kept)} lines, {kept[:2]!r} ... {kept[-2:]!r}")


def case_longest_entry(run):
    """Lines of up to 4,096 bytes are read from the file; a longer one is
    left out."""
    path = os.path.join(run.work, "history")
    with open(path, "wb") as kept:
        kept.write(b"mp.\n" + b"h." + b" " * 4094 + b"\n" + b"p." + b" " * 4095 + b"\n")
    session(run, {"TIMETABLE_HISTORY": path}, [(UP + b"\r", b"\r\n" + H)])


def case_last_to_end_writes(run):
    """Two runs at once: the one that ends last writes the file."""
    run.needs_editor()
    path = os.path.join(run.work, "history")
    environment = {"TIMETABLE_HISTORY": path}
    first = run.terminal(environment=environment)
    second = run.terminal(environment=environment)
    try:
        for terminal in (first, second):
            terminal.wait_for(PROMPT, "the first prompt")
        first.turn(b"mp.\r", b"\r\n" + MP, "mp. in the first run")
        second.turn(b"h.\r", b"\r\n" + H, "h. in the second run")
        quit(second)
        quit(first)
    finally:
        first.close()
        second.close()
    if lines_of(path) != [b"mp."]:
        raise Failure(f"the history file holds {lines_of(path)!r}")


def case_kept_through_ctrl_c(run):
    run.needs_editor()
    path = os.path.join(run.work, "history")
    terminal = run.terminal(environment={"TIMETABLE_HISTORY": path})
    try:
        terminal.wait_for(PROMPT, "the first prompt")
        terminal.turn(b"mp.\r", b"\r\n" + MP, "mp.")
        terminal.type(b"h\x03")
        if terminal.status() != -2:
            raise Failure("Ctrl-C did not end the program by its signal")
    finally:
        terminal.close()
    if lines_of(path) != [b"mp."]:
        raise Failure(f"the history file holds {lines_of(path)!r}")


# The advice that comes at a terminal without --plain, after the answers to
# quit., h. and mp quit.
QUIT_ADVICE = (b"\r\nQ, U, I and T have no lectures in the timetable file.\r\n"
               b"Adding one subject:\r\n  A: 1 possible timetables\r\n  D: 1 possible timetables\r\n"
               b"  H: 1 possible timetables\r\n  M: 2 possible timetables\r\n"
               b"  P: 2 possible timetables\r\n")
H_ADVICE = (b"\r\nAdding one subject:\r\n  A: 1 possible timetables\r\n  D: 1 possible timetables\r\n"
            b"  P: 2 possible timetables\r\n")
MP_QUIT_ADVICE = (b"\r\nQ, U, I and T have no lectures in the timetable file.\r\n"
                  b"Adding one subject:\r\n  A: 3 possible timetables\r\n  D: 3 possible timetables\r\n")


def leaving_words(without_editing):
    """Each word alone on a line that opens a choice gets how to end and
    the question again; with its full stop, or on a later line of a choice,
    it is keys."""

    def case(run):
        # The words are heard where the program is the student's desk, that
        # is without --plain.
        terminal = run.terminal(run.plain_program if without_editing else None, plain=False)
        # Without the editor the terminal echoes the line itself.
        try:
            terminal.wait_for(PROMPT, "the first prompt")
            for word in LEAVING_WORDS:
                terminal.turn(word + b"\r", word + b"\r\n" + HOW_TO_END, repr(word))
            terminal.turn(b"quit.\r", b"quit.\r\n" + NO_LECTURES + QUIT_ADVICE, "quit.")
            terminal.type(b"mp\r")
            terminal.wait_for(MORE, "the continuation prompt after mp")
            terminal.type(b"quit\r")
            terminal.wait_for(b"quit\r\n" + MORE, "the continuation prompt after quit")
            terminal.turn(b".\r", b".\r\n" + MP + MP_QUIT_ADVICE, "mp, quit and a full stop")
            quit(terminal)
        finally:
            terminal.close()

    return case


def case_leaving_words_not_kept(run):
    path = os.path.join(run.work, "history")
    session(run, {"TIMETABLE_HISTORY": path},
            [(b"h.\r", b"\r\n" + H + H_ADVICE), (b"quit\r", b"quit\r\n" + HOW_TO_END),
             (UP + b"\r", b"\r\n" + H + H_ADVICE)], plain=False)
    if lines_of(path) != [b"h."]:
        raise Failure(f"the history file holds {lines_of(path)!r}")


def case_leaving_words_where_nobody_sees(run):
    """With standard output in a file, quit is keys, as in a pipe."""
    path = os.path.join(run.work, "out")
    with open(path, "wb") as out:
        terminal = run.terminal(stdout=out, editor=False)
        try:
            terminal.type(b"quit\r.\r.\r")
            status = terminal.status()
        finally:
            terminal.close()
    with open(path, "rb") as out:
        written = out.read()
    prompt = PROMPT.replace(b"\r\n", b"\n")
    if status != 0 or written != prompt + NO_LECTURES.replace(b"\r\n", b"\n") + prompt:
        raise Failure(f"exit status {status}, the file holds {written!r}")


CASES = {
    "choice_over_two_lines": case_choice_over_two_lines,
    "kept_between_runs": case_kept_between_runs,
    "in_the_home_folder": default_place({"HOME": "WORK"}, ".local/state/timetable/history"),
    "in_the_state_folder": default_place({"XDG_STATE_HOME": "WORK/state"},
                                         "state/timetable/history"),
    "relative_state_folder_ignored":
        default_place({"HOME": "WORK", "XDG_STATE_HOME": "state"},
                      ".local/state/timetable/history"),
    "no_home": case_no_home,
    "turned_off": case_turned_off,
    "cannot_be_saved": case_cannot_be_saved,
    "cannot_be_read": case_cannot_be_read,
    "write_fails": case_write_fails,
    "name_too_long": case_name_too_long,
    "choice_too_long": case_choice_too_long,
    "at_most_500_entries": case_at_most_500_entries,
    "longest_entry": case_longest_entry,
    "last_to_end_writes": case_last_to_end_writes,
    "kept_through_ctrl_c": case_kept_through_ctrl_c,
    "leaving_words": leaving_words(False),
    "leaving_words_without_editor": leaving_words(True),
    "leaving_words_not_kept": case_leaving_words_not_kept,
    "leaving_words_where_nobody_sees": case_leaving_words_where_nobody_sees,
}

if __name__ == "__main__":
    sys.exit(run_cases(CASES))
