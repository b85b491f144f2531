# A thousand lines with the same slip, and a clean last subject.
for _ in $(seq 1000); do echo 'M A 1. Mathematics'; done
echo 'P 5. Physics'
echo .
