/* A library to preload into a program under test (Linux, x86-64): it makes
 * one chosen system call fail with a chosen errno on its n-th use, so that
 * tests can reach failures no real device gives on demand, such as a close
 * of standard output that fails.
 *
 * Set by the environment:
 *   FAIL_SYSCALL  open, openat, read, write or close
 *   FAIL_ERRNO    the errno value to fail with, as a number (1 is EPERM)
 *   FAIL_FD       optional: count only calls on this file descriptor
 *   FAIL_AT       optional: fail the n-th counted call, from 1 (default 1);
 *                 every other call goes through as usual
 *
 * Calls made from within the C library (stdio reads and writes through its
 * own internal functions) cannot be interposed by symbol, so the library
 * installs a seccomp filter that traps the chosen call, and a SIGSYS handler
 * that counts it and either fails it or makes it itself. The handler's own
 * call carries a mark in the sixth argument register, which none of these
 * calls uses, and the filter lets marked calls through.
 *
 * The status is 77 (a skipped test) when the filter cannot be installed. */
#define _GNU_SOURCE
#include <errno.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#if !defined(__x86_64__)
#error "fail_syscall supports x86-64 only"
#endif

#define MARK 0x5ca1ab1eUL

static long fail_errno;
static long fail_at = 1;
static long counted;

/* Makes system call `number` with the mark in its sixth argument. */
static long marked_syscall(long number, long a, long b, long c, long d, long e) {
  long result;
  register long r10 __asm__("r10") = d;
  register long r8 __asm__("r8") = e;
  register long r9 __asm__("r9") = (long)MARK;
  __asm__ volatile("syscall"
                   : "=a"(result)
                   : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8), "r"(r9)
                   : "rcx", "r11", "memory");
  return result;
}

static void on_sigsys(int signal_number, siginfo_t* info, void* context) {
  (void)signal_number;
  greg_t* r = ((ucontext_t*)context)->uc_mcontext.gregs;
  if (++counted == fail_at) {
    r[REG_RAX] = -fail_errno;
    return;
  }
  r[REG_RAX] =
      marked_syscall(info->si_syscall, r[REG_RDI], r[REG_RSI], r[REG_RDX], r[REG_R10], r[REG_R8]);
}

__attribute__((noreturn)) static void give_up(const char* why) {
  fprintf(stderr, "fail_syscall: %s\n", why);
  _exit(77);
}

__attribute__((constructor)) static void install(void) {
  const char* name = getenv("FAIL_SYSCALL");
  const char* error = getenv("FAIL_ERRNO");
  const char* fd = getenv("FAIL_FD");
  const char* at = getenv("FAIL_AT");
  if (name == NULL || error == NULL) give_up("FAIL_SYSCALL and FAIL_ERRNO must be set");
  long number;
  if (strcmp(name, "open") == 0) {
    number = SYS_open;
  } else if (strcmp(name, "openat") == 0) {
    number = SYS_openat;
  } else if (strcmp(name, "read") == 0) {
    number = SYS_read;
  } else if (strcmp(name, "write") == 0) {
    number = SYS_write;
  } else if (strcmp(name, "close") == 0) {
    number = SYS_close;
  } else {
    give_up("FAIL_SYSCALL must be open, openat, read, write or close");
  }
  fail_errno = strtol(error, NULL, 10);
  if (at != NULL) fail_at = strtol(at, NULL, 10);

  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_sigaction = on_sigsys;
  action.sa_flags = SA_SIGINFO;
  if (sigaction(SIGSYS, &action, NULL) != 0) give_up("cannot handle SIGSYS");

  /* Trap the call unless it carries the mark or, with FAIL_FD, names
   * another descriptor. The file descriptor is the first argument of all
   * but open, whose first is a path. */
  const int by_fd = fd != NULL && number != SYS_open;
  const unsigned fd_value = by_fd ? (unsigned)strtoul(fd, NULL, 10) : 0;
  struct sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (unsigned)number, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[5])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (unsigned)MARK, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, fd_value, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, by_fd ? SECCOMP_RET_ALLOW : SECCOMP_RET_TRAP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
  };
  struct sock_fprog program = {sizeof filter / sizeof filter[0], filter};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) give_up("cannot set no_new_privs");
  if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    give_up("cannot install the filter");
}
