head -c 1000000 /dev/zero | tr "\\0" M
printf ".\n\n.\n"
