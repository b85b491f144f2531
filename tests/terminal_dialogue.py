#!/usr/bin/env python3
"""The dialogue at a terminal, typed key by key into a pseudo-terminal.

usage: terminal_dialogue.py --list
       terminal_dialogue.py --case NAME PROGRAM PROGRAM_WITHOUT_EDITING [--no-line-editor]

--list prints the case names, one a line; --case runs one case and exits 0
(passed), 1 (failed) or 77 (skipped, with the reason printed).

PROGRAM is timetable as built, with line editing unless --no-line-editor
says that the build has none; PROGRAM_WITHOUT_EDITING is the same program
built without a line editor. TIMETABLE_FAIL_SYSCALL, where set, is the
library that makes a chosen system call fail (fail_syscall.c), for the case
of a read of the terminal that fails.
Each case runs the program in a fresh folder with a `data` file, waits for
what it must show before typing on, and gives up after a few seconds.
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
MORE = b"... full stop still missing: "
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
TOO_MANY = b"\r\ntoo many subject choices: at most 98 fit on one line\r\n"


class Failure(Exception):
    pass


class Skipped(Exception):
    """The case cannot run here; the reason says why."""


def settings(fd):
    """The terminal's settings as `stty -g` prints them."""
    return subprocess.run(["stty", "-g"], stdin=fd, capture_output=True, timeout=WAIT,
                          check=True).stdout


def own_terminal():
    """In the program's process, before it starts: the terminal becomes its
    own, so that Ctrl-C and a change of size reach it, and Ctrl-C does what it
    does at a person's terminal, even where the tests were started in the
    background by a shell that ignores it."""
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)
    signal.signal(signal.SIGINT, signal.SIG_DFL)


