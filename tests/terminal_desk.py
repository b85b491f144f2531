#!/usr/bin/env python3
"""The dialogue at a terminal as the student's desk: the file at a glance,
the likely mistakes and the advice, typed into a pseudo-terminal.

usage: terminal_desk.py --list
       terminal_desk.py --case NAME TIMETABLE TIMETABLE_WITHOUT_EDITING

--list prints the names of the cases, one a line; --case runs one, with
TIMETABLE the program as built, and exits 0 when it passes, 1 when it fails
and 77 when it cannot run here.
"""
import sys

from desk_session import (PROMPT, PROMPT_END, WEEK, WEEK_START, Failure, Terminal, named_cases,
                          run, start, write)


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
    "mistakes_two": ("M 1 2 a3 A4. Mathematics\nC 7 a8 A9. Chemistry\n.\n", "data", (),
                     b"2 subjects in data:\r\nC Chemistry  M Mathematics\r\n"
                     b"data: 2 likely mistakes; see timetable-check data\r\n"),
    # A name the shell would split or take for an option.
    "mistakes_name_quoted": ("M 1 2 a3 A4. Mathematics\nC 7 a8 A9. Chemistry\n.\n",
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
MZ_ADVICE = (b"\r\nZ has no lectures in the timetable file.\r\n"
             b"Adding one subject:\r\n  A: 2 possible timetables\r\n  D: 2 possible timetables\r\n"
             b"  E: 2 possible timetables\r\n  P: 3 possible timetables\r\n")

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


def cases():
    table = {}
    for name, (text, columns, shown) in SUMMARIES.items():
        table[name] = summary_case(text, columns, shown)
    for name, (text, file_name, args, shown) in SLIPS.items():
        table[name] = slips_case(text, file_name, args, shown)
    for name, (args, advice, shown) in ADVICE.items():
        table[name] = advice_case(args, advice, shown)
    table.update(named_cases(globals()))
    return table


if __name__ == "__main__":
    sys.exit(run(cases()))
