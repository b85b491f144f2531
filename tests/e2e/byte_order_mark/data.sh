# The timetable file as Notepad saves it: a UTF-8 byte-order mark first.
printf '\xef\xbb\xbfM 1 2 A3 A4. Mathematics\r\nP 5 A3 A6. Physics\r\n.\r\n'
