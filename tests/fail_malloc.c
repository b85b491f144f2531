/* A library to preload into a program under test: it refuses one chosen
 * allocation, so that tests can reach the paths where memory runs out at
 * that point and no other.
 *
 * Set by the environment:
 *   FAIL_ALLOCATION  the call to refuse, counted from 1 over malloc, calloc
 *                    and realloc together; every other call goes through
 *
 * A refused call returns NULL with errno ENOMEM, as the C library does. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

static long refused_call = -1;
static long calls;
static void* (*real_malloc)(size_t);
static void* (*real_calloc)(size_t, size_t);
static void* (*real_realloc)(void*, size_t);

/* dlsym may allocate before the real functions are known: those calls are
 * served from here and never freed. */
static char early[4096];
static size_t early_used;
static int looking_up;

static void* early_allocation(size_t size) {
  size = (size + 15) & ~(size_t)15;
  if (early_used + size > sizeof early) return NULL;
  void* block = early + early_used;
  early_used += size;
  return block;
}

static void look_up(void) {
  if (real_malloc != NULL || looking_up) return;
  looking_up = 1;
  /* POSIX's way to store what dlsym finds in a function pointer. */
  *(void**)&real_malloc = dlsym(RTLD_NEXT, "malloc");
  *(void**)&real_calloc = dlsym(RTLD_NEXT, "calloc");
  *(void**)&real_realloc = dlsym(RTLD_NEXT, "realloc");
  const char* chosen = getenv("FAIL_ALLOCATION");
  if (chosen != NULL) refused_call = strtol(chosen, NULL, 10);
  looking_up = 0;
}

static int refuse(void) {
  if (++calls != refused_call) return 0;
  errno = ENOMEM;
  return 1;
}

void* malloc(size_t size) {
  look_up();
  if (real_malloc == NULL) return early_allocation(size);
  return refuse() ? NULL : real_malloc(size);
}

void* calloc(size_t count, size_t size) {
  look_up();
  if (real_calloc == NULL) {
    void* block = early_allocation(count * size);
    if (block != NULL) memset(block, 0, count * size);
    return block;
  }
  return refuse() ? NULL : real_calloc(count, size);
}

void* realloc(void* block, size_t size) {
  look_up();
  return refuse() ? NULL : real_realloc(block, size);
}

void free(void* block) {
  static void (*real_free)(void*);
  if ((char*)block >= early && (char*)block < early + sizeof early) return;
  if (real_free == NULL) *(void**)&real_free = dlsym(RTLD_NEXT, "free");
  real_free(block);
}