class Terminal:
    """The program on a fresh pseudo-terminal of 80 columns and 24 lines."""

    def __init__(self, program, work, stdout=None, environment=None, stderr=subprocess.DEVNULL,
                 editor=False):
        self.master, self.slave = os.openpty()
        # Whether the program reads through the line editor, which turns the
        # terminal's own echo off while it reads a line.
        self.editor = editor
        self.resize(24, 80)
        self.settings_before = settings(self.slave)
        env = dict(os.environ, TERM="xterm", LC_ALL="C.UTF-8", **(environment or {}))
        self.process = subprocess.Popen(
            [program, "--plain"], cwd=work, env=env, stdin=self.slave,
            stdout=self.slave if stdout is None else stdout, stderr=stderr,
            start_new_session=True,
            preexec_fn=own_terminal)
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

    def type(self, keys):
        """Types `keys`, reading what the program echoes as it goes. At the
        editor, the keys wait until it reads: typed while the terminal still
        echoes them itself, they would show twice, which no person can type
        fast enough to see, but a loaded machine can."""
        deadline = time.monotonic() + WAIT
        while (self.editor and termios.tcgetattr(self.slave)[3] & termios.ECHO
               and time.monotonic() < deadline and self.process.poll() is None):
            self.read_some(0.01)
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
    leaves the terminal as it found it. `echo` is what the terminal shows then,
    if it matters."""
    terminal.shown = b""
    terminal.type(b".\r")
    if terminal.status() != 0:
        raise Failure("quit: exit status not 0")
    if echo is not None and terminal.shown != echo:
        raise Failure(f"quit: the terminal shows {terminal.shown!r}")
    if settings(terminal.slave) != terminal.settings_before:
        raise Failure("the terminal's settings changed")


def case_prompt_and_recall(terminal):
    terminal.wait_for(PROMPT, "the first prompt")
    if terminal.shown != PROMPT:
        raise Failure(f"before the first line the terminal shows {terminal.shown!r}")
    terminal.turn(b"h.\r", b"\r\n" + H, "h.")
    terminal.turn(b"mp.\r", b"\r\n" + MP, "mp.")
    terminal.turn(UP + b"\r", b"\r\n" + MP, "Up and Enter: the last line again")
    # The repeat did not enter the history: Up twice reaches h., and a key
    # typed before its full stop joins it.
    terminal.turn(UP + UP + LEFT + b"d\r", b"\r\n" + HD, "Up, Up, Left and d: hd.")
    quit(terminal)


def case_editing_in_the_middle(terminal):
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.turn(b"mp" + LEFT + LEFT + b"h" + END + b".\r", b"\r\n" + HMP, "mp Left Left h End .")
    # Home, Delete, Ctrl-A, Ctrl-E, Ctrl-U, Ctrl-K and Ctrl-W, and Backspace.
    terminal.turn(b"xmp\x1b[H\x1b[3~\x05.\r", b"\r\n" + MP, "Home and Delete")
    terminal.turn(b"pqr\x15mp.\r", b"\r\n" + MP, "Ctrl-U")
    terminal.turn(b"mp.xyz\x01\x06\x06\x06\x0b\r", b"\r\n" + MP, "Ctrl-A, Ctrl-F and Ctrl-K")
    terminal.turn(b"mp ah\x17.\r", b"\r\n" + MP, "Ctrl-W")
    terminal.turn(b"mpa\x7f.\r", b"\r\n" + MP, "Backspace")


def case_keys_no_arrow_becomes(terminal):
    terminal.wait_for(PROMPT, "the first prompt")
    # Up at the first line has nothing to recall; it brings no A.
    terminal.turn(b"mp" + UP + b".\r", b"\r\n" + MP, "mp Up .")
    # Right at the end of the line, Ctrl-Right, F1 and F5 bring nothing.
    terminal.turn(b"mp" + RIGHT + b"\x1b[1;5C\x1bOP\x1b[15~.\r", b"\r\n" + MP, "function keys")


def case_keys_of_other_terminals(terminal):
    """Sequences that other terminals send for the same keys, and for keys
    that edit nothing."""
    terminal.wait_for(PROMPT, "the first prompt")
    # Delete, Ctrl-Delete and Ctrl-D take the key under the cursor, not the
    # one before it; F3 takes none.
    for key, name in ((DELETE, "Delete"), (b"\x1b[3;5~", "Ctrl-Delete"), (b"\x04", "Ctrl-D")):
        terminal.turn(b"mhp" + LEFT + LEFT + key + END + b".\r", b"\r\n" + MP, name + " in mhp")
    terminal.turn(b"mhp" + LEFT + LEFT + b"\x1b[13~" + END + b".\r", b"\r\n" + MH, "F3 in mhp")
    terminal.turn(b"mph" + DELETE + b".\r", b"\r\n" + MPH, "Delete at the end of mph")
    # Ctrl-U takes what is before the cursor, and only that.
    terminal.turn(b"xmp" + LEFT + LEFT + b"\x15" + END + b".\r", b"\r\n" + MP, "Ctrl-U in xmp")
    # Home and End as the Linux console and rxvt send them.
    terminal.turn(b"mp\x1b[1~h\x1b[4~.\r", b"\r\n" + HMP, "Home and End, ESC [ 1 ~ and 4 ~")
    terminal.turn(b"mp\x1b[7~h\x1b[8~.\r", b"\r\n" + HMP, "Home and End, ESC [ 7 ~ and 8 ~")
    # Alt-x, the Linux console's F1 and F4, Shift-F1 with and without Alt,
    # and a final byte @ bring no key, and take none that follows.
    terminal.turn(b"m\x1bxp.\r", b"\r\n" + MP, "Alt-x")
    terminal.turn(b"mp\x1b[[A.\r", b"\r\n" + MP, "F1, ESC [ [ A")
    terminal.turn(b"mp\x1b[[D.\r", b"\r\n" + MP, "F4, ESC [ [ D")
    terminal.turn(b"h\x1b\x1b[1;2P.\r", b"\r\n" + H, "Alt-Shift-F1, ESC ESC [ 1 ; 2 P")
    terminal.turn(b"h\x1b[1;2P.\r", b"\r\n" + H, "Shift-F1, ESC [ 1 ; 2 P")
    # A NUL among the bytes before the final byte is one of them: Up.
    terminal.turn(b"\x1b[\x00A\r", b"\r\n" + H, "ESC [ NUL A, Up: h. again")
    terminal.turn(b"mp\x1b[2@h.\r", b"\r\n" + MPH, "ESC [ 2 @")
    # Enter ends the line even inside a sequence.
    terminal.turn(b"mp.\x1b\r", b"\r\n" + MP, "ESC and Enter")
    terminal.turn(b"mp.\x1b[1\r", b"\r\n" + MP, "ESC [ 1 and Enter")
    quit(terminal)


def case_end_of_input_before_the_full_stop(terminal):
    """Ctrl-D on the line after mp answers mp, shows the next prompt and
    ends the program, as it does without the editor."""
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.type(b"mp\r")
    terminal.wait_for(b"mp\r\n" + MORE, "the continuation prompt after mp")
    terminal.shown = b""
    terminal.type(b"\x04")
    if terminal.status() != 0:
        raise Failure("Ctrl-D after mp: exit status not 0")
    if terminal.shown != MP + PROMPT + b"\r\n":
        raise Failure(f"Ctrl-D after mp: the terminal shows {terminal.shown!r}")
    if settings(terminal.slave) != terminal.settings_before:
        raise Failure("the terminal's settings changed")


def case_continuation_prompt(terminal):
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.type(b"mp\r")
    terminal.wait_for(b"mp\r\n" + MORE, "the continuation prompt after mp")
    terminal.type(b"\r")
    terminal.wait_for(b"\r\n" + MORE, "the continuation prompt after an empty line")
    terminal.turn(b"h.\r", b"\r\n" + MPH, "h. after mp")
    # The history holds the two lines and not the empty one: Up twice
    # reaches mp, and a full stop typed after it answers mp.
    terminal.turn(UP + UP + b".\r", b"\r\n" + MP, "Up, Up and a full stop: mp.")
    terminal.type(b"mp\r")
    terminal.wait_for(b"mp\r\n" + MORE, "the continuation prompt after mp")
    terminal.turn(b".\r", b"\r\n" + MP, "the full stop on a line of its own")
    quit(terminal)


def case_typed_ahead(terminal):
    """Lines that arrive before the program asks for them, as from a paste,
    are all answered: none is lost while the editor sets the terminal up."""
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.turn(b"h.\rmp.\r", b"\r\n" + H + PROMPT + b"mp.\r\n" + MP, "h. and mp. at once")
    quit(terminal)


def case_long_line(terminal):
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.turn(b"a" * 5000 + b".\r", TOO_MANY, "a line of 5,000 keys")
    terminal.turn(b"mp.\r", b"\r\n" + MP, "mp. after the long line")


def case_end_of_input(terminal):
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.type(b"\x04")
    if terminal.status() != 0:
        raise Failure("Ctrl-D: exit status not 0")
    if terminal.shown != PROMPT + b"\r\n":
        raise Failure(f"Ctrl-D: the terminal shows {terminal.shown!r}")
    if settings(terminal.slave) != terminal.settings_before:
        raise Failure("the terminal's settings changed")


def case_ctrl_c(terminal):
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.type(b"mp")
    terminal.wait_for(PROMPT + b"mp", "the echo of mp")
    terminal.type(b"\x03")
    if terminal.status() != -signal.SIGINT:
        raise Failure("Ctrl-C did not end the program by its signal")
    if settings(terminal.slave) != terminal.settings_before:
        raise Failure("Ctrl-C left the terminal's settings changed")


def case_resized_window(terminal):
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.type(b"m")
    terminal.wait_for(PROMPT + b"m", "the echo of m")
    # Narrower than the prompt: the editor redraws the line on two rows.
    terminal.resize(24, 40)
    terminal.shown = b""
    terminal.type(b"p.\r")
    terminal.wait_for(b"\r\n" + MP + b"\r\n", "mp. across a change of size", anywhere=True)
    quit(terminal, echo=None)


def case_redrawn_line(terminal):
    """Ctrl-L clears the screen and shows the question and the line anew."""
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.type(b"mp")
    terminal.wait_for(PROMPT + b"mp", "the echo of mp")
    terminal.shown = b""
    terminal.type(b"\x0c")
    terminal.wait_for(PROMPT[2:] + b"mp", "the line redrawn after Ctrl-L")
    terminal.turn(b".\r", b"\r\n" + MP, "mp. after Ctrl-L")
    quit(terminal)


def case_standard_output_in_a_file(program, work):
    """Standard output in a file: the file holds what a pipe would give."""
    path = os.path.join(work, "out")
    with open(path, "wb") as out:
        terminal = Terminal(program, work, stdout=out)
        try:
            terminal.type(b"mp\r")
            time.sleep(0.2)
            terminal.type(b"h.\r.\r")
            status = terminal.status()
            shown = terminal.shown
        finally:
            terminal.close()
    with open(path, "rb") as out:
        written = out.read()
    prompt = PROMPT.replace(b"\r\n", b"\n")
    if status != 0:
        raise Failure(f"exit status {status}")
    if written != prompt + b"\nH * M clashes\n" + prompt:
        raise Failure(f"the file holds {written!r}")
    # The terminal's own echo, and nothing from the program.
    if shown != b"mp\r\nh.\r\n.\r\n":
        raise Failure(f"the terminal shows {shown!r}")


def case_read_error(program, work):
    """A read of the terminal that fails is reported as a read error, not
    taken for the end of the input, and leaves the terminal as it was: at
    the first key, and inside an escape sequence. The editor reads a byte at
    a time, so the read that fails is the one after the keys typed."""
    for keys in (b"", b"mp\x1b", b"mp\x1b[1"):
        environment = {"LD_PRELOAD": os.environ["TIMETABLE_FAIL_SYSCALL"], "FAIL_SYSCALL": "read",
                       "FAIL_FD": "0", "FAIL_AT": str(len(keys) + 1), "FAIL_ERRNO": "5"}  # EIO
        with tempfile.TemporaryFile() as errors:
            terminal = Terminal(program, work, environment=environment, stderr=errors, editor=True)
            try:
                terminal.wait_for(PROMPT, "the first prompt")
                terminal.type(keys)
                status = terminal.status()
                shown = terminal.shown
                same_settings = settings(terminal.slave) == terminal.settings_before
            finally:
                terminal.close()
            errors.seek(0)
            reported = errors.read()
        what = f"a read that fails after {keys!r}"
        if status == 77:
            raise Skipped("the system call cannot be made to fail here")
        if status != 2 or reported != b"timetable: read error: Input/output error\n":
            raise Failure(f"{what}: exit status {status}, standard error {reported!r}")
        if shown != PROMPT + keys[:2]:
            raise Failure(f"{what}: the terminal shows {shown!r}")
        if not same_settings:
            raise Failure(f"{what}: the terminal's settings changed")


def case_without_editing(terminal):
    terminal.wait_for(PROMPT, "the first prompt")
    # Without the editor the terminal itself echoes what is typed.
    terminal.turn(b"mp" + UP + b".\r", b"mp^[[A.\r\n" + MP, "mp Up .")
    terminal.turn(b"mp" + LEFT + b".\r", b"mp^[[D.\r\n" + MP, "mp Left .")
    terminal.type(b"mp\r")
    terminal.wait_for(b"mp\r\n" + MORE, "the continuation prompt after mp")
    terminal.turn(b"h.\r", b"h.\r\n" + MPH, "h. after mp")
    terminal.type(b"\x04")
    if terminal.status() != 0:
        raise Failure("Ctrl-D: exit status not 0")
    if settings(terminal.slave) != terminal.settings_before:
        raise Failure("the terminal's settings changed")


EDITOR_CASES = ["prompt_and_recall", "editing_in_the_middle", "continuation_prompt", "typed_ahead",
                "long_line", "keys_of_other_terminals", "redrawn_line",
                "end_of_input_before_the_full_stop", "read_error"]
CASES = ["keys_no_arrow_becomes", "end_of_input", "ctrl_c", "resized_window",
         "standard_output_in_a_file"] + EDITOR_CASES + ["without_editing"]


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(CASES))
        return 0
    if len(sys.argv) < 5 or sys.argv[1] != "--case" or sys.argv[2] not in CASES:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    name = sys.argv[2]
    program, plain_program = (os.path.realpath(p) for p in sys.argv[3:5])
    editing = "--no-line-editor" not in sys.argv[5:]
    try:
        if name in EDITOR_CASES and not editing:
            raise Skipped("this build of timetable has no line editor")
        if name == "read_error" and "TIMETABLE_FAIL_SYSCALL" not in os.environ:
            raise Skipped("no library to make a system call fail here")
        case_program = plain_program if name == "without_editing" else program
        with tempfile.TemporaryDirectory() as work:
            with open(os.path.join(work, "data"), "w") as data:
                data.write(DATA)
            case = globals()["case_" + name]
            if name in ("standard_output_in_a_file", "read_error"):
                case(case_program, work)
            else:
                terminal = Terminal(case_program, work,
                                    editor=editing and case_program == program)
                try:
                    case(terminal)
                finally:
                    terminal.close()
        print(f"ok {name}")
        return 0
    except Skipped as reason:
        print(f"skipped {name}: {reason}")
        return 77
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED {name}: {failure}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
