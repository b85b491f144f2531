#!/usr/bin/env python3
"""timetable-check reading standard input at a pseudo-terminal.

usage: terminal_check.py --list
       terminal_check.py --case NAME TIMETABLE_CHECK

Each case runs `timetable-check -` on a fresh pseudo-terminal in a fresh
folder, types a file at it, and waits at most a few seconds for the report
and the end of the program. It exits 0 when the case passes, 1 when it
fails and 77 when it cannot run here.
"""
import os
import select
import subprocess
import sys
import tempfile
import time

WAIT = 5  # seconds for the report and the end


def run(program, typed, close_after=False):
    """The program's output at the terminal and its exit status, after
    `typed` (a list of pieces, each written once the one before is read)."""
    import pty
    leader, follower = pty.openpty()
    with tempfile.TemporaryDirectory() as work:
        env = {"PATH": "/usr/bin:/bin", "HOME": work, "LC_ALL": "C.UTF-8", "TERM": "dumb"}
        process = subprocess.Popen([os.path.abspath(program), "-"], stdin=follower, stdout=follower,
                                   stderr=follower, cwd=work, env=env, close_fds=True)
        os.close(follower)
        shown = b""
        try:
            for piece in typed:
                os.write(leader, piece)
                time.sleep(0.2)
            deadline = time.monotonic() + WAIT
            while process.poll() is None and time.monotonic() < deadline:
                ready, _, _ = select.select([leader], [], [], 0.1)
                if ready:
                    try:
                        shown += os.read(leader, 4096)
                    except OSError:
                        break
            status = process.poll()
            while True:  # what is left
                ready, _, _ = select.select([leader], [], [], 0.1)
                if not ready:
                    break
                try:
                    data = os.read(leader, 4096)
                except OSError:
                    break
                if not data:
                    break
                shown += data
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
            os.close(leader)
    return shown.replace(b"\r\n", b"\n"), status


def table(shown):
    """The report's table, from its heading on."""
    at = shown.find(b"key  ")
    return shown[at:] if at >= 0 else b""


def report_at_the_closing_line(program):
    # No Ctrl-D: the report comes once the closing line is typed.
    shown, status = run(program, [b"M 1 2 A3. Maths\n", b".\n"])
    if status is None:
        return "still waiting after the closing line:\n" + shown.decode(errors="replace")
    if status != 0 or not table(shown).endswith(b"M    1 2    3            1      Maths\n"):
        return f"status {status}, shown:\n" + shown.decode(errors="replace")
    return None


def lines_after_the_closing_line_are_never_read(program):
    # A subject line after the closing line would be warned of in a file.
    shown, status = run(program, [b"M 1.\n.\nP 5 A6. Physics\n"])
    if status != 0 or b"warning" in shown or b"\nP " in table(shown):
        return f"status {status}, shown:\n" + shown.decode(errors="replace")
    return None


def end_of_input_without_a_closing_line(program):
    shown, status = run(program, [b"M 1.\n", b"\x04"])
    if status != 1 or b"<stdin>:1: warning: no closing line" not in shown:
        return f"status {status}, shown:\n" + shown.decode(errors="replace")
    return None


CASES = {case.__name__: case for case in [
    report_at_the_closing_line,
    lines_after_the_closing_line_are_never_read,
    end_of_input_without_a_closing_line,
]}


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(CASES))
        return 0
    if len(sys.argv) != 4 or sys.argv[1] != "--case" or sys.argv[2] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        import pty  # noqa: F401
        import termios  # noqa: F401
    except ImportError:
        print("skipped: no pseudo-terminals here")
        return 77
    failure = CASES[sys.argv[2]](sys.argv[3])
    if failure is not None:
        print(f"{sys.argv[2]}: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
