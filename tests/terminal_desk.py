#!/usr/bin/env python3
"""The dialogue at a terminal as the student's desk: the file at a glance,
the likely mistakes, the advice, and the pager, typed into a
pseudo-terminal.

usage: terminal_desk.py --list
       terminal_desk.py --case NAME TIMETABLE [TIMETABLE_WITHOUT_EDITING]

--list prints the names of the cases, one a line; --case runs one, with
TIMETABLE the program as built (and, for the cases that need it, the same
program built without a line editor), and exits 0 when it passes, 1 when it fails
and 77 when it cannot run here. Each case runs the program in a fresh folder
with its own data file, home and state folder, and no history file, waits
for what it must show before typing on, and gives up after a few seconds.
"""
import fcntl
import os
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

PROMPT = b"\r\nType in your subject choices A..Z followed by a full stop, or . to quit "
WAIT = 10  # seconds for any one thing the program must show

WEEK = ("M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\nA 7. Art\nD 8. Drama\n"
        "E 9. English literature and composition\n.\n")
# The answer to mp., as the terminal shows it after the Enter key's echo.
MP = (b"\r\nFixed lectures as follows:\r\n"
      b"  1 M  2 M  3    4    5 P  6    7    8    9  \r\n"
      b"Fixed and alternative lectures as follows:\r\n"
      b"  1 M  2 M  3 M  4    5 P  6 P  7    8    9  \r\n"
      b"  1 M  2 M  3 P  4 M  5 P  6    7    8    9  \r\n"
      b"  1 M  2 M  3    4 M  5 P  6 P  7    8    9  \r\n"
      b"3 possible timetables")
# Four subjects over the same four slots: 24 timetables, 29 rows in all.
TALL = "A A1A2A3A4. Art\nB A1A2A3A4. Biology\nC A1A2A3A4. Chemistry\nD A1A2A3A4. Drama\n.\n"
TALL_SUMMARY = b"4 subjects in data:\r\nA Art  B Biology  C Chemistry  D Drama\r\n"
# Nine subjects over all nine slots: 9! timetables, 16 MB of answer.
HUGE = "".join(f"{key} A1A2A3A4A5A6A7A8A9.\n" for key in "ABCDEFGHI") + ".\n"


class Failure(Exception):
    pass


class Skipped(Exception):
    pass


# The program built without a line editor, where the command line gives it.
without_editing = None


def settings(fd):
    return subprocess.run(["stty", "-g"], stdin=fd, capture_output=True, timeout=WAIT,
                          check=True).stdout


def own_terminal():
    """The terminal becomes the program's own, so that Ctrl-C reaches it and
    does what it does at a person's terminal."""
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)
    signal.signal(signal.SIGINT, signal.SIG_DFL)


