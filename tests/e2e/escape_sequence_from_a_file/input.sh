# Left arrow's bytes, ESC [ D, in a stored input: outside a terminal ESC is a
# blank and what follows it are keys, so D is chosen along with H.
printf '\x1b[Dh.\n.\n'
