# 10 MB: 230,000 lines for subject X, then the worked example's subjects.
yes 'x 1 2 3 A4 A5. a subject line of twenty-five' | head -n 230000
printf 'M 1 2 A3 A4.\nP 5 A3 A6.\n.\n'