class Terminal:
    """The program on a fresh pseudo-terminal, 24 lines of 80 columns unless
    told otherwise."""

    def __init__(self, program, work, args=(), environment=None, rows=24, columns=80,
                 editor=True):
        self.master, self.slave = os.openpty()
        self.editor = editor
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.settings_before = settings(self.slave)
        env = {k: v for k, v in os.environ.items() if k not in ("PAGER", "LESS", "LINES", "COLUMNS")}
        env.update(TERM="xterm", LC_ALL="C.UTF-8", TIMETABLE_HISTORY="", HOME=work,
                   XDG_STATE_HOME=os.path.join(work, "state"))
        env.update(environment or {})
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            [program, *args], cwd=work, env=env, stdin=self.slave, stdout=self.slave,
            stderr=self.errors, start_new_session=True, preexec_fn=own_terminal)
        self.shown = b""

    def read_some(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if not ready:
            return False
        try:
            data = os.read(self.master, 65536)
        except OSError:  # the program has ended and closed the terminal
            data = b""
        self.shown += data
        return bool(data)

    def wait_for(self, ending, what):
        deadline = time.monotonic() + WAIT
        while not self.shown.endswith(ending):
            if time.monotonic() > deadline or (not self.read_some(0.1)
                                               and self.process.poll() is not None):
                raise Failure(f"{what}: waited for {ending[-120:]!r}, the terminal shows "
                              f"{self.shown[-400:]!r}")

    def type(self, keys):
        """Types `keys` once the program reads: the line editor turns the
        terminal's own echo off while it reads."""
        deadline = time.monotonic() + WAIT
        while (self.editor and termios.tcgetattr(self.slave)[3] & termios.ECHO
               and time.monotonic() < deadline and self.process.poll() is None):
            self.read_some(0.01)
        os.write(self.master, keys)

    def turn(self, keys, answer, what):
        """Types a line and checks all that the terminal shows up to the next
        prompt: the line's echo, its line end and the answer."""
        self.shown = b""
        self.type(keys)
        self.wait_for(answer + PROMPT, what)
        echo = keys.replace(b"\r", b"\r\n")
        if self.shown != echo + answer + PROMPT:
            raise Failure(f"{what}: the terminal shows {self.shown!r}")

    def quit(self):
        """A lone full stop: the program ends with status 0, the terminal's
        settings as they were before it started."""
        self.type(b".\r")
        try:
            status = self.process.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")
        while self.read_some(0.05):
            pass
        if status != 0:
            raise Failure(f"exit status {status}")
        if settings(self.slave) != self.settings_before:
            raise Failure("the terminal's settings changed")

    def standard_error(self):
        self.errors.seek(0)
        return self.errors.read()

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.close(self.master)
        os.close(self.slave)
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


def rows_of(assignments):
    """The rows of the timetables that give subject i slot assignments[i]."""
    out = b""
    for slots in assignments:
        occupant = {slot: key for key, slot in zip("ABCD", slots)}
        out += "".join(f"{j:3d} {occupant.get(j, ' ')}" for j in range(1, 10)).encode() + b"\n"
    return out


def tall_answer():
    """The answer to abcd. with the TALL file, as the pager reads it."""
    import itertools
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


# The summary: each case a file, a window width and what shows before the
# first question.
SUMMARIES = {
    "summary_80_columns": (WEEK, 80, b"6 subjects in data:\r\n"
                           b"A Art  D Drama  E English literature a  H History  M Mathematics  "
                           b"P Physics\r\n"),
    "summary_40_columns": (WEEK, 40, b"6 subjects in data:\r\n"
                           b"A Art                   H History\r\n"
                           b"D Drama                 M Mathematics\r\n"
                           b"E English literature a  P Physics\r\n"),
    # Names cut to 20 columns at a character's boundary, wide characters
    # taking two; a control byte escaped, its escape four columns.
    "summary_names_cut_and_escaped": (
        "C 1. Caf\x1b[31m\u00e9\nU 2. \u00dcbung \u00fcber \u00dcbungen und mehr\n"
        "W 3. \u65e5\u672c\u8a9e\u306e\u6642\u9593\u5272\u3068\u79d1\u76ee\u306e\u540d\u524d\n"
        "X 4. abcdefghijklmnopqrs\u65e5\nZ 5. Zoe\u0301   \n.\n", 80,
        "5 subjects in data:\r\n"
        "C Caf\\x1b[31m\u00e9          W \u65e5\u672c\u8a9e\u306e\u6642\u9593\u5272\u3068\u79d1"
        "\u76ee  Z Zoe\u0301\r\n"
        "U \u00dcbung \u00fcber \u00dcbungen u  X abcdefghijklmnopqrs\r\n".encode()),
    "summary_one_subject": ("M 1. Mathematics\n.\n", 80,
                            b"1 subject in data:\r\nM Mathematics\r\n"),
    # Keys other than letters quoted; a key without a name alone; a
    # lower-case key as its capital; a key whose only lecture is in slot 0
    # no subject.
    "summary_keys_and_no_names": ("1 2.\n' 3. Quote\nq 4.\nN 0. Nothing\n.\n", 80,
                                  b"3 subjects in data:\r\n'\\'' Quote  '1'  Q\r\n"),
}


def summary_case(text, columns, shown):
    def case(program, work):
        write(work, "data", text)
        terminal = Terminal(program, work, columns=columns)
        try:
            terminal.wait_for(PROMPT_END, "the first prompt")
            # The names file may hold likely mistakes: only the summary counts.
            if not terminal.shown.startswith(shown):
                raise Failure(f"the terminal shows {terminal.shown!r}")
            terminal.quit()
        finally:
            terminal.close()
    return case


def case_summary_exact_before_the_prompt(program, work):
    """A clean file: the summary, no mistakes line, and the question."""
    write(work, "data", WEEK)
    terminal = Terminal(program, work)
    try:
        start(terminal, SUMMARIES["summary_80_columns"][2], "a clean file")
        terminal.quit()
    finally:
        terminal.close()


def case_no_subjects(program, work):
    write(work, "data", "N 0. Nothing\n.\n")
    terminal = Terminal(program, work)
    try:
        terminal.wait_for(PROMPT, "the first prompt")
        if not terminal.shown.startswith(b"data holds no subjects.\r\n"):
            raise Failure(f"the terminal shows {terminal.shown!r}")
        terminal.quit()
    finally:
        terminal.close()


SLIPS = {
    "mistakes_one": ("M 1 2 A3 A4. Mathematics\nC 7 a8. Chemistry\n.\n", "data", (),
                     b"2 subjects in data:\r\nC Chemistry  M Mathematics\r\n"
                     b"data: 1 likely mistake; see timetable-check data\r\n"),
    "mistakes_two": ("M 1 2 A3 A4. Mathematics\nC 7 a8 a9. Chemistry\n.\n", "data", (),
                     b"2 subjects in data:\r\nC Chemistry  M Mathematics\r\n"
                     b"data: 2 likely mistakes; see timetable-check data\r\n"),
    # A name the shell would split or take for an option.
    "mistakes_name_quoted": ("M 1 2 A3 A4. Mathematics\nC 7 a8 a9. Chemistry\n.\n",
                             "-my week's.txt", ("--", "-my week's.txt"),
                             b"2 subjects in -my week's.txt:\r\nC Chemistry  M Mathematics\r\n"
                             b"-my week's.txt: 2 likely mistakes; see timetable-check "
                             b"'./-my week'\\''s.txt'\r\n"),
    "mistakes_name_plain": ("C 7 a8. Chemistry\n.\n", "week-2_b.txt", ("week-2_b.txt",),
                            b"1 subject in week-2_b.txt:\r\nC Chemistry\r\n"
                            b"week-2_b.txt: 1 likely mistake; see timetable-check week-2_b.txt\r\n"),
}


def slips_case(text, file_name, args, shown):
    def case(program, work):
        write(work, file_name, text)
        terminal = Terminal(program, work, args=args)
        try:
            start(terminal, shown, "a file with slips")
            terminal.quit()
        finally:
            terminal.close()
    return case


# The answer to mz. without advice, and the advice that follows it.
MZ = (b"\r\nFixed lectures as follows:\r\n"
      b"  1 M  2 M  3    4    5    6    7    8    9  \r\n"
      b"Fixed and alternative lectures as follows:\r\n"
      b"  1 M  2 M  3 M  4    5    6    7    8    9  \r\n"
      b"  1 M  2 M  3    4 M  5    6    7    8    9  \r\n"
      b"2 possible timetables")
MZ_ADVICE = b"\r\nZ has no lectures in the timetable file.\r\n"
WEEK_START = SUMMARIES["summary_80_columns"][2]

# Which options give the advice and the summary at a terminal.
ADVICE = {
    "advice_without_asking": ((), True, WEEK_START),
    "plain_gives_the_plain_dialogue": (("--plain",), False, b""),
    "plain_then_explain": (("--plain", "-e"), True, b""),
    "explain_then_plain": (("--explain", "--plain"), False, b""),
    "explain_in_a_cluster_then_plain": (("-e", "--plain", "--explain"), True, b""),
}


def advice_case(args, advice, shown):
    def case(program, work):
        write(work, "data", WEEK)
        terminal = Terminal(program, work, args=args)
        try:
            start(terminal, shown, f"{args}")
            terminal.turn(b"mz.\r", MZ + (MZ_ADVICE if advice else b""), f"mz. with {args}")
            terminal.quit()
        finally:
            terminal.close()
    return case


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
        terminal.turn(b"mp.\r", MP + b"\r\n", "mp.")
        terminal.quit()
        if got(work) is not None:
            raise Failure("the pager ran for a short answer")
    finally:
        terminal.close()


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
        terminal.wait_for(b"9 possible timetables\r\n" + PROMPT, "the next answer")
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


def case_answer_of_many_buffers_through_the_pager(program, work):
    """15,120 rows, 700 kB: all of it reaches the pager, in order."""
    import itertools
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
                    + b"15120 possible timetables\n")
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
    if without_editing is None:
        raise Skipped("no program built without a line editor was given")
    write(work, "data", TALL)
    pager = recording_pager(work)
    with open(pager, "r+") as f:
        script = f.read().replace("#!/bin/sh\n", f'#!/bin/sh\nstty -g < /dev/tty >> "{work}/before"\n')
        f.seek(0)
        f.write(script)
    terminal = Terminal(without_editing, work, environment={"PAGER": pager}, editor=False)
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
    for name, (text, columns, shown) in SUMMARIES.items():
        table[name] = summary_case(text, columns, shown)
    for name, (text, file_name, args, shown) in SLIPS.items():
        table[name] = slips_case(text, file_name, args, shown)
    for name, (args, advice, shown) in ADVICE.items():
        table[name] = advice_case(args, advice, shown)
    for name, settings_of_case in PAGERS.items():
        table[name] = pager_case(**settings_of_case)
    for name, where, what in (("pager_found_in_path", "bin", "program"),
                              ("pager_in_the_current_folder", "cwd", "program"),
                              ("pager_that_is_a_folder", "bin", "folder"),
                              ("pager_that_cannot_run", "bin", "not_executable")):
        table[name] = pager_in_path(where, what)
    for name, environment, paged, shown in (
            ("no_size_24_rows_80_columns", {}, True, EIGHTY_SUMMARY),
            ("no_size_lines_and_columns", {"LINES": "65535", "COLUMNS": "79"}, False,
             b"4 subjects in data:\r\nA Applied Arithmetic  C Chemistry Practice\r\n"
             b"B Biology Laboratory  D Drama Studio\r\n"),
            ("no_size_lines_out_of_range", {"LINES": "65536", "COLUMNS": "0"}, True,
             EIGHTY_SUMMARY),
            ("no_size_lines_not_a_number", {"LINES": "25x"}, True, EIGHTY_SUMMARY)):
        table[name] = window_without_size(environment, paged, shown)
    for name, function in globals().items():
        if name.startswith("case_"):
            table[name[len("case_"):]] = function
    return table


def main():
    table = cases()
    if sys.argv[1:] == ["--list"]:
        print("\n".join(table))
        return 0
    if len(sys.argv) not in (4, 5) or sys.argv[1] != "--case" or sys.argv[2] not in table:
        print(__doc__, file=sys.stderr)
        return 2
    if not sys.platform.startswith("linux"):
        print("skipped: pseudo-terminals of this kind are Linux's")
        return 77
    global without_editing
    program = os.path.realpath(sys.argv[3])
    if len(sys.argv) == 5:
        without_editing = os.path.realpath(sys.argv[4])
    with tempfile.TemporaryDirectory() as work:
        try:
            table[sys.argv[2]](program, work)
        except Skipped as reason:
            print(f"skipped: {reason}")
            return 77
        except (Failure, OSError, subprocess.SubprocessError) as failure:
            print(f"FAILED {sys.argv[2]}: {failure}")
            return 1
    print(f"ok {sys.argv[2]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
