"""The program at a pseudo-terminal, typed into key by key, for the terminal
test scripts beside this file.

Each script holds cases and ends with run_cases(CASES):

  SCRIPT --list                      prints the case names, one a line
  SCRIPT --case NAME PROGRAM PROGRAM_WITHOUT_EDITING [--no-line-editor]
                                     runs one case: status 0 (passed), 1
                                     (failed) or 77 (skipped, reason shown)
  SCRIPT --case NAME --unsupported REASON
                                     skips the case, for builds where no
                                     pseudo-terminal can run the programs

PROGRAM is timetable as built, with line editing unless --no-line-editor
says that the build has none; PROGRAM_WITHOUT_EDITING is the same program
built without a line editor. TIMETABLE_FAIL_SYSCALL and
TIMETABLE_FAIL_MALLOC, where set, are the libraries that make a system call
or an allocation fail (fail_syscall.c, fail_malloc.c).
Each case runs in a fresh folder holding a `data` file and standing in for
the home folder, waits for what the program must show before typing on,
and gives up after a few seconds.
"""
import fcntl
import os
import resource
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

PROMPT = b"\r\nType in your subject choices A..Z followed by a full stop, or . to quit "
MORE = b"... full stop still missing: "
HOW_TO_END = b"To end, type a lone full stop or press Ctrl-D."
DATA = "M 1 2 A3 A4. Mathematics\nP 5 A3 A6. Physics\nH 1. History\nA 7. Art\nD 8. Drama\n.\n"
UP, DOWN, RIGHT, LEFT, END = b"\x1b[A", b"\x1b[B", b"\x1b[C", b"\x1b[D", b"\x1b[F"
DELETE = b"\x1b[3~"
WAIT = 5  # seconds for any one thing the program must show

# What the terminal shows for the answers to some lines, after the line end
# that the Enter key echoes. Row by row as the program writes them.
MP = (b"\r\nFixed lectures as follows:\r\n"
      b"  1 M  2 M  3    4    5 P  6    7    8    9  \r\n"
      b"Fixed and alternative lectures as follows:\r\n"
      b"  1 M  2 M  3 M  4    5 P  6 P  7    8    9  \r\n"
      b"  1 M  2 M  3 P  4 M  5 P  6    7    8    9  \r\n"
      b"  1 M  2 M  3    4 M  5 P  6 P  7    8    9  \r\n"
      b"3 possible timetables")
HMP = b"\r\nM * H clashes\r\n"
MH = b"\r\nH * M clashes\r\n"
MPH = MH
H = (b"\r\nFixed lectures as follows:\r\n"
     b"  1 H  2    3    4    5    6    7    8    9  \r\n"
     b"Fixed and alternative lectures as follows:\r\n"
     b"  1 H  2    3    4    5    6    7    8    9  \r\n"
     b"1 possible timetables")
HD = (b"\r\nFixed lectures as follows:\r\n"
      b"  1 H  2    3    4    5    6    7    8 D  9  \r\n"
      b"Fixed and alternative lectures as follows:\r\n"
      b"  1 H  2    3    4    5    6    7    8 D  9  \r\n"
      b"1 possible timetables")
P = (b"\r\nFixed lectures as follows:\r\n"
     b"  1    2    3    4    5 P  6    7    8    9  \r\n"
     b"Fixed and alternative lectures as follows:\r\n"
     b"  1    2    3 P  4    5 P  6    7    8    9  \r\n"
     b"  1    2    3    4    5 P  6 P  7    8    9  \r\n"
     b"2 possible timetables")
EMPTY_ROW = b"  1    2    3    4    5    6    7    8    9  \r\n"
NO_LECTURES = (b"\r\nFixed lectures as follows:\r\n" + EMPTY_ROW +
               b"Fixed and alternative lectures as follows:\r\n" + EMPTY_ROW +
               b"1 possible timetables")
TOO_MANY = b"\r\ntoo many subject choices: at most 98 fit on one line\r\n"


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def settings(fd):
    """The terminal's settings as `stty -g` prints them."""
    return subprocess.run(["stty", "-g"], stdin=fd, capture_output=True, timeout=WAIT,
                          check=True).stdout


def sanitized(program):
    """Whether the program is built with AddressSanitizer, which owns malloc
    and reserves more address space than any memory limit allows."""
    with open(program, "rb") as binary:
        return b"__asan_init" in binary.read()


