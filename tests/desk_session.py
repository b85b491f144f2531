"""The program at the student's desk on a pseudo-terminal, over the one
terminal of pty_terminal.py, for terminal_desk.py, terminal_pager.py and
terminal_pager_process.py; and the fixtures the pager's scripts share.

Each case runs the program in a fresh folder with its own data file, home
and state folder, and no history file, waits for what it must show before
typing on, and gives up after a few seconds.
"""
import itertools
import os
import tempfile

import pty_terminal
from pty_terminal import PROMPT, Failure

WAIT = pty_terminal.WAIT  # seconds for any one thing the program must show

WEEK = ("M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\nA 7. Art\nD 8. Drama\n"
        "E 9. English literature and composition\n.\n")
WEEK_START = (b"6 subjects in data:\r\n"
              b"A Art  D Drama  E English literature a  H History  M Mathematics  P Physics\r\n")


# The program built without a line editor, where the command line gives it.
without_editing = None


class Terminal(pty_terminal.Terminal):
    """The program at the student's desk, on a fresh pseudo-terminal: 24
    lines of 80 columns unless told otherwise, without --plain, with no
    pager settings from outside and a state folder of its own, and its
    standard error kept."""

    def __init__(self, program, work, args=(), environment=None, rows=24, columns=80,
                 editor=True):
        self.errors = tempfile.TemporaryFile()
        env = {name: None for name in ("PAGER", "LESS", "LINES", "COLUMNS")}
        env["XDG_STATE_HOME"] = os.path.join(work, "state")
        env.update(environment or {})
        super().__init__(program, work, environment=env, stderr=self.errors, editor=editor,
                         size=(rows, columns), arguments=args, plain=False)

    def turn(self, keys, answer, what):
        """Types a line and checks all that the terminal shows up to the next
        prompt: the line's echo, its line end and the answer."""
        super().turn(keys, answer, what)
        echo = keys.replace(b"\r", b"\r\n")
        if self.shown != echo + answer + PROMPT:
            raise Failure(f"{what}: the terminal shows {self.shown!r}")

    def quit(self):
        """A lone full stop: the program ends with status 0, the terminal's
        settings as they were before it started."""
        pty_terminal.quit(self, echo=None)

    def standard_error(self):
        self.errors.seek(0)
        return self.errors.read()

    def close(self):
        super().close()
        self.errors.close()


def write(work, name, text, mode=0o644):
    path = os.path.join(work, name)
    with open(path, "wb") as out:
        out.write(text.encode() if isinstance(text, str) else text)
    os.chmod(path, mode)
    return path


# How every prompt ends, however narrow the window the editor draws it in.
PROMPT_END = b" to quit "


def start(terminal, shown, what):
    """What the program shows before the first question, the prompt
    aside."""
    terminal.wait_for(PROMPT_END, "the first prompt")
    if not terminal.shown.startswith(shown + PROMPT[:12]):
        raise Failure(f"{what}: the terminal shows {terminal.shown!r}")


# Four subjects over the same four slots: 24 timetables, 29 rows in all.
TALL = "A A1A2A3A4. Art\nB A1A2A3A4. Biology\nC A1A2A3A4. Chemistry\nD A1A2A3A4. Drama\n.\n"
TALL_SUMMARY = b"4 subjects in data:\r\nA Art  B Biology  C Chemistry  D Drama\r\n"
# Nine subjects over all nine slots: 9! timetables, 16 MB of answer.
HUGE = "".join(f"{key} A1A2A3A4A5A6A7A8A9.\n" for key in "ABCDEFGHI") + ".\n"


def rows_of(assignments):
    """The rows of the timetables that give subject i slot assignments[i]."""
    out = b""
    for slots in assignments:
        occupant = {slot: key for key, slot in zip("ABCD", slots)}
        out += "".join(f"{j:3d} {occupant.get(j, ' ')}" for j in range(1, 10)).encode() + b"\n"
    return out


def tall_answer():
    """The answer to abcd. with the TALL file, as the pager reads it."""
    empty = b"".join(b"%3d  " % j for j in range(1, 10)) + b"\n"
    return (b"\nFixed lectures as follows:\n" + empty
            + b"Fixed and alternative lectures as follows:\n"
            + rows_of(itertools.permutations([1, 2, 3, 4])) + b"24 possible timetables\n")


def recording_pager(work, extra=""):
    """A pager that keeps what it reads in `got`, and LESS in `less`, and
    leaves the terminal without echo, as a pager that crashed would."""
    return write(work, "pager", "#!/bin/sh\n"
                 f'cat > "{work}/got"\nprintf "%s" "${{LESS-unset}}" > "{work}/less"\n'
                 "stty -echo < /dev/tty\n" + extra, 0o755)


def got(work):
    path = os.path.join(work, "got")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def named_cases(namespace):
    """The functions named case_NAME in `namespace`, by their NAME."""
    return {name[len("case_"):]: function for name, function in namespace.items()
            if name.startswith("case_")}


def run(table):
    """--list prints the names of the cases in `table`; --case NAME
    TIMETABLE TIMETABLE_WITHOUT_EDITING runs one, as pty_terminal's cases
    run, and returns the exit status: 0 pass, 1 fail, 77 skipped. Each case
    takes the program and its folder."""

    def desk_case(case):
        def run_case(run):
            global without_editing
            without_editing = run.plain_program
            case(run.program, run.work)
        return run_case

    return pty_terminal.run_cases({name: desk_case(case) for name, case in table.items()})
