#!/usr/bin/env python3
"""Editing a line at a terminal, with the line editor and without it.

usage: terminal_dialogue.py --list | --case NAME PROGRAM PROGRAM_WITHOUT_EDITING
       [--no-line-editor] (see pty_terminal.py)
"""
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_terminal import *  # noqa: E402,F401,F403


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


def case_standard_output_in_a_file(run):
    """Standard output in a file: the file holds what a pipe would give."""
    path = os.path.join(run.work, "out")
    with open(path, "wb") as out:
        terminal = run.terminal(stdout=out, editor=False)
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


def case_escape_sequences_cut_and_parsed(terminal):
    """Sequences read to their final byte by their grammar alone: the
    bytes within, the key number of the first parameter, and the line end
    or ESC that cuts a sequence short."""
    terminal.wait_for(PROMPT, "the first prompt")
    # Ctrl-J after ESC, alone or inside a sequence, ends the line there.
    terminal.turn(b"mp.\x1b\nh.\r", b"\r\n" + MP + PROMPT + b"h.\r\n" + H, "ESC Ctrl-J")
    terminal.turn(b"mp.\x1b[1\nh.\r", b"\r\n" + MP + PROMPT + b"h.\r\n" + H,
                  "ESC [ 1 Ctrl-J")
    # ESC and a NUL are one dropped sequence, neither a line end nor the end
    # of the input: what follows stays on the line, after its full stop.
    terminal.turn(b"mp.\x1b\x00h.\r", b"mp.h.\r\n" + MP, "ESC NUL")
    # ? and DEL are bytes within a sequence, not its end.
    terminal.turn(b"mp\x1b[?h.\r", b"\r\n" + MP, "ESC [ ? h")
    terminal.turn(b"mp\x1b[\x7fh.\r", b"\r\n" + MP, "ESC [ DEL h")
    # Keys 10 and 19 (F8) are no Home; 1 followed by / or : still is.
    terminal.turn(b"mp\x1b[10~h.\r", b"\r\n" + MPH, "ESC [ 1 0 ~")
    terminal.turn(b"mp\x1b[19~h.\r", b"\r\n" + MPH, "ESC [ 1 9 ~")
    terminal.turn(b"mp\x1b[1/~h.\r", b"\r\n" + H, "ESC [ 1 / ~: h.mp")
    terminal.turn(b"mp\x1b[1:~h.\r", b"\r\n" + H, "ESC [ 1 : ~: h.mp")
    # An ESC inside a sequence starts the next one: Left.
    terminal.turn(b"mp\x1b[1\x1b[Dh.\r", b"\r\n" + MH, "ESC [ 1 ESC [ D")
    quit(terminal)


def case_characters_beyond_ascii(terminal):
    """A character of the locale is shown as typed, and is a blank."""
    terminal.wait_for(PROMPT, "the first prompt")
    terminal.turn("mp é.\r".encode(), "mp é.\r\n".encode() + MP, "mp é.")
    quit(terminal)


CASES = {
    "prompt_and_recall": with_terminal(case_prompt_and_recall, needs_editor=True),
    "editing_in_the_middle": with_terminal(case_editing_in_the_middle, needs_editor=True),
    "keys_no_arrow_becomes": with_terminal(case_keys_no_arrow_becomes),
    "keys_of_other_terminals": with_terminal(case_keys_of_other_terminals, needs_editor=True),
    "escape_sequences_cut_and_parsed":
        with_terminal(case_escape_sequences_cut_and_parsed, needs_editor=True),
    "characters_beyond_ascii": with_terminal(case_characters_beyond_ascii, needs_editor=True),
    "end_of_input_before_the_full_stop":
        with_terminal(case_end_of_input_before_the_full_stop, needs_editor=True),
    "continuation_prompt": with_terminal(case_continuation_prompt, needs_editor=True),
    "typed_ahead": with_terminal(case_typed_ahead, needs_editor=True),
    "long_line": with_terminal(case_long_line, needs_editor=True),
    "end_of_input": with_terminal(case_end_of_input),
    "ctrl_c": with_terminal(case_ctrl_c),
    "resized_window": with_terminal(case_resized_window),
    "redrawn_line": with_terminal(case_redrawn_line, needs_editor=True),
    "standard_output_in_a_file": case_standard_output_in_a_file,
    "without_editing": with_terminal(case_without_editing, without_editing=True),
}

if __name__ == "__main__":
    sys.exit(run_cases(CASES))