class Terminal:
    """The program on a fresh pseudo-terminal, 24 lines of 80 columns unless
    `size` says otherwise. The history file is off unless `environment`
    names one; HOME is the case's folder. Unless `plain` is false the
    program runs with --plain, so that the terminal shows the answers alone,
    without the summary of the file and the advice."""

    def __init__(self, program, work, stdout=None, environment=None, stderr=subprocess.DEVNULL,
                 editor=False, size=(24, 80), memory_limit=None, arguments=(), plain=True):
        self.master, self.slave = os.openpty()
        # Whether the program reads through the line editor, which turns the
        # terminal's own echo off while it reads a line.
        self.editor = editor
        self.resize(*size)
        self.settings_before = settings(self.slave)
        env = dict(os.environ, TERM="xterm", LC_ALL="C.UTF-8", HOME=work, TIMETABLE_HISTORY="")
        env.pop("XDG_STATE_HOME", None)
        for name, value in (environment or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value

        def own_terminal():
            """In the program's process, before it starts: the terminal
            becomes its own, so that Ctrl-C and a change of size reach it,
            and Ctrl-C does what it does at a person's terminal, even where
            the tests were started by a shell that ignores it."""
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)
            signal.signal(signal.SIGINT, signal.SIG_DFL)
            if memory_limit is not None:
                resource.setrlimit(resource.RLIMIT_AS, (memory_limit, memory_limit))

        self.process = subprocess.Popen(
            [program, *(("--plain",) if plain else ()), *arguments], cwd=work, env=env, stdin=self.slave,
            stdout=self.slave if stdout is None else stdout, stderr=stderr,
            start_new_session=True, preexec_fn=own_terminal)
        self.shown = b""

    def resize(self, rows, columns):
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))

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

    def wait_for(self, ending, what, anywhere=False):
        """Reads until what the terminal shows ends with `ending`, or holds
        it anywhere."""
        deadline = time.monotonic() + WAIT
        while not (ending in self.shown if anywhere else self.shown.endswith(ending)):
            if time.monotonic() > deadline or (not self.read_some(0.1)
                                               and self.process.poll() is not None):
                raise Failure(f"{what}: waited for {ending[-80:]!r}, the terminal shows "
                              f"{self.shown[-300:]!r}")

    def wait_for_editor(self):
        """Waits until the editor reads, which turns the terminal's echo
        off. Keys typed while the terminal still echoes them itself would
        show twice, which no person can type fast enough to see, but a
        loaded machine can."""
        deadline = time.monotonic() + WAIT
        while (termios.tcgetattr(self.slave)[3] & termios.ECHO and time.monotonic() < deadline
               and self.process.poll() is None):
            self.read_some(0.01)

    def type(self, keys):
        """Types `keys`, reading what the program echoes as it goes."""
        if self.editor:
            self.wait_for_editor()
        for start in range(0, len(keys), 512):
            os.write(self.master, keys[start:start + 512])
            while self.read_some(0.01):
                pass

    def turn(self, keys, answer, what):
        """Types a line and checks the answer that follows its line end."""
        self.shown = b""
        self.type(keys)
        self.wait_for(answer + PROMPT, what)

    def status(self):
        try:
            status = self.process.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")
        while self.read_some(0.05):
            pass
        return status

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.close(self.master)
        os.close(self.slave)


def quit(terminal, echo=b".\r\n"):
    """Types a lone full stop, after which the program ends at once, and
    leaves the terminal as it found it. `echo` is what the terminal shows
    then, if it matters."""
    terminal.shown = b""
    terminal.type(b".\r")
    status = terminal.status()
    if status != 0:
        raise Failure(f"quit: exit status {status}")
    if echo is not None and terminal.shown != echo:
        raise Failure(f"quit: the terminal shows {terminal.shown!r}")
    same_settings(terminal)


def same_settings(terminal):
    if settings(terminal.slave) != terminal.settings_before:
        raise Failure("the terminal's settings changed")


class Run:
    """What a case gets: the programs, its folder, and whether the build has
    a line editor."""

    def __init__(self, program, plain_program, work, editing):
        self.program = program
        self.plain_program = plain_program
        self.work = work
        self.editing = editing

    def needs_editor(self):
        if not self.editing:
            raise Skip("this build has no line editor")

    def library(self, variable):
        """The failing library that `variable` names."""
        if variable not in os.environ:
            raise Skip(f"{variable} is not set: no library to preload in this build")
        if variable == "TIMETABLE_FAIL_MALLOC" and sanitized(self.program):
            raise Skip("the sanitizers own malloc")
        return os.environ[variable]

    def terminal(self, program=None, **options):
        program = program or self.program
        options.setdefault("editor", self.editing and program == self.program)
        return Terminal(program, self.work, **options)


def run_cases(cases):
    arguments = sys.argv[1:]
    if arguments == ["--list"]:
        print("\n".join(cases))
        return 0
    if len(arguments) < 2 or arguments[0] != "--case" or arguments[1] not in cases:
        print(__doc__, file=sys.stderr)
        return 2
    name = arguments[1]
    if arguments[2:3] == ["--unsupported"]:
        print(f"skipped: {' '.join(arguments[3:])}")
        return 77
    if not sys.platform.startswith("linux"):
        print("skipped: the terminal tests run on Linux")
        return 77
    program, plain_program = (os.path.realpath(p) for p in arguments[2:4])
    editing = "--no-line-editor" not in arguments[4:]
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "data"), "w") as data:
            data.write(DATA)
        try:
            cases[name](Run(program, plain_program, work, editing))
        except Skip as skip:
            print(f"skipped: {skip}")
            return 77
        except (Failure, OSError, subprocess.SubprocessError) as failure:
            print(f"FAILED {name}: {failure}")
            return 1
    print(f"ok {name}")
    return 0


def with_terminal(case, needs_editor=False, without_editing=False, **options):
    """A case that runs on one terminal, closed at its end: the program as
    built, or the one without a line editor."""

    def run(run):
        if needs_editor:
            run.needs_editor()
        terminal = run.terminal(run.plain_program if without_editing else None, **options)
        try:
            case(terminal)
        finally:
            terminal.close()

    return run
