/* The baseline for start-up time and memory: a plain C program that copies its
   standard input to standard output, as small as such a program gets. */
#include <stdio.h>

int main(void) {
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, stdin)) > 0) fwrite(buffer, 1, n, stdout);
  return 0;
}
