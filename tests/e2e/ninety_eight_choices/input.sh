printf "%098d" 0 | tr 0 x
printf ".\n.\n"
