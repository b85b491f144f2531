# Names that would clear the screen, write the clipboard (OSC 52), colour
# the rest of the report and overwrite a row with a carriage return.
printf 'M 1 2 A3. \033[2JMathematics\n'
printf 'P 5 A6. Physics\033]52;c;cm0gLXJmIH4=\007\n'
printf 'H 1. History\033[31m\n'
printf 'C 7. Chemistry\rX 9 everything fits\n'
printf 'O 4. \303\226konomie\n'
printf '.\n'
