# Ctrl-Z ends standard input in text mode on Windows, as Ctrl-Z and Enter do
# at the console; elsewhere it is skipped like any control character.
printf 'mh.\n\x1a mp.\n'
