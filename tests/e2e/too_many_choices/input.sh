printf "%099d" 0 | tr 0 m
printf ". the rest\n.\n"
