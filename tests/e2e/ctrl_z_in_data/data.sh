# Ctrl-Z ends a file read in text mode on Windows; elsewhere it is a byte
# of free text like any other.
printf 'M 1 2 A3 A4. maths\x1a\nP 5 A3 A6.\n.\n'
