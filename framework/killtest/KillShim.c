/* Preloaded into a reading that a test ends or starves at a chosen step.
 * Kills: counts the calls that make, create or rename something directly in the folder
 * ROROZ_KILL_ROOT or one level below it (the work folder's making, the register's saves) and kills
 * the process with SIGKILL before or after (ROROZ_KILL_WHEN) the call numbered ROROZ_KILL_STEP.
 * Each counted call is written to the file ROROZ_KILL_TRACE when it is set, so a run unkilled lists
 * the steps there are.
 * Fills: before the first file created whose path holds ROROZ_FILL_ON, the file ROROZ_FILL_FILE is
 * written until its disk is full, so that the saves from then on meet a full disk. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

typedef int (*MkdirCall)(const char*, mode_t);
typedef char* (*MkdtempCall)(char*);
typedef int (*OpenCall)(const char*, int, ...);
typedef int (*RenameCall)(const char*, const char*);
typedef int (*RenameatCall)(int, const char*, int, const char*, unsigned int);

static int counted;
static int filled;

/* Whether `path` lies in the root or one folder below it. */
static int watched(const char* path) {
    const char* root = getenv("ROROZ_KILL_ROOT");
    if (root == NULL || *root == '\0' || path == NULL) return 0;
    const size_t n = strlen(root);
    if (strncmp(path, root, n) != 0 || path[n] != '/') return 0;
    const char* rest = path + n + 1;
    const char* slash = strchr(rest, '/');
    return *rest != '\0' && (slash == NULL || strchr(slash + 1, '/') == NULL);
}

static void trace(const char* call, const char* path) {
    const char* file = getenv("ROROZ_KILL_TRACE");
    if (file == NULL || *file == '\0') return;
    OpenCall real_open = (OpenCall)dlsym(RTLD_NEXT, "open");
    const int fd = real_open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    char line[4200];
    const int size = snprintf(line, sizeof line, "%d %s %s\n", counted, call, path);
    if (size > 0) {
        ssize_t written = write(fd, line, (size_t)size < sizeof line ? (size_t)size : sizeof line - 1);
        (void)written;
    }
    close(fd);
}

/* Called before (`after` 0) and after (1) each counted call. */
static void step(const char* call, const char* path, int after) {
    if (!watched(path)) return;
    if (!after) {
        ++counted;
        trace(call, path);
    }
    const char* at = getenv("ROROZ_KILL_STEP");
    const char* when = getenv("ROROZ_KILL_WHEN");
    if (at == NULL || atoi(at) != counted) return;
    const int killAfter = when != NULL && strcmp(when, "after") == 0;
    if (killAfter == after) raise(SIGKILL);
}


#define REAL(name, type) \
    static type real_##name; \
    if (!real_##name) real_##name = (type)dlsym(RTLD_NEXT, #name)

int mkdir(const char* path, mode_t mode) {
    REAL(mkdir, MkdirCall);
    step("mkdir", path, 0);
    const int rc = real_mkdir(path, mode);
    step("mkdir", path, 1);
    return rc;
}

char* mkdtemp(char* pattern) {
    REAL(mkdtemp, MkdtempCall);
    step("mkdtemp", pattern, 0);
    char* made = real_mkdtemp(pattern);
    step("mkdtemp", pattern, 1);
    return made;
}

static void fill(OpenCall real, const char* path) {
    const char* on = getenv("ROROZ_FILL_ON");
    const char* file = getenv("ROROZ_FILL_FILE");
    if (filled || on == NULL || *on == '\0' || file == NULL || *file == '\0' || strstr(path, on) == NULL) return;
    filled = 1;
    const int fd = real(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    static char block[65536];
    memset(block, 'f', sizeof block);
    while (write(fd, block, sizeof block) > 0) {
    }
    while (write(fd, block, 1) > 0) {
    }
    close(fd);
}

static int opened(const char* call, OpenCall real, const char* path, int flags, mode_t mode) {
    const int creates = (flags & O_CREAT) != 0;
    if (creates && path != NULL) fill(real, path);
    if (creates) step(call, path, 0);
    const int fd = real(path, flags, mode);
    if (creates) step(call, path, 1);
    return fd;
}

static mode_t modeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? (mode_t)va_arg(args, int) : 0;
}

int open(const char* path, int flags, ...) {
    REAL(open, OpenCall);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return opened("open", real_open, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    REAL(open64, OpenCall);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return opened("open", real_open64, path, flags, mode);
}

int rename(const char* from, const char* to) {
    REAL(rename, RenameCall);
    step("rename", to, 0);
    const int rc = real_rename(from, to);
    step("rename", to, 1);
    return rc;
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    REAL(renameat2, RenameatCall);
    step("rename", to, 0);
    const int rc = real_renameat2(fromDir, from, toDir, to, flags);
    step("rename", to, 1);
    return rc;
}
