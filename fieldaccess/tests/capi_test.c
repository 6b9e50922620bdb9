/*
 * Drives ZM2008DIdll.so as the hub does: loads it with dlopen and calls
 * every export through its C prototype from zm2008di.h. The host check runs
 * stand-in hub programs (host_standin copied under several names and stamped
 * with file versions) as child processes.
 *
 *   capi_test <library> <host_standin> <objcopy>
 *
 * Exit code 0 when every check held.
 */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <locale.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sched.h>
#include <string.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "fieldaccess/zm2008di.h"
#include "fieldaccess/tests/di_fixture.h"

static int failures;
static int checks;

#define CHECK(cond, ...)                                              \
  do {                                                                \
    ++checks;                                                         \
    if (!(cond)) {                                                    \
      ++failures;                                                     \
      fprintf(stderr, "%s:%d: failed: %s -- ", __FILE__, __LINE__, #cond); \
      fprintf(stderr, __VA_ARGS__);                                   \
      fputc('\n', stderr);                                            \
    }                                                                 \
  } while (0)

/* ---- The library, bound by name -------------------------------------- */

#define EXPORTS(X)                                                              \
  X(GetRequiredKestromVersion) X(IsNULL) X(GetFieldPCharAll) X(GetFieldVal)     \
  X(GetFieldNum) X(SetFieldVal) X(SetFieldNum) X(SetFieldVBLst) X(GetFieldVBLst) \
  X(GetFieldVBString) X(zmDoCommand) X(GetVBVErrorLst) X(GetFieldVBChecked)     \
  X(FieldChecked) X(SetFieldCheckedEx) X(SetFieldUnchecked) X(SetFieldChecked)  \
  X(SetFieldPCharStr) X(GetFieldPCharStr) X(SetFieldStr) X(zmGetLastError)      \
  X(zmSetMessageHandler)

static struct {
#define FIELD(name) __typeof__(name) *name;
  EXPORTS(FIELD)
#undef FIELD
} L;

static const char *libraryPath, *hostPath, *objcopyPath;
static char tmpDir[] = "/tmp/zmfa-test.XXXXXX";

/* The locale of the environment the suite was started in. The checks run
 * under a German one (UseCommaLocale), but the lines printed for the reader
 * tell the system's reasons in the reader's language. */
static locale_t readerLocale;

/* The text of the system error err, in the reader's language. */
static const char *Reason(int err) { return strerror_l(err, readerLocale); }

/* ---- A failing disk ---------------------------------------------------- */

/* While failFolderFlush is set, an fsync of a folder answers EIO, as a
 * failing disk would. The program exports this fsync, so the library's
 * calls come here. */
static volatile int failFolderFlush;
int fsync(int fd) {
  struct stat st;
  if (failFolderFlush && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = EIO;
    return -1;
  }
  return (int)syscall(SYS_fsync, fd);
}

/* ---- Users ---------------------------------------------------------------- */

/* The users of the shared-folder checks, by number (none needs to exist):
 * A and B are members of the group Practice, C is not. */
typedef struct {
  uid_t uid;
  gid_t gid;
  int member;
} User;
#define PRACTICE ((gid_t)60010)
static const User Root = {0, 0, 0}, UserA = {60001, 60001, 1}, UserB = {60002, 60002, 1}, UserC = {60003, 60003, 0};

/* ---- Small helpers ----------------------------------------------------- */

static char *Path(const char *name) {
  static char buf[8][4096];
  static int next;
  char *p = buf[next++ % 8];
  snprintf(p, 4096, "%s/%s", tmpDir, name);
  return p;
}

static void WriteFile(const char *path, const void *data, size_t n) {
  FILE *f = fopen(path, "wb");
  if (!f || fwrite(data, 1, n, f) != n || fclose(f) != 0) {
    fprintf(stderr, "cannot write %s\n", path);
    exit(2);
  }
}

/* The file's bytes (zero-terminated; the length in *n), or NULL. */
static char *ReadFile(const char *path, size_t *n) {
  FILE *f = fopen(path, "rb");
  if (!f) return NULL;
  size_t cap = 1024, len = 0;
  char *data = malloc(cap);
  size_t got;
  while ((got = fread(data + len, 1, cap - len - 1, f)) > 0) {
    len += got;
    if (cap - len < 2) data = realloc(data, cap *= 2);
  }
  fclose(f);
  data[len] = '\0';
  if (n) *n = len;
  return data;
}

/* Whether the file at path holds exactly the n bytes at data. */
static int Holds(const char *path, const void *data, size_t n) {
  size_t got = 0;
  char *now = ReadFile(path, &got);
  const int same = now && data && got == n && memcmp(now, data, n) == 0;
  free(now);
  return same;
}

static int Exists(const char *path) {
  struct stat st;
  return stat(path, &st) == 0;
}

/* Whether the folder holds a file whose name contains part. */
static int FolderHas(const char *part) {
  DIR *d = opendir(tmpDir);
  struct dirent *e;
  int found = 0;
  while (d && (e = readdir(d)) != NULL)
    if (strstr(e->d_name, part)) found = 1;
  if (d) closedir(d);
  return found;
}

/* Copies the file source to name in the test's folder, with mode. */
static char *CopyOf(const char *source, const char *name, mode_t mode) {
  char *path = strdup(Path(name));
  size_t n = 0;
  char *data = ReadFile(source, &n);
  if (!data) {
    fprintf(stderr, "cannot read %s\n", source);
    exit(2);
  }
  WriteFile(path, data, n);
  free(data);
  chmod(path, mode);
  return path;
}

/* ---- What other users run ------------------------------------------------ */

/* Other users may not enter the build tree (a checkout in a private folder,
 * such as root's home), so a child run as another user runs copies of the
 * host stand-in and the library from the test's folder, which everyone may
 * enter. Its sanitizer reports go to standard error, which the test shows,
 * not to a report folder that user may not write into, and the leak checker
 * reads a copy of its suppressions. */
static char *sharedHost, *sharedLibrary;
static char *asanForOthers, *lsanForOthers; /* "NAME=options", or NULL */

/* The sanitizer options (NAME=value pairs separated by colons) without the
 * entry of name, with name=value added at the end where value is not NULL. */
static char *WithOption(const char *variable, const char *options, const char *name, const char *value) {
  size_t size = strlen(variable) + strlen(options) + strlen(name) + (value ? strlen(value) : 0) + 4;
  char *result = malloc(size), *copy = strdup(options);
  snprintf(result, size, "%s=", variable);
  size_t nameLength = strlen(name);
  for (char *entry = strtok(copy, ":"); entry; entry = strtok(NULL, ":")) {
    if (strncmp(entry, name, nameLength) == 0 && entry[nameLength] == '=') continue;
    if (result[strlen(result) - 1] != '=') strcat(result, ":");
    strcat(result, entry);
  }
  if (value) {
    if (result[strlen(result) - 1] != '=') strcat(result, ":");
    strcat(strcat(strcat(result, name), "="), value);
  }
  free(copy);
  return result;
}

/* The value of name in sanitizer options, or NULL. */
static char *OptionValue(const char *options, const char *name) {
  size_t nameLength = strlen(name);
  for (const char *entry = options; *entry;) {
    size_t length = strcspn(entry, ":");
    if (length > nameLength && strncmp(entry, name, nameLength) == 0 && entry[nameLength] == '=')
      return strndup(entry + nameLength + 1, length - nameLength - 1);
    entry += length + (entry[length] == ':');
  }
  return NULL;
}

static void ShareWithOtherUsers(void) {
  if (sharedHost) return;
  chmod(tmpDir, 0755);
  mkdir(Path("shared"), 0755);
  sharedHost = CopyOf(hostPath, "shared/host_standin", 0755);
  sharedLibrary = CopyOf(libraryPath, "shared/ZM2008DIdll.so", 0755);
  const char *asan = getenv("ASAN_OPTIONS"), *lsan = getenv("LSAN_OPTIONS");
  if (asan) asanForOthers = WithOption("ASAN_OPTIONS", asan, "log_path", NULL);
  char *suppressions = lsan ? OptionValue(lsan, "suppressions") : NULL;
  if (suppressions) {
    char *copy = CopyOf(suppressions, "shared/lsan.supp", 0644);
    lsanForOthers = WithOption("LSAN_OPTIONS", lsan, "suppressions", copy);
    free(copy);
  }
  free(suppressions);
}

/* Runs argv (with extra "NAME=value" in env, or NULL) in folder (or in this
 * process's folder when NULL), as user as (or as this process's user when
 * NULL); stdout and stderr land in the returned texts. Returns the exit
 * status. The folder is entered before the user is taken on, as a hub may
 * be started in a folder below one its user may not search. */
static int RunInAs(const User *as, const char *folder, char *const argv[], const char *env, char **out, char **err) {
  const char *outPath = Path("child.out"), *errPath = Path("child.err");
  pid_t pid = fork();
  if (pid == 0) {
    int o = open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(o, 1);
    dup2(e, 2);
    if (folder && chdir(folder) != 0) _exit(126);
    const gid_t practice = PRACTICE;
    if (as && (setgroups(as->member ? 1 : 0, &practice) != 0 || setgid(as->gid) != 0 || setuid(as->uid) != 0))
      _exit(125);
    if (as && asanForOthers) putenv(asanForOthers);
    if (as && lsanForOthers) putenv(lsanForOthers);
    if (env) putenv((char *)env);
    execv(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (out) *out = ReadFile(outPath, NULL);
  if (err) *err = ReadFile(errPath, NULL);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

static int RunIn(const char *folder, char *const argv[], const char *env, char **out, char **err) {
  return RunInAs(NULL, folder, argv, env, out, err);
}

static int Run(char *const argv[], const char *env, char **out, char **err) {
  return RunIn(NULL, argv, env, out, err);
}

/* ---- Data files --------------------------------------------------------- */

/* The DI signature, as the library writes it for an empty return. */
static char signature[128];

static void LearnSignature(void) {
  const char *path = Path("empty.FRM");
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, path, 0) == ZM_OK, "open %s", path);
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_OK, "save: %s", L.zmGetLastError());
  size_t n = 0;
  char *data = ReadFile(path, &n);
  CHECK(data && n > 0 && n < sizeof signature, "an empty return is its signature alone");
  if (data) memcpy(signature, data, n < sizeof signature ? n : 0);
  free(data);
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
}

static void WriteValidReturn(const char *path, unsigned claimLines) {
  static ZmBytes b;
  ZmValidReturn(&b, signature, claimLines);
  WriteFile(path, b.data, b.len);
}

/* ---- Checks ------------------------------------------------------------- */

static char lastMessage[1024];
static int messageCount;
static void OnMessage(const char *text) {
  snprintf(lastMessage, sizeof lastMessage, "%s", text);
  ++messageCount;
}

#define LAST_ERROR_IS(text) \
  CHECK(strcmp(L.zmGetLastError(), text) == 0, "last error \"%s\", expected \"%s\"", L.zmGetLastError(), text)

static void TestWithoutReturn(void) {
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
  static const struct {
    int32_t command;
    int32_t status;
  } table[] = {{ZM_CMD_VALIDATE, ZM_NO_RETURN}, {ZM_CMD_WRITE_ELS, ZM_NO_RETURN},
               {ZM_CMD_SAVE, ZM_NO_RETURN},     {ZM_CMD_CLOSE, ZM_OK},
               {0, ZM_BAD_COMMAND},             {6, ZM_BAD_COMMAND},
               {-1, ZM_BAD_COMMAND},            {INT32_MIN, ZM_BAD_COMMAND}};
  for (size_t i = 0; i < sizeof table / sizeof *table; ++i) {
    int32_t got = L.zmDoCommand(table[i].command, NULL, 0);
    CHECK(got == table[i].status, "command %d answered %d", table[i].command, got);
    LAST_ERROR_IS("");
  }

  /* Every field function refuses with the library's error and answers
   * its neutral value. */
  const char *notCreated = "Form object has not been created";
  char buf[64] = "untouched", *ref = buf;
  CHECK(L.GetFieldNum(3) == 0, "GetFieldNum");
  LAST_ERROR_IS(notCreated);
  CHECK(L.IsNULL(3) == false, "IsNULL");
  LAST_ERROR_IS(notCreated);
  CHECK(strcmp(L.GetFieldPCharStr(3), "") == 0, "GetFieldPCharStr");
  LAST_ERROR_IS(notCreated);
  CHECK(strcmp(L.GetFieldPCharAll(3), "") == 0, "GetFieldPCharAll");
  LAST_ERROR_IS(notCreated);
  CHECK(L.GetFieldVal(3, 0) == 0.0, "GetFieldVal");
  LAST_ERROR_IS(notCreated);
  CHECK(L.GetFieldVBString(3, &ref) == 0 && strcmp(buf, "untouched") == 0, "GetFieldVBString");
  LAST_ERROR_IS(notCreated);
  CHECK(L.GetVBVErrorLst(&ref) == 0 && strcmp(buf, "untouched") == 0, "GetVBVErrorLst");
  LAST_ERROR_IS(notCreated);
  CHECK(L.GetFieldVBChecked(17) == 0 && L.FieldChecked(17) == false, "checked");
  LAST_ERROR_IS(notCreated);
  L.SetFieldPCharStr(3, "x");
  LAST_ERROR_IS(notCreated);
  L.SetFieldVal(10, 1.0, 0);
  LAST_ERROR_IS(notCreated);
  L.SetFieldChecked(17);
  LAST_ERROR_IS(notCreated);
  /* Every call clears the error first. */
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
  LAST_ERROR_IS("");
}

static void TestOpen(void) {
  const char *missing = Path("missing.FRM");
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, missing, 0) == ZM_OK, "open a missing file");
  CHECK(L.IsNULL(3) == true && L.GetFieldNum(3) == 0, "a new return is empty");
  LAST_ERROR_IS("");
  L.SetFieldPCharStr(3, "kept");

  /* A null, empty or blank path is refused and the open return stays. */
  const char *noPaths[] = {NULL, "", "  "};
  for (int i = 0; i < 3; ++i) {
    int32_t got = L.zmDoCommand(ZM_CMD_OPEN, noPaths[i], 0);
    CHECK(got == ZM_NO_PATH, "path %d answered %d", i, got);
    CHECK(strcmp(L.GetFieldPCharStr(3), "kept") == 0, "the open return stays open");
  }
  CHECK(!Exists(missing), "opening writes nothing");

  /* A second open frees the first return without saving it. */
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, missing, 0) == ZM_OK, "reopen");
  CHECK(L.IsNULL(3), "the unsaved change is gone");

  /* A folder of that name is no data file: it opens as a missing file. */
  const char *folder = Path("folder.FRM");
  mkdir(folder, 0755);
  int32_t got = L.zmDoCommand(ZM_CMD_OPEN, folder, 0);
  CHECK(got == ZM_OK, "a folder answered %d", got);
  LAST_ERROR_IS("");
  struct stat st;
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_ERROR && stat(folder, &st) == 0 && S_ISDIR(st.st_mode),
        "a save over the folder fails and leaves it");
  char text[4200];
  snprintf(text, sizeof text, "%s is a folder, not a data file", folder);
  LAST_ERROR_IS(text);
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);

  /* A FIFO is refused at once (a read would wait for a writer for ever). */
  const char *fifo = Path("fifo.FRM");
  mkfifo(fifo, 0600);
  got = L.zmDoCommand(ZM_CMD_OPEN, fifo, 0);
  CHECK(got == ZM_ERROR, "a FIFO answered %d", got);
  snprintf(text, sizeof text, "%s is not a regular file", fifo);
  LAST_ERROR_IS(text);
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_ERROR && stat(fifo, &st) == 0 && S_ISFIFO(st.st_mode),
        "the FIFO is not saved over");

  /* Links are kept: a new return is saved where the link leads; a loop is
   * refused and both links stay. */
  char target[64];
  symlink("linked.FRM", Path("link.FRM"));
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, Path("link.FRM"), 0) == ZM_OK && L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_OK,
        "a save through a link to a missing file");
  ssize_t n = readlink(Path("link.FRM"), target, sizeof target - 1);
  CHECK(n == 10 && memcmp(target, "linked.FRM", 10) == 0 && Exists(Path("linked.FRM")),
        "the link stays and its target is made");
  symlink("loop-b.FRM", Path("loop-a.FRM"));
  symlink("loop-a.FRM", Path("loop-b.FRM"));
  got = L.zmDoCommand(ZM_CMD_OPEN, Path("loop-a.FRM"), 0);
  CHECK(got == ZM_ERROR, "a loop of links answered %d", got);
  LAST_ERROR_IS("Too many levels of symbolic links");
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_ERROR, "no save over a loop");
  n = readlink(Path("loop-a.FRM"), target, sizeof target - 1);
  CHECK(n == 10 && memcmp(target, "loop-b.FRM", 10) == 0, "the first link stays");
  n = readlink(Path("loop-b.FRM"), target, sizeof target - 1);
  CHECK(n == 10 && memcmp(target, "loop-a.FRM", 10) == 0, "the second link stays");
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
}

static void TestFields(void) {
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, Path("fields.FRM"), 0) == ZM_OK, "open");

  /* Floating point through the library, whatever the caller's locale. */
  static const struct {
    double value;
    const char *text;
  } floats[] = {{2.5, "2.5"}, {-0.125, "-0.125"}, {100, "100"}, {1.0 / 3, "0.333333333333333"},
                {1e15, "1E15"}, {123456789012345.0, "123456789012345"}, {0.0001, "0.0001"},
                {0.00001, "1E-5"}, {0, "0"}};
  for (size_t i = 0; i < sizeof floats / sizeof *floats; ++i) {
    L.SetFieldVal(10, floats[i].value, 0);
    CHECK(strcmp(L.GetFieldPCharStr(10), floats[i].text) == 0, "SetFieldVal %s stored \"%s\"",
          floats[i].text, L.GetFieldPCharStr(10));
    CHECK(L.GetFieldVal(10, 0) == floats[i].value || i == 3, "GetFieldVal of %s", floats[i].text);
  }

  /* Texts read as numbers. */
  static const struct {
    const char *text;
    double val;
    int32_t num;
  } reads[] = {{"2,5", 0, 0},      {" 12 ", 12, 0},   {"12", 12, 12},     {"$1F", 0, 31},
               {"-7", -7, -7},     {"1.5E3", 1500, 0}, {"abc", 0, 0},     {"", 0, 0},
               {"2147483648", 2147483648.0, 0},       {".5", 0.5, 0}};
  for (size_t i = 0; i < sizeof reads / sizeof *reads; ++i) {
    L.SetFieldPCharStr(10, reads[i].text);
    CHECK(L.GetFieldVal(10, 0) == reads[i].val, "GetFieldVal(\"%s\") = %g", reads[i].text, L.GetFieldVal(10, 0));
    CHECK(L.GetFieldNum(10) == reads[i].num, "GetFieldNum(\"%s\") = %d", reads[i].text, L.GetFieldNum(10));
    LAST_ERROR_IS("");
  }
  L.SetFieldNum(10, -42, 0);
  CHECK(strcmp(L.GetFieldPCharStr(10), "-42") == 0, "SetFieldNum");

  /* Check boxes: only the low byte of Checked counts; only "Y" is ticked. */
  static const struct {
    int32_t checked;
    const char *text;
  } boxes[] = {{256, "N"}, {1, "Y"}, {0, "N"}, {0x1FF, "Y"}, {-256, "N"}};
  for (size_t i = 0; i < sizeof boxes / sizeof *boxes; ++i) {
    L.SetFieldCheckedEx(17, boxes[i].checked);
    CHECK(strcmp(L.GetFieldPCharStr(17), boxes[i].text) == 0, "SetFieldCheckedEx(%d)", boxes[i].checked);
    int ticked = boxes[i].text[0] == 'Y';
    CHECK(L.GetFieldVBChecked(17) == (ticked ? -1 : 0) && L.FieldChecked(17) == ticked, "checked %d", (int)i);
  }
  L.SetFieldUnchecked(17);
  CHECK(strcmp(L.GetFieldPCharStr(17), "N") == 0, "SetFieldUnchecked");
  L.SetFieldChecked(17);
  CHECK(strcmp(L.GetFieldPCharStr(17), "Y") == 0 && L.FieldChecked(17), "SetFieldChecked");
  L.SetFieldPCharStr(17, "y");
  CHECK(!L.FieldChecked(17) && L.GetFieldVBChecked(17) == 0, "\"y\" is not ticked");

  /* The library's buffers and their cuts. */
  static char big[70001];
  memset(big, 'a', 70000);
  big[255] = 'b';
  big[65535] = 'c';
  big[300] = '\0';
  L.SetFieldPCharStr(16, big);
  CHECK(strlen(L.GetFieldPCharStr(16)) == 255, "GetFieldPCharStr cuts to 255");
  CHECK(strlen(L.GetFieldPCharAll(16)) == 300, "GetFieldPCharAll holds 300");
  big[300] = 'a';
  L.SetFieldPCharStr(16, big);
  const char *all = L.GetFieldPCharAll(16);
  CHECK(strlen(all) == 65535 && all[65534] == 'a', "GetFieldPCharAll cuts to 65,535");
  char *vb = malloc(70001), *vbRef = vb;
  CHECK(L.GetFieldVBString(16, &vbRef) == 70000 && strlen(vb) == 70000, "GetFieldVBString copies all");
  L.SetFieldPCharStr(16, "short");
  CHECK(L.GetFieldVBString(16, &vbRef) == 5 && strcmp(vb, "short") == 0, "GetFieldVBString");
  free(vb);

  /* A counted text: the length in the four bytes before the first character. */
  struct {
    int32_t length;
    char text[8];
  } counted = {5, "ab\0cd"};
  L.SetFieldStr(18, counted.text, 0);
  char got[16] = {0}, *gotRef = got;
  CHECK(L.GetFieldVBString(18, &gotRef) == 5 && memcmp(got, "ab\0cd", 6) == 0, "SetFieldStr copies the counted text");
  counted.length = 2;
  L.SetFieldStr(18, counted.text, 0);
  CHECK(strcmp(L.GetFieldPCharStr(18), "ab") == 0, "the length counts, not the zero byte");
  counted.length = -1;
  L.SetFieldStr(18, counted.text, 0);
  CHECK(L.zmGetLastError()[0] != '\0' && strcmp(L.GetFieldPCharStr(18), "ab") == 0, "a negative length is refused");
  L.SetFieldStr(18, NULL, 0);
  CHECK(L.IsNULL(18), "a null counted text is empty");
  LAST_ERROR_IS("");

  /* Null pointers: a null text is empty; a null buffer reference is refused. */
  L.SetFieldPCharStr(3, "x");
  L.SetFieldPCharStr(3, NULL);
  CHECK(L.IsNULL(3), "a null text is empty");
  LAST_ERROR_IS("");
  char *nullBuffer = NULL;
  CHECK(L.GetFieldVBString(3, NULL) == 0 && L.zmGetLastError()[0] != '\0', "a null reference is refused");
  CHECK(L.GetFieldVBString(3, &nullBuffer) == 0 && L.zmGetLastError()[0] != '\0', "a null buffer is refused");
  CHECK(L.GetVBVErrorLst(NULL) == 0 && L.zmGetLastError()[0] != '\0', "GetVBVErrorLst refuses a null reference");
  CHECK(L.GetRequiredKestromVersion(NULL) == NULL, "GetRequiredKestromVersion(NULL)");

  /* Errors of the store come back as texts. */
  L.SetFieldPCharStr(500, "x");
  LAST_ERROR_IS("Current worksheet page has not been initialised");
  L.SetFieldPCharStr(-1, "x");
  CHECK(L.zmGetLastError()[0] != '\0', "a negative field number is refused");

  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
}

static void TestVersionAndListCalls(void) {
  char buf[16];
  memset(buf, 'x', sizeof buf);
  CHECK(L.GetRequiredKestromVersion(buf) == buf, "returns the buffer");
  CHECK(buf[0] == 7 && memcmp(buf + 1, "1.7.4.0", 7) == 0 && buf[8] == 'x', "length-prefixed 1.7.4.0");

  const char *refused = "This form type does not support the GetFieldVBLst call";
  L.zmSetMessageHandler(OnMessage);
  messageCount = 0;
  L.GetFieldVBLst(0, 0);
  CHECK(messageCount == 1 && strcmp(lastMessage, refused) == 0, "GetFieldVBLst message \"%s\"", lastMessage);
  L.SetFieldVBLst(0, 0);
  CHECK(messageCount == 2 && strcmp(lastMessage, refused) == 0, "SetFieldVBLst message \"%s\"", lastMessage);

  /* Without a handler the text goes to standard error. */
  L.zmSetMessageHandler(NULL);
  fflush(stderr);
  int saved = dup(2);
  int fd = open(Path("stderr.txt"), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(fd, 2);
  close(fd);
  L.SetFieldVBLst(0, 0);
  fflush(stderr);
  dup2(saved, 2);
  close(saved);
  char *text = ReadFile(Path("stderr.txt"), NULL);
  CHECK(text && strstr(text, refused), "the message on standard error");
  free(text);
  CHECK(messageCount == 2, "the handler is no longer called");
}

static void TestValidation(void) {
  /* A new return misses its mandatory tags. */
  const char *fresh = Path("fresh.FRM");
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, fresh, 0) == ZM_OK, "open");
  CHECK(L.zmDoCommand(ZM_CMD_VALIDATE, NULL, 0) == ZM_NOT_VALID, "a new return is not valid");
  CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_NOT_VALID, "command 3 on it");
  CHECK(!Exists(Path("fresh.ELS")), "no ELS file for an invalid return");
  char *findings = malloc(65536), *ref = findings;
  int32_t n = L.GetVBVErrorLst(&ref);
  CHECK(n > 0 && (size_t)n == strlen(findings) && strcmp(findings + n - 2, "\r\n") == 0,
        "findings end with CR LF: \"%s\"", findings);
  LAST_ERROR_IS("");

  /* Field 11 holds the claim lines: a text there is refused, on a new
   * return too (found by outside testing: it was taken there, and the
   * return saved with it could no longer be validated or opened by the
   * module). */
  L.SetFieldPCharStr(11, "x");
  LAST_ERROR_IS("Invalid data type for tag 11");
  const char *text11 = Path("text11.FRM");
  L.zmDoCommand(ZM_CMD_OPEN, text11, 0);
  L.SetFieldPCharStr(11, "x");
  LAST_ERROR_IS("Invalid data type for tag 11");
  CHECK(L.IsNULL(11), "no text in field 11");
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_OK && L.zmDoCommand(ZM_CMD_OPEN, text11, 0) == ZM_OK,
        "saved and opened again");
  CHECK(L.zmDoCommand(ZM_CMD_VALIDATE, NULL, 0) == ZM_NOT_VALID, "the return still validates");
  LAST_ERROR_IS("");

  /* A data file that holds a text in field 11 stops the tag lines: -5. */
  static ZmBytes b;
  b.len = strlen(signature);
  memcpy(b.data, signature, b.len);
  for (int f = 0; f < 11; ++f) ZmPutText(&b, "");
  ZmPutText(&b, "x");
  WriteFile(text11, b.data, b.len);
  L.zmDoCommand(ZM_CMD_OPEN, text11, 0);
  CHECK(strcmp(L.GetFieldPCharStr(11), "x") == 0 && !L.IsNULL(11), "the getters show the text");
  CHECK(L.zmDoCommand(ZM_CMD_VALIDATE, NULL, 0) == ZM_ERROR, "an error is -5");
  LAST_ERROR_IS("Invalid data type for tag 11");
  CHECK(L.GetVBVErrorLst(&ref) == 0, "findings call raises");
  LAST_ERROR_IS("Invalid data type for tag 11");

  /* Found by outside testing: nothing the library offers cleared such a
   * text, so the return answered -5 for as long as it was open. An empty
   * text clears it: the claim lines are then empty, and the return answers
   * as one without claim lines, saved and opened again too. Any other text
   * (from any setter) stays refused. */
  const char *noClaims = Path("no-claims.FRM");
  ZmValidReturn(&b, signature, 0);
  WriteFile(noClaims, b.data, b.len);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, noClaims, 0) == ZM_OK, "open");
  const int32_t withoutClaims = L.zmDoCommand(ZM_CMD_VALIDATE, NULL, 0);
  CHECK(withoutClaims != ZM_ERROR, "a return without claim lines validates: %s", L.zmGetLastError());
  ZmValidReturnWithClaimText(&b, signature, "x");
  WriteFile(text11, b.data, b.len);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, text11, 0) == ZM_OK, "open");
  L.SetFieldPCharStr(11, "y");
  LAST_ERROR_IS("Invalid data type for tag 11");
  L.SetFieldNum(11, 0, 0);
  LAST_ERROR_IS("Invalid data type for tag 11");
  CHECK(L.zmDoCommand(ZM_CMD_VALIDATE, NULL, 0) == ZM_ERROR, "the text is still there");
  L.SetFieldPCharStr(11, "");
  LAST_ERROR_IS("");
  CHECK(L.zmDoCommand(ZM_CMD_VALIDATE, NULL, 0) == withoutClaims, "validates as without claim lines: %s",
        L.zmGetLastError());
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_OK && L.zmDoCommand(ZM_CMD_OPEN, text11, 0) == ZM_OK,
        "saved and opened again");
  CHECK(L.zmDoCommand(ZM_CMD_VALIDATE, NULL, 0) == withoutClaims, "and validates so");
  L.SetFieldStr(11, NULL, 0);
  LAST_ERROR_IS("Invalid data type for tag 11"); /* no text left to clear */

  /* A valid return: no findings, and command 3 writes <name>.ELS. */
  const char *valid = Path("valid.FRM");
  WriteValidReturn(valid, 3);
  WriteFile(Path("valid.ELS"), "old", 3);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, valid, 0) == ZM_OK, "open the valid return");
  findings[0] = 'x';
  n = L.GetVBVErrorLst(&ref);
  CHECK(n == 0 && findings[0] == '\0', "no findings: \"%s\"", findings);
  CHECK(L.zmDoCommand(ZM_CMD_VALIDATE, NULL, 0) == ZM_OK, "valid");
  CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_OK, "ELS written: %s", L.zmGetLastError());
  char *els = ReadFile(Path("valid.ELS"), NULL);
  static const char head[] = "^AWRDI\r\n^ABB2008\r\n^AAE12345676\r\n";
  CHECK(els && strncmp(els, head, sizeof head - 1) == 0, "ELS file \"%s\"", els ? els : "(none)");
  CHECK(els && strstr(els, "^GLUAGRI\r\n^GLVDSL\r\n^GLW1500\r\n") != NULL, "claim lines in the ELS file");
  CHECK(els && strlen(els) > 6 && strcmp(els + strlen(els) - 6, "^ZZZ\r\n") == 0, "the ELS file ends with ZZZ");
  free(els);
  CHECK(!FolderHas(".tmp"), "no temporary file is left");

  /* A name without extension gets one; a failed write leaves nothing. */
  const char *bare = Path("bare");
  WriteValidReturn(bare, 1);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, bare, 0) == ZM_OK, "open");
  CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_OK, "ELS written");
  CHECK(Exists(Path("bare.ELS")), "bare.ELS");
  const char *blocked = Path("blocked.FRM");
  WriteValidReturn(blocked, 1);
  mkdir(Path("blocked.ELS"), 0755);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, blocked, 0) == ZM_OK, "open");
  CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_ERROR, "an ELS write that fails is -5");
  CHECK(L.zmGetLastError()[0] != '\0', "with its text");
  CHECK(!FolderHas(".tmp"), "no temporary file is left after a failed write");

  /* A data file named like its own ELS file is not overwritten. */
  const char *selfEls = Path("self.ELS");
  WriteValidReturn(selfEls, 1);
  size_t before = 0;
  char *old = ReadFile(selfEls, &before);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, selfEls, 0) == ZM_OK, "open");
  CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_ERROR, "refused");
  CHECK(Holds(selfEls, old, before), "the data file is unchanged");
  free(old);

  /* Twenty claim lines. */
  WriteValidReturn(valid, 20);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, valid, 0) == ZM_OK, "open");
  CHECK(L.zmDoCommand(ZM_CMD_VALIDATE, NULL, 0) == ZM_OK, "twenty claim lines are valid");
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
  free(findings);
}

static void TestSave(void) {
  const char *path = Path("saved.FRM");
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, path, 0) == ZM_OK, "open");
  L.SetFieldPCharStr(3, "12345678");
  L.SetFieldChecked(17);
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_OK, "save: %s", L.zmGetLastError());
  CHECK(L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0) == ZM_OK, "close");
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, path, 0) == ZM_OK, "reopen");
  CHECK(strcmp(L.GetFieldPCharStr(3), "12345678") == 0 && L.FieldChecked(17), "the fields came back");

  /* Closing never saves. */
  L.SetFieldPCharStr(3, "changed");
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
  L.zmDoCommand(ZM_CMD_OPEN, path, 0);
  CHECK(strcmp(L.GetFieldPCharStr(3), "12345678") == 0, "close did not save");

  /* Found by outside testing: a counted text with a zero byte was saved
   * cut (the file keeps a text up to its first zero byte) and command 5
   * answered 0. It is refused before anything is written. */
  size_t before = 0;
  char *old = ReadFile(path, &before);
  struct {
    int32_t length;
    char text[8];
  } counted = {5, "ab\0cd"};
  L.SetFieldStr(18, counted.text, 0);
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_ERROR, "a text with a zero byte is not saved");
  LAST_ERROR_IS("The return cannot be saved: the text of field 18 holds a zero byte and would read back cut");
  CHECK(Holds(path, old, before), "the file stays as it was");
  free(old);

  /* A save that fails answers -5 with the error's text. */
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, Path("no-such-folder/x.FRM"), 0) == ZM_OK, "open in a missing folder");
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_ERROR, "a failed save is -5");
  CHECK(L.zmGetLastError()[0] != '\0', "with the error's text");

  /* Another form's file: -6, the return open, and never saved over. */
  const char *other = Path("other.FRM");
  static ZmBytes otherBytes;
  otherBytes.len = strlen(signature);
  memset(otherBytes.data, 'O', otherBytes.len); /* another form's signature of the same length */
  ZmPutText(&otherBytes, "Y");
  WriteFile(other, otherBytes.data, otherBytes.len);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, other, 0) == ZM_NOT_DI_FILE, "another form's file is -6");
  LAST_ERROR_IS("");
  L.SetFieldPCharStr(3, "x");
  CHECK(strcmp(L.GetFieldPCharStr(3), "x") == 0, "the return stays open");
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_ERROR, "saving over it is refused");
  CHECK(L.zmGetLastError()[0] != '\0', "with a text: %s", L.zmGetLastError());
  CHECK(Holds(other, otherBytes.data, otherBytes.len), "the file stays as it was");

  /* A load that fails part way: -5, and the part is never saved over the file. */
  const char *cut = Path("cut.FRM");
  static ZmBytes b;
  b.len = strlen(signature);
  memcpy(b.data, signature, b.len);
  ZmPutText(&b, "");
  ZmPutU16(&b, 10);
  memcpy(b.data + b.len, "abc", 3);
  b.len += 3;
  WriteFile(cut, b.data, b.len);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, cut, 0) == ZM_ERROR, "a cut file is -5");
  LAST_ERROR_IS("Read beyond end of file");
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_ERROR, "saving the part is refused");
  CHECK(Holds(cut, b.data, b.len), "the cut file stays as it was");

  /* A good open after that may save again. */
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, path, 0) == ZM_OK, "open");
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_OK, "save");
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);

  /* Found by outside testing: a return opened as /proc/self/cwd/r.FRM, the
   * current folder's path being over 255 bytes long, was refused by
   * command 5 with "File name too long" (the link gives no size). */
  char deep[4096], cwd[4096];
  snprintf(deep, sizeof deep, "%s", Path("deep"));
  mkdir(deep, 0755);
  while (strlen(deep) < 330) {
    strcat(deep, "/dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd");
    mkdir(deep, 0755);
  }
  char deepData[4200];
  snprintf(deepData, sizeof deepData, "%s/r.FRM", deep);
  WriteValidReturn(deepData, 1);
  CHECK(getcwd(cwd, sizeof cwd) && chdir(deep) == 0, "into %s", deep);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, "/proc/self/cwd/r.FRM", 0) == ZM_OK, "open through /proc/self/cwd");
  L.SetFieldPCharStr(18, "through the folder's link");
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_OK, "command 5 through /proc/self/cwd: %s", L.zmGetLastError());
  CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_OK, "command 3 through /proc/self/cwd: %s",
        L.zmGetLastError());
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
  CHECK(chdir(cwd) == 0, "back");
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, deepData, 0) == ZM_OK &&
            strcmp(L.GetFieldPCharStr(18), "through the folder's link") == 0,
        "the return holds the change");
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
}

/* ---- Nodes that are not files -------------------------------------------- */

/* Makes the node of type kind (S_IFIFO, S_IFSOCK, S_IFCHR) at path; false
 * where the process may not (a device needs the superuser). A socket's
 * descriptor goes to *fd. */
static int MakeNode(const char *path, mode_t kind, int *fd) {
  *fd = -1;
  if (kind == S_IFIFO) return mkfifo(path, 0644) == 0;
  if (kind == S_IFCHR) return mknod(path, S_IFCHR | 0666, makedev(1, 3)) == 0;
  struct sockaddr_un address = {.sun_family = AF_UNIX};
  if (strlen(path) >= sizeof address.sun_path) return 0;
  strcpy(address.sun_path, path);
  *fd = socket(AF_UNIX, SOCK_STREAM, 0);
  return *fd >= 0 && bind(*fd, (const struct sockaddr *)&address, sizeof address) == 0;
}

/* Found by outside testing: a FIFO, a socket or a device as the ELS file
 * (command 3) or as the data file (put in its place after the open, command
 * 5), named directly or at the end of a chain of links, was replaced by a
 * regular file and the command answered 0. Each is refused with -5, and the
 * node and the links stay as they were. */
static void TestNodesThatAreNotFiles(void) {
  static const struct {
    const char *name;
    mode_t kind;
  } nodes[] = {{"a FIFO", S_IFIFO}, {"a socket", S_IFSOCK}, {"a device", S_IFCHR}};
  char data[4096], target[4096], node[4096], text[8300], link[64];
  snprintf(data, sizeof data, "%s", Path("node.FRM"));
  for (size_t i = 0; i < sizeof nodes / sizeof *nodes; ++i)
    for (int linked = 0; linked < 2; ++linked)
      for (int command = ZM_CMD_WRITE_ELS; command <= ZM_CMD_SAVE; command += ZM_CMD_SAVE - ZM_CMD_WRITE_ELS) {
        WriteValidReturn(data, 1);
        snprintf(target, sizeof target, "%s", command == ZM_CMD_SAVE ? data : Path("node.ELS"));
        snprintf(node, sizeof node, "%s", linked ? Path("node-end") : target);
        CHECK(L.zmDoCommand(ZM_CMD_OPEN, data, 0) == ZM_OK, "open");
        unlink(target);
        int fd;
        if (!MakeNode(node, nodes[i].kind, &fd)) {
          if (fd >= 0) close(fd);
          continue;
        }
        if (linked) {
          symlink("node-link", target);
          symlink("node-end", Path("node-link"));
        }
        int32_t got = L.zmDoCommand(command, NULL, 0);
        CHECK(got == ZM_ERROR, "command %d over %s%s answered %d", command, nodes[i].name,
              linked ? " through links" : "", got);
        snprintf(text, sizeof text, "%s is not a regular file", target);
        LAST_ERROR_IS(text);
        struct stat st;
        CHECK(lstat(node, &st) == 0 && (st.st_mode & S_IFMT) == nodes[i].kind, "%s stays", nodes[i].name);
        if (linked) {
          ssize_t n = readlink(target, link, sizeof link);
          CHECK(n == 9 && memcmp(link, "node-link", 9) == 0, "the first link stays");
          n = readlink(Path("node-link"), link, sizeof link);
          CHECK(n == 8 && memcmp(link, "node-end", 8) == 0, "the second link stays");
          unlink(Path("node-link"));
        }
        L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
        if (fd >= 0) close(fd);
        unlink(node);
        unlink(target);
      }
  CHECK(!FolderHas(".~zm-"), "no temporary file is left");
}

/* ---- One process against fresh ones ----------------------------------------- */

/* The host stand-in's output for the calls (separated by blanks), run in
 * folder, where the calls' file names lie, as user as (or as this process's
 * user when NULL; another user runs the shared copies). */
static char *HostAs(const User *as, const char *folder, const char *calls) {
  char line[1024];
  snprintf(line, sizeof line, "%s", calls);
  char *argv[40];
  int n = 0;
  if (as && !sharedHost) ShareWithOtherUsers();
  argv[n++] = as ? sharedHost : (char *)hostPath;
  argv[n++] = as ? sharedLibrary : (char *)libraryPath;
  for (char *call = strtok(line, " "); call && n < 39; call = strtok(NULL, " ")) argv[n++] = call;
  argv[n] = NULL;
  char *out = NULL, *err = NULL;
  CHECK(RunInAs(as, folder, argv, NULL, &out, &err) == 0, "host ran %s: %s", calls, err ? err : "");
  free(err);
  return out ? out : strdup("");
}

static char *Host(const char *folder, const char *calls) { return HostAs(NULL, folder, calls); }

/* Compares the files of folders a and b: the same names, bytes and modes. */
static void SameFiles(const char *a, const char *b, const char *what) {
  int inA = 0, inB = 0;
  DIR *d = opendir(a);
  struct dirent *e;
  while (d && (e = readdir(d)) != NULL) {
    if (e->d_name[0] == '.' && (!e->d_name[1] || (e->d_name[1] == '.' && !e->d_name[2]))) continue;
    ++inA;
    char pa[4400], pb[4400];
    snprintf(pa, sizeof pa, "%s/%s", a, e->d_name);
    snprintf(pb, sizeof pb, "%s/%s", b, e->d_name);
    struct stat sa, sb;
    size_t na = 0, nb = 0;
    char *da = ReadFile(pa, &na), *db = ReadFile(pb, &nb);
    CHECK(lstat(pa, &sa) == 0 && lstat(pb, &sb) == 0 && sa.st_mode == sb.st_mode, "%s: mode of %s %o, fresh %o",
          what, e->d_name, sa.st_mode, sb.st_mode);
    CHECK(da && db && na == nb && memcmp(da, db, na) == 0, "%s: %s has %zu bytes, fresh %zu", what, e->d_name, na,
          nb);
    free(da);
    free(db);
  }
  if (d) closedir(d);
  d = opendir(b);
  while (d && (e = readdir(d)) != NULL) inB += e->d_name[0] != '.';
  if (d) closedir(d);
  CHECK(inA == inB, "%s: %d files, fresh %d", what, inA, inB);
}

/* Found by outside testing: a process that had opened a return of the same
 * content before answered otherwise than a fresh one (it saved fewer bytes,
 * took a text for the claim lines, and a save after a narrower file-creation
 * mask changed the file's mode). Calls run after others in one process must
 * give the same answers, files and modes as in a fresh process. */
static void TestOneProcessAnswersAsFreshOnes(void) {
  static const struct {
    const char *name, *first, *then;
  } cases[] = {
      {"a new return like one validated before", "u022 1:a.FRM s3=12345678 2 4",
       "1:b.FRM s3=12345678 2 5 s11=x 2 3 5 4"},
      {"a valid return like one written before", "u022 1:valid.FRM 3 5 4",
       "1:copy.FRM s10=16 3 s10=15 3 5 4 1:valid.FRM 2 3 5 4"},
      {"a narrower mask at a later save", "u022 1:mode.FRM s3=1 5 1:valid.FRM 3 5 4",
       "u077 1:mode.FRM s3=2 5 1:valid.FRM 3 5 1:new.FRM 5 4"},
  };
  for (size_t i = 0; i < sizeof cases / sizeof *cases; ++i) {
    char one[4096], fresh[4096], name[32];
    snprintf(name, sizeof name, "one%zu", i);
    snprintf(one, sizeof one, "%s", Path(name));
    snprintf(name, sizeof name, "fresh%zu", i);
    snprintf(fresh, sizeof fresh, "%s", Path(name));
    const char *folders[] = {one, fresh};
    for (int f = 0; f < 2; ++f) {
      mkdir(folders[f], 0755);
      char file[4200];
      snprintf(file, sizeof file, "%s/valid.FRM", folders[f]);
      WriteValidReturn(file, 3);
      snprintf(file, sizeof file, "%s/copy.FRM", folders[f]);
      WriteValidReturn(file, 3);
    }
    char both[2048];
    snprintf(both, sizeof both, "%s %s", cases[i].first, cases[i].then);
    char *inOne = Host(one, both);
    char *first = Host(fresh, cases[i].first), *then = Host(fresh, cases[i].then);
    char *inFresh = malloc(strlen(first) + strlen(then) + 1);
    strcat(strcpy(inFresh, first), then);
    CHECK(strcmp(inOne, inFresh) == 0, "%s: one process\n%s\nfresh ones\n%s", cases[i].name, inOne, inFresh);
    SameFiles(one, fresh, cases[i].name);
    free(inOne);
    free(first);
    free(then);
    free(inFresh);
  }
  /* The mask at the time of a save makes a new file's mode, never an old one's. */
  struct stat st;
  CHECK(stat(Path("one2/mode.FRM"), &st) == 0 && (st.st_mode & 0777) == 0644, "mode.FRM %o", st.st_mode & 0777);
  CHECK(stat(Path("one2/new.FRM"), &st) == 0 && (st.st_mode & 0777) == 0600, "new.FRM %o", st.st_mode & 0777);
}

/* ---- Saves in shared folders ------------------------------------------------ */

/* The owner, group and permission bits of path: "<uid>:<gid> <mode>". */
static const char *OwnerOf(const char *path) {
  static char text[64];
  struct stat st;
  if (stat(path, &st) != 0) return "(none)";
  snprintf(text, sizeof text, "%u:%u %o", (unsigned)st.st_uid, (unsigned)st.st_gid, (unsigned)(st.st_mode & 07777));
  return text;
}

/* Found by outside testing, as a hub on a practice's shared folder runs: a
 * save by another member of the practice gave the return to the saver and
 * the saver's own group, so that its owner's next save was refused by the
 * library's own write check; root's save gave every file to root, a
 * set-user-id one of another user too. Owner and group stay where the saver
 * may set them, set-id bits only with them. */
static void TestSavesByOtherUsers(void) {
  if (geteuid() != 0) {
    printf("skipped: saves by other users (they need the superuser)\n");
    return;
  }
  ShareWithOtherUsers();
  char folder[4096], data[4200], els[4200];
  snprintf(folder, sizeof folder, "%s", Path("practice"));
  snprintf(data, sizeof data, "%s/1234.FRM", folder);
  snprintf(els, sizeof els, "%s/1234.ELS", folder);
  mkdir(folder, 0700);
  CHECK(chown(folder, UserA.uid, PRACTICE) == 0 && chmod(folder, 0775) == 0, "the practice's folder");
  WriteValidReturn(data, 3);
  CHECK(chown(data, UserA.uid, PRACTICE) == 0 && chmod(data, 0664) == 0, "A's return");
  WriteFile(els, "old", 3);
  CHECK(chown(els, 65534, 65534) == 0 && chmod(els, 04755) == 0, "a set-user-id file of another user");
  static const struct {
    const char *name;
    const User *saver;
    const char *calls, *answers;
    const char *data, *els; /* their owners, groups and modes after the calls */
  } saves[] = {
      {"a member saves another member's return", &UserB, "1:1234.FRM s18=B 5 4",
       "status 0\nset\nstatus 0\nstatus 0\n", "60002:60010 664", "65534:65534 4755"},
      {"its owner saves it next", &UserA, "1:1234.FRM s18=A 5 4", "status 0\nset\nstatus 0\nstatus 0\n",
       "60001:60010 664", "65534:65534 4755"},
      {"root saves it and writes its ELS file", &Root, "1:1234.FRM s18=root 3 5 4",
       "status 0\nset\nstatus 0\nstatus 0\nstatus 0\n", "60001:60010 664", "65534:65534 4755"},
  };
  for (size_t i = 0; i < sizeof saves / sizeof *saves; ++i) {
    char *out = HostAs(saves[i].saver, folder, saves[i].calls);
    CHECK(strcmp(out, saves[i].answers) == 0, "%s: \"%s\"", saves[i].name, out);
    free(out);
    CHECK(strcmp(OwnerOf(data), saves[i].data) == 0, "%s: the return is %s", saves[i].name, OwnerOf(data));
    CHECK(strcmp(OwnerOf(els), saves[i].els) == 0, "%s: the ELS file is %s", saves[i].name, OwnerOf(els));
  }
  char *written = ReadFile(els, NULL);
  CHECK(written && strncmp(written, "^AWRDI\r\n", 8) == 0, "the ELS file was written");
  free(written);
}

/* Puts little-endian bytes of value into *at. */
static void PutLE(unsigned char **at, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i) *(*at)++ = (unsigned char)(value >> (8 * i));
}

/* Found by outside testing: a file with an access ACL (a user given write)
 * and a user attribute lost both on a save, and the group bits (the ACL's
 * mask until then) gave the owning group write. Both stay, on the data file
 * (command 5) and on the ELS file (command 3). */
static void TestACLAndAttributesStay(void) {
  /* The owner rw, user C rw, the group r, the mask rw, others r: mode 0664. */
  static const struct {
    unsigned tag, perm, id;
  } entries[] = {{0x01, 6, ~0u}, {0x02, 6, 60003}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
  unsigned char acl[4 + 5 * 8], *at = acl;
  PutLE(&at, 2, 4);
  for (int i = 0; i < 5; ++i) {
    PutLE(&at, entries[i].tag, 2);
    PutLE(&at, entries[i].perm, 2);
    PutLE(&at, entries[i].id, 4);
  }
  char files[2][4096];
  snprintf(files[0], sizeof files[0], "%s", Path("acl.FRM"));
  snprintf(files[1], sizeof files[1], "%s", Path("acl.ELS"));
  WriteValidReturn(files[0], 3);
  WriteFile(files[1], "old", 3);
  for (int f = 0; f < 2; ++f) {
    chmod(files[f], 0644);
    if (setxattr(files[f], "user.zm-note", "kept", 4, 0) != 0 ||
        setxattr(files[f], "system.posix_acl_access", acl, sizeof acl, 0) != 0) {
      printf("skipped: ACLs and attributes (the file system has none: %s)\n", Reason(errno));
      return;
    }
  }
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, files[0], 0) == ZM_OK, "open");
  L.SetFieldPCharStr(18, "with ACL");
  CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_OK && L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_OK,
        "written and saved: %s", L.zmGetLastError());
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
  for (int f = 0; f < 2; ++f) {
    unsigned char value[256];
    ssize_t n = getxattr(files[f], "system.posix_acl_access", value, sizeof value);
    CHECK(n == (ssize_t)sizeof acl && memcmp(value, acl, sizeof acl) == 0, "%s keeps its ACL (%zd bytes)", files[f], n);
    n = getxattr(files[f], "user.zm-note", value, sizeof value);
    CHECK(n == 4 && memcmp(value, "kept", 4) == 0, "%s keeps its attribute", files[f]);
    struct stat st;
    CHECK(stat(files[f], &st) == 0 && (st.st_mode & 07777) == 0664, "%s mode %o", files[f], st.st_mode & 07777);
  }
}

/* The kernel's protection of links in shared folders (fs.protected_symlinks),
 * locked while a check switches it, so that tests that switch it at the
 * same time do not put back each other's value. LockLinkSetting answers the
 * setting's descriptor (and its value in *old), or -1 where it cannot be
 * switched; SetLinkSetting answers whether the setting was made. */
static int LockLinkSetting(char *old) {
  int fd = open("/proc/sys/fs/protected_symlinks", O_RDWR | O_CLOEXEC);
  if (fd < 0) return -1;
  flock(fd, LOCK_EX);
  if (pread(fd, old, 1, 0) != 1) {
    close(fd);
    return -1;
  }
  return fd;
}
static int SetLinkSetting(int fd, char setting) { return fd >= 0 && pwrite(fd, &setting, 1, 0) == 1; }

/* Found by outside testing: root's command 3 on a return in a shared sticky
 * folder wrote through a link that another user had put there as its ELS
 * file, over the root-owned file the link pointed at. Such a link is refused
 * with -5 and a text that names it; the link and the file stay. */
static void TestAnotherUsersLinkInASharedFolder(void) {
  if (geteuid() != 0) {
    printf("skipped: another user's link in a shared folder (it needs the superuser)\n");
    return;
  }
  char pub[4096], data[4200], link[4200], secret[4096], text[8500], target[4200];
  snprintf(pub, sizeof pub, "%s", Path("pub"));
  snprintf(secret, sizeof secret, "%s", Path("secret.ELS"));
  snprintf(data, sizeof data, "%s/r.FRM", pub);
  snprintf(link, sizeof link, "%s/r.ELS", pub);
  mkdir(pub, 0700);
  chmod(pub, 01777);
  WriteFile(secret, "root's", 6);
  WriteValidReturn(data, 1);
  CHECK(symlink(secret, link) == 0 && lchown(link, UserC.uid, UserC.gid) == 0, "C's link");
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, data, 0) == ZM_OK, "open");
  CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_ERROR, "command 3 through C's link");
  snprintf(text, sizeof text, "%s is a link that another user put in a shared folder; it is not followed", link);
  LAST_ERROR_IS(text);
  char *kept = ReadFile(secret, NULL);
  CHECK(kept && strcmp(kept, "root's") == 0, "the file stays: \"%s\"", kept ? kept : "(none)");
  free(kept);
  ssize_t n = readlink(link, target, sizeof target - 1);
  CHECK(n == (ssize_t)strlen(secret) && memcmp(target, secret, (size_t)n) == 0, "the link stays");

  /* Found by outside testing: the rule held for a link at the file's own
   * name only. Through C's link to a folder (pub/d -> ../real), root's
   * commands 3 and 5 replaced root's ELS file and rewrote root's return
   * there when the kernel's own protection was off; and where it was on,
   * through C's link above the return's folder (pub/d/sub/r.FRM), as the
   * kernel looks only at a link at the end of a path. Both are refused with
   * the text that names the link, with the kernel's protection on and off:
   * by command 1 (which answered 0, where the kernel followed the link, or
   * opened an empty return, where it did not). A return opened while the
   * link was still root's is saved where it was read, by commands 3 and 5,
   * also after C has made the link lead to C's own folder. */
  char folderLink[4200];
  snprintf(folderLink, sizeof folderLink, "%s/d", pub);
  mkdir(Path("real"), 0755);
  mkdir(Path("real/sub"), 0755);
  mkdir(Path("cs"), 0777);
  mkdir(Path("cs/sub"), 0777);
  CHECK(symlink("../real", folderLink) == 0 && lchown(folderLink, UserC.uid, UserC.gid) == 0, "C's folder link");
  snprintf(text, sizeof text, "%s is a link that another user put in a shared folder; it is not followed",
           folderLink);
  char oldSetting = '0';
  const int fd = LockLinkSetting(&oldSetting);
  if (fd < 0) printf("the kernel's protection of links was not switched: checked as it is (%s)\n", Reason(errno));
  static const char *const Below[] = {"", "/sub"};
  for (size_t b = 0; b < 2; ++b) {
    char realData[4200], realEls[4200], via[4300];
    snprintf(realData, sizeof realData, "%s%s/r.FRM", Path("real"), Below[b]);
    snprintf(realEls, sizeof realEls, "%s%s/r.ELS", Path("real"), Below[b]);
    snprintf(via, sizeof via, "%s%s/r.FRM", folderLink, Below[b]);
    WriteValidReturn(realData, 1);
    WriteFile(realEls, "root's", 6);
    size_t before = 0;
    char *old = ReadFile(realData, &before);
    for (const char *s = "10"; *s; ++s) {
      if (fd >= 0 && !SetLinkSetting(fd, *s))
        printf("the kernel's protection of links was not switched: checked as it is (%s)\n", Reason(errno));
      CHECK(L.zmDoCommand(ZM_CMD_OPEN, via, 0) == ZM_ERROR, "open %s, setting %c", via, *s);
      LAST_ERROR_IS(text);
      CHECK(lchown(folderLink, 0, 0) == 0, "the link made root's");
      CHECK(L.zmDoCommand(ZM_CMD_OPEN, via, 0) == ZM_OK, "open %s through root's link", via);
      CHECK(unlink(folderLink) == 0 && symlink("../cs", folderLink) == 0 &&
                lchown(folderLink, UserC.uid, UserC.gid) == 0,
            "the link made C's again, to C's folder");
      L.SetFieldPCharStr(18, "changed");
      CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_OK, "command 3 through %s, setting %c", via, *s);
      CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_OK, "command 5 through %s, setting %c", via, *s);
      L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
      CHECK(!Holds(realEls, "root's", 6), "root's ELS file written, %s, setting %c", via, *s);
      CHECK(L.zmDoCommand(ZM_CMD_OPEN, realData, 0) == ZM_OK && strcmp(L.GetFieldPCharStr(18), "changed") == 0,
            "root's return saved where it was read, %s, setting %c", via, *s);
      L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
      char cs[4200];
      snprintf(cs, sizeof cs, "%s%s/r.FRM", Path("cs"), Below[b]);
      CHECK(!Exists(cs), "nothing in C's folder, %s, setting %c", via, *s);
      snprintf(cs, sizeof cs, "%s%s/r.ELS", Path("cs"), Below[b]);
      CHECK(!Exists(cs), "no ELS file in C's folder, %s, setting %c", via, *s);
      CHECK(unlink(folderLink) == 0 && symlink("../real", folderLink) == 0 &&
                lchown(folderLink, UserC.uid, UserC.gid) == 0,
            "C's link to root's folder again");
      WriteValidReturn(realData, 1);
      WriteFile(realEls, "root's", 6);
      if (fd < 0) break;
    }
    free(old);
  }
  if (fd >= 0) {
    CHECK(SetLinkSetting(fd, oldSetting), "the kernel's setting put back");
    close(fd);
  }
}

/* ---- Where open and save find the file ------------------------------------ */

/* A row's fixture, in a folder of its own for each run. */
typedef struct {
  char dir[4096];   /* the row's folder */
  char path[4608];  /* given to command 1 */
  char named[4608]; /* the path the texts name ("": path) */
  char runIn[4608]; /* the stand-in's folder ("": dir) */
  int keep;         /* a folder whose names and bytes must stay, or -1 */
  int saved;        /* the folder whose r.FRM a save must change, or -1 */
  int back;         /* the folder to go back to after the set-up entered another, or -1 */
  int held;         /* a descriptor the row holds until it ends, or -1 */
  pid_t child;      /* a process that waits until held is closed, or 0 */
} Route;

/* The name in the folder open at dirFd, as a path the kernel opens however
 * long the folder's own path is. */
static const char *At(int dirFd, const char *name) {
  static char buf[4][4200];
  static int next;
  char *p = buf[next++ % 4];
  snprintf(p, sizeof buf[0], "/proc/self/fd/%d/%s", dirFd, name);
  return p;
}

static int NotDots(const struct dirent *e) { return strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0; }

/* The names in the folder open at dirFd with their files' bytes, by name. */
static char *Contents(int dirFd, size_t *n) {
  char *text = NULL;
  FILE *out = open_memstream(&text, n);
  struct dirent **names = NULL;
  const int count = scandir(At(dirFd, "."), &names, NotDots, alphasort);
  for (int i = 0; i < count; ++i) {
    size_t size = 0;
    char *data = ReadFile(At(dirFd, names[i]->d_name), &size);
    fprintf(out, "%s:%zu:", names[i]->d_name, size);
    if (data) fwrite(data, 1, size, out);
    free(data);
    free(names[i]);
  }
  free(names);
  fclose(out);
  return text;
}

/* A valid return whose field 19 holds mark; field 18, which the rows set,
 * is empty. */
static const ZmBytes *Marked(const char *mark) {
  static ZmBytes b;
  ZmValidReturn(&b, signature, 1);
  ZmPutText(&b, "");
  ZmPutText(&b, mark);
  return &b;
}

static void WriteMarked(const char *path, const char *mark) {
  const ZmBytes *b = Marked(mark);
  WriteFile(path, b->data, b->len);
}

static int OpenFolder(const char *path) { return open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

/* 21 folders of 200-byte names below the row's folder, one in the other,
 * the deepest (r->saved) holding a stored return: its path is longer than
 * the system opens in one step, so each folder is made from the one above.
 * Variant 0 opens the return by its full path; variant 1 enters the deepest
 * folder and opens it through /proc/self/cwd. */
static const char *SetUpDeep(Route *r, int variant) {
  char name[201], deep[4400];
  memset(name, 'd', 200);
  name[200] = '\0';
  snprintf(deep, sizeof deep, "%s", r->dir);
  int fd = OpenFolder(r->dir);
  for (int i = 0; i < 21; ++i) {
    mkdirat(fd, name, 0755);
    const int below = openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = below;
    snprintf(deep + strlen(deep), sizeof deep - strlen(deep), "/%s", name);
  }
  r->saved = fd;
  WriteMarked(At(fd, "r.FRM"), "stored");
  if (variant == 0) {
    snprintf(r->path, sizeof r->path, "%s/r.FRM", deep);
    return NULL;
  }
  r->back = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  CHECK(fchdir(fd) == 0, "into the deepest folder");
  snprintf(r->path, sizeof r->path, "/proc/self/cwd/r.FRM");
  return NULL;
}

/* pub, root's shared sticky folder, beside real, user A's folder with A's
 * stored return; in pub a link to it at the return's name, user C's
 * (variant 0) or root's, the folder owner's (2), or C's link to real as a
 * folder on the way (1). */
static const char *SetUpSharedLink(Route *r, int variant) {
  char pub[4200], real[4200], data[4300], link[4300];
  snprintf(pub, sizeof pub, "%s/pub", r->dir);
  snprintf(real, sizeof real, "%s/real", r->dir);
  snprintf(data, sizeof data, "%s/r.FRM", real);
  snprintf(link, sizeof link, "%s/%s", pub, variant == 1 ? "d" : "r.FRM");
  mkdir(pub, 0700);
  chmod(pub, 01777);
  mkdir(real, 0755);
  WriteMarked(data, "stored");
  const User *owner = variant == 2 ? &Root : &UserC;
  CHECK(chown(real, UserA.uid, UserA.gid) == 0 && chown(data, UserA.uid, UserA.gid) == 0 &&
            symlink(variant == 1 ? "../real" : "../real/r.FRM", link) == 0 &&
            lchown(link, owner->uid, owner->gid) == 0,
        "%s: the folders and the link", r->dir);
  snprintf(r->path, sizeof r->path, "%s%s", link, variant == 1 ? "/r.FRM" : "");
  snprintf(r->named, sizeof r->named, "%s", link);
  if (variant == 2)
    r->saved = OpenFolder(real);
  else
    r->keep = OpenFolder(real);
  return NULL;
}

/* The current folder, in a shared folder, removed, and a folder made beside
 * it (another user's, where root runs) under the name its link now shows. */
static const char *SetUpRemovedFolder(Route *r, int variant) {
  (void)variant;
  char work[4200], decoy[4200];
  snprintf(work, sizeof work, "%s/work", r->dir);
  snprintf(decoy, sizeof decoy, "%s/work (deleted)", r->dir);
  chmod(r->dir, 01777);
  mkdir(work, 0755);
  r->back = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  CHECK(chdir(work) == 0 && rmdir(work) == 0 && mkdir(decoy, 0755) == 0, "the current folder removed");
  if (geteuid() == 0) chown(decoy, UserC.uid, UserC.gid);
  r->keep = OpenFolder(decoy);
  snprintf(r->path, sizeof r->path, "/proc/self/cwd/r.FRM");
  return NULL;
}

/* A stored return open on a descriptor, then removed. */
static const char *SetUpRemovedFile(Route *r, int variant) {
  (void)variant;
  char data[4200];
  snprintf(data, sizeof data, "%s/r.FRM", r->dir);
  WriteMarked(data, "stored");
  r->held = open(data, O_RDONLY | O_CLOEXEC);
  unlink(data);
  r->keep = OpenFolder(r->dir);
  snprintf(r->path, sizeof r->path, "/proc/self/fd/%d", r->held);
  return NULL;
}

/* A process in a mount namespace of its own, with a file system of its own
 * over the row's folder ns, which holds its stored return there and ours
 * here. Variant 0 opens its return through its root, variant 1 through its
 * descriptor of it. */
static const char *SetUpOtherNamespace(Route *r, int variant) {
  char ns[4200], data[4300];
  snprintf(ns, sizeof ns, "%s/ns", r->dir);
  snprintf(data, sizeof data, "%s/r.FRM", ns);
  mkdir(ns, 0755);
  WriteMarked(data, "ours");
  r->keep = OpenFolder(ns);
  /* The process answers on its end of the pair, then waits until ours is
   * closed. */
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return "no socket pair";
  const ZmBytes *theirs = Marked("theirs");
  fflush(NULL);
  r->child = fork();
  if (r->child == 0) {
    close(pair[0]);
    int answer[2] = {0, 0}; /* the step that failed and its errno, or 0 and the descriptor */
    int fd = -1;
    if (unshare(CLONE_NEWNS) != 0)
      answer[0] = 1;
    else if (mount("none", "/", NULL, MS_REC | MS_PRIVATE, NULL) != 0)
      answer[0] = 2;
    else if (mount("tmpfs", ns, "tmpfs", 0, "size=1m") != 0)
      answer[0] = 3;
    else if ((fd = open(data, O_RDWR | O_CREAT | O_CLOEXEC, 0644)) < 0 ||
             write(fd, theirs->data, theirs->len) != (ssize_t)theirs->len)
      answer[0] = 4;
    answer[1] = answer[0] ? errno : fd;
    char c;
    if (write(pair[1], answer, sizeof answer) == sizeof answer)
      while (read(pair[1], &c, 1) > 0) continue;
    _exit(0);
  }
  int answer[2] = {5, errno};
  close(pair[1]);
  r->held = pair[0];
  if (r->child > 0 && read(pair[0], answer, sizeof answer) != sizeof answer) answer[0] = 6;
  static const char *const steps[] = {"",         "unshare", "a private mount of /", "a mount of its own",
                                      "its file", "fork",    "its answer"};
  static char why[256];
  if (answer[0]) {
    snprintf(why, sizeof why, "another mount namespace: %s failed: %s", steps[answer[0]], Reason(answer[1]));
    return why;
  }
  char root[4400];
  snprintf(root, sizeof root, "/proc/%d/root%s", (int)r->child, ns);
  r->saved = OpenFolder(root);
  if (variant == 0)
    snprintf(r->path, sizeof r->path, "%s/r.FRM", root);
  else
    snprintf(r->path, sizeof r->path, "/proc/%d/fd/%d", (int)r->child, answer[1]);
  return NULL;
}

/* User A's folder with A's stored return, below root's folder that A may
 * not search; A's stand-in runs in it. */
static const char *SetUpBelowLocked(Route *r, int variant) {
  (void)variant;
  char locked[4200], data[4700];
  snprintf(locked, sizeof locked, "%s/locked", r->dir);
  snprintf(r->runIn, sizeof r->runIn, "%s/cwd", locked);
  snprintf(data, sizeof data, "%s/r.FRM", r->runIn);
  mkdir(locked, 0700);
  mkdir(r->runIn, 0755);
  WriteMarked(data, "stored");
  CHECK(chown(r->runIn, UserA.uid, UserA.gid) == 0 && chown(data, UserA.uid, UserA.gid) == 0, "A's folder");
  r->saved = OpenFolder(r->runIn);
  snprintf(r->path, sizeof r->path, "/proc/self/cwd/r.FRM");
  return NULL;
}

/* Paths that reach no file: a missing one (variant 0), one in a missing
 * folder (1), one below a file (2), a name too long (3). */
static const char *SetUpMissing(Route *r, int variant) {
  char name[301];
  memset(name, 'n', 300);
  name[300] = '\0';
  const char *const below[] = {"r.FRM", "missing/r.FRM", "r.FRM/x.FRM", name};
  snprintf(r->path, sizeof r->path, "%s/%s", r->dir, below[variant]);
  if (variant == 2) {
    char data[4200];
    snprintf(data, sizeof data, "%s/r.FRM", r->dir);
    WriteMarked(data, "stored");
  }
  if (variant == 0)
    r->saved = OpenFolder(r->dir);
  else
    r->keep = OpenFolder(r->dir);
  return NULL;
}

/* Two folders, one holding the stored return and two another client's;
 * the return is opened in one, by a relative path (variant 0), through
 * /proc/self/cwd (1) or through a descriptor of it (2), and the current
 * folder (the descriptor) is then changed to the other's before the save. */
static const char *SetUpMoved(Route *r, int variant) {
  char one[4200], two[4200];
  snprintf(one, sizeof one, "%s/one", r->dir);
  snprintf(two, sizeof two, "%s/two", r->dir);
  mkdir(one, 0755);
  mkdir(two, 0755);
  r->saved = OpenFolder(one);
  r->keep = OpenFolder(two);
  WriteMarked(At(r->saved, "r.FRM"), "stored");
  WriteMarked(At(r->keep, "r.FRM"), "other's");
  r->back = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  CHECK(fchdir(r->saved) == 0, "into the first folder");
  static const char *const paths[] = {"r.FRM", "/proc/self/cwd/r.FRM"};
  if (variant < 2) {
    snprintf(r->path, sizeof r->path, "%s", paths[variant]);
  } else {
    r->held = open("r.FRM", O_RDONLY | O_CLOEXEC);
    snprintf(r->path, sizeof r->path, "/proc/self/fd/%d", r->held);
  }
  return NULL;
}

static void MoveAway(Route *r, int variant) {
  if (variant < 2) {
    CHECK(fchdir(r->keep) == 0, "into the other folder");
    return;
  }
  const int other = open(At(r->keep, "r.FRM"), O_RDONLY | O_CLOEXEC);
  CHECK(other >= 0 && dup3(other, r->held, O_CLOEXEC) == r->held, "the descriptor reused");
  close(other);
}

/* The stored return in the row's folder; before the save another file
 * takes its name (renamed over it): another form's data file (variant 0) or
 * another return of this form (1). */
static const char *SetUpArrival(Route *r, int variant) {
  (void)variant;
  snprintf(r->path, sizeof r->path, "%s/r.FRM", r->dir);
  WriteMarked(r->path, "stored");
  return NULL;
}

static void Arrive(Route *r, int variant) {
  char arriving[4200];
  snprintf(arriving, sizeof arriving, "%s/arriving", r->dir);
  if (variant == 0) {
    static ZmBytes other;
    other.len = strlen(signature);
    memset(other.data, 'O', other.len); /* another form's signature of the same length */
    ZmPutText(&other, "theirs");
    WriteFile(arriving, other.data, other.len);
  } else {
    WriteMarked(arriving, "arrived");
  }
  CHECK(rename(arriving, r->path) == 0, "another file at the return's name");
  if (variant == 0)
    r->keep = OpenFolder(r->dir);
  else
    r->saved = OpenFolder(r->dir);
}

/* The stored return with a link at its ELS name that leads to it. */
static const char *SetUpELSLink(Route *r, int variant) {
  (void)variant;
  char els[4200];
  snprintf(r->path, sizeof r->path, "%s/r.FRM", r->dir);
  snprintf(els, sizeof els, "%s/r.ELS", r->dir);
  WriteMarked(r->path, "stored");
  CHECK(symlink("r.FRM", els) == 0, "the link at the ELS name");
  r->keep = OpenFolder(r->dir);
  return NULL;
}

/* The return's folder work in a shared sticky folder, opened by its full
 * path (variant 0) or, as the current folder, by a relative one (1). */
static const char *SetUpRemade(Route *r, int variant) {
  char work[4200];
  snprintf(work, sizeof work, "%s/work", r->dir);
  chmod(r->dir, 01777);
  mkdir(work, 0700);
  snprintf(r->path, sizeof r->path, "%s/r.FRM", work);
  WriteMarked(r->path, "stored");
  chmod(r->path, 0600);
  if (variant == 1) {
    r->back = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    CHECK(chdir(work) == 0, "into the return's folder");
    snprintf(r->path, sizeof r->path, "r.FRM");
  }
  return NULL;
}

/* The folder removed, and another of its name made (another user's, where
 * root runs). */
static void Remake(Route *r, int variant) {
  (void)variant;
  char work[4200];
  snprintf(work, sizeof work, "%s/work", r->dir);
  char data[4300];
  snprintf(data, sizeof data, "%s/r.FRM", work);
  CHECK(unlink(data) == 0 && rmdir(work) == 0 && mkdir(work, 0777) == 0, "the folder made again");
  chmod(work, 0777);
  if (geteuid() == 0) chown(work, UserC.uid, UserC.gid);
  r->keep = OpenFolder(work);
}

/* What commands 1 and 5 answered. */
typedef struct {
  int32_t open, save;
  char openError[4800], saveError[4800];
} Answers;

/* One line of the stand-in's, "status <n>" (or "set" where status is NULL)
 * and its "error[<text>]" line, if any, read from *at; false where the line
 * is not there. */
static int ReadAnswer(const char **at, int32_t *status, char *error, size_t size) {
  int used = 0;
  if (status ? sscanf(*at, "status %d\n%n", status, &used) != 1 : strncmp(*at, "set\n", 4) != 0) return 0;
  *at += status ? used : 4;
  const char *end = strncmp(*at, "error[", 6) == 0 ? strstr(*at, "]\n") : NULL;
  snprintf(error, size, "%.*s", end ? (int)(end - *at - 6) : 0, *at + 6);
  if (end) *at = end + 2;
  return 1;
}

/* Whether text is what format says of named (any text where format is NULL). */
static int Says(const char *text, const char *format, const char *named) {
  if (!format) return 1;
  char expected[4800];
  snprintf(expected, sizeof expected, format, named);
  return strcmp(text, expected) == 0;
}

#define FOREIGN_LINK "%s is a link that another user put in a shared folder; it is not followed"
#define REMOVED_FOLDER "%s lies in a folder that has been removed; nothing is saved there"
#define REMOVED_FILE "%s leads to a file that has been removed; nothing is saved there"
#define LINK_ELSEWHERE "%s leads to another file than the one its text names; it is not followed"
#define NOT_READ "The data file could not be read completely; the open return is not saved over it"

enum { InProcess = 1, AsUserA = 2, BothSettings = 4, NeedsRoot = 8 };

/* A row: its set-up, who runs it, and what commands 1 and 5 answer. */
typedef struct {
  const char *name;
  const char *(*setUp)(Route *r, int variant); /* NULL, or why the row cannot run here */
  int variant, runs;
  int32_t open;
  const char *openText; /* of the path named; NULL: any */
  int32_t save;
  const char *saveText;
  const char *mark; /* field 19 of the return read; NULL: a new return */
  void (*between)(Route *r, int variant); /* what happens after the open (in-process rows), or NULL */
  int command;                            /* the save's command: 5 (0), or 3 */
} RouteRow;

/* Runs row once in a folder of its own (number), in this process or as user
 * A through the stand-in; setting says how the kernel's protection of links
 * is set, for the messages. Answers why the row cannot run here, or NULL. */
static const char *RunRoute(const RouteRow *row, int as, const char *setting, int number) {
  Route r = {.keep = -1, .saved = -1, .back = -1, .held = -1};
  snprintf(r.dir, sizeof r.dir, "%s/%d", Path("routes"), number);
  mkdir(r.dir, 0755);
  chmod(r.dir, 0755);
  const char *skipped = row->setUp(&r, row->variant);
  if (!*r.named) snprintf(r.named, sizeof r.named, "%s", r.path);
  char what[512];
  snprintf(what, sizeof what, "%s (%s%s)", row->name, as == AsUserA ? "as user A" : "in-process", setting);
  if (!skipped) {
    size_t keptSize = 0;
    char *kept = r.keep >= 0 && !row->between ? Contents(r.keep, &keptSize) : NULL;
    Answers a = {INT32_MIN, INT32_MIN, "", ""};
    if (as == AsUserA) {
      char calls[4800], setError[256];
      snprintf(calls, sizeof calls, "1:%s s18=routed 5 4", r.path);
      char *out = HostAs(&UserA, *r.runIn ? r.runIn : r.dir, calls);
      const char *at = out;
      CHECK(ReadAnswer(&at, &a.open, a.openError, sizeof a.openError) &&
                ReadAnswer(&at, NULL, setError, sizeof setError) &&
                ReadAnswer(&at, &a.save, a.saveError, sizeof a.saveError),
            "%s: the stand-in said \"%s\"", what, out);
      free(out);
    } else {
      a.open = L.zmDoCommand(ZM_CMD_OPEN, r.path, 0);
      snprintf(a.openError, sizeof a.openError, "%s", L.zmGetLastError());
      if (a.open == ZM_OK && row->open == ZM_OK)
        CHECK(row->mark ? strcmp(L.GetFieldPCharStr(19), row->mark) == 0 : L.IsNULL(3),
              "%s: the return read holds \"%s\" in field 19", what, L.GetFieldPCharStr(19));
      L.SetFieldPCharStr(18, "routed");
      if (row->between) {
        row->between(&r, row->variant);
        if (r.keep >= 0) kept = Contents(r.keep, &keptSize);
      }
      a.save = L.zmDoCommand(row->command ? row->command : ZM_CMD_SAVE, NULL, 0);
      snprintf(a.saveError, sizeof a.saveError, "%s", L.zmGetLastError());
      L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
    }
    CHECK(a.open == row->open && Says(a.openError, row->openText, r.named), "%s: command 1 answered %d \"%s\"",
          what, a.open, a.openError);
    CHECK(a.save == row->save && Says(a.saveError, row->saveText, r.named), "%s: command %d answered %d \"%s\"",
          what, row->command ? row->command : ZM_CMD_SAVE, a.save, a.saveError);
    if (kept) {
      size_t n = 0;
      char *now = Contents(r.keep, &n);
      CHECK(n == keptSize && memcmp(now, kept, n) == 0, "%s: the folder that must stay holds \"%.200s\"", what,
            now);
      free(now);
      free(kept);
    }
    if (row->save == ZM_OK && r.saved >= 0) {
      size_t n = 0;
      char *data = ReadFile(At(r.saved, "r.FRM"), &n);
      CHECK(data && memmem(data, n, "routed", 6) && (!row->mark || memmem(data, n, row->mark, strlen(row->mark))),
            "%s: the file saved holds the change and what it held", what);
      free(data);
    }
  }
  if (r.back >= 0) CHECK(fchdir(r.back) == 0, "%s: back to the suite's folder", what);
  const int fds[] = {r.keep, r.saved, r.back, r.held};
  for (size_t f = 0; f < sizeof fds / sizeof *fds; ++f)
    if (fds[f] >= 0) close(fds[f]);
  if (r.child > 0) waitpid(r.child, NULL, 0);
  return skipped;
}

/* Found by outside testing: command 1 found the data file by one open of
 * its whole path, command 5 by a walk of its own, so the two could reach
 * different files or none. A return deeper than the system opens in one
 * step opened empty, and was saved empty over the stored one. Another
 * user's link in a shared folder was followed by the open, or where the
 * kernel refused it, taken for a missing file. A link under /proc was saved
 * by its text: into a folder made under the name that the removed current
 * folder's link shows, beside a removed file as "r.FRM (deleted)", and over
 * this namespace's file where the link led into another process's mount
 * namespace. A path that the kernel opens through such a link (below a
 * folder the user may not search, deeper than the system names) was refused
 * by the save. A path through a file, or a name too long, opened as a new
 * return. Both commands now find the file the one way: the return is read
 * from and saved to that file, or both refuse with a text that says why;
 * the files that must stay keep their bytes, and nothing appears where
 * nothing may be saved. */
static void TestOpenAndSaveRoutes(void) {
  enum { LinkRuns = InProcess | AsUserA | BothSettings | NeedsRoot };
  static const RouteRow rows[] = {
      {"a return deeper than the system opens in one step", SetUpDeep, 0, InProcess, ZM_OK, "", ZM_OK, "",
       "stored", NULL, 0},
      {"another user's link at the name in a shared folder", SetUpSharedLink, 0, LinkRuns, ZM_ERROR, FOREIGN_LINK,
       ZM_ERROR, NOT_READ, NULL, NULL, 0},
      {"another user's link to a folder in a shared folder", SetUpSharedLink, 1, LinkRuns, ZM_ERROR, FOREIGN_LINK,
       ZM_ERROR, NOT_READ, NULL, NULL, 0},
      {"the shared folder's owner's link", SetUpSharedLink, 2, LinkRuns, ZM_OK, "", ZM_OK, "", "stored", NULL, 0},
      {"a removed current folder, another folder under the name its link shows", SetUpRemovedFolder, 0, InProcess,
       ZM_OK, "", ZM_ERROR, REMOVED_FOLDER, NULL, NULL, 0},
      {"the descriptor of a removed file", SetUpRemovedFile, 0, InProcess, ZM_ERROR, REMOVED_FILE, ZM_ERROR,
       NOT_READ, NULL, NULL, 0},
      {"a file in another mount namespace", SetUpOtherNamespace, 0, InProcess | NeedsRoot, ZM_OK, "", ZM_OK, "",
       "theirs", NULL, 0},
      {"another mount namespace's descriptor of its file", SetUpOtherNamespace, 1, InProcess | NeedsRoot, ZM_ERROR,
       LINK_ELSEWHERE, ZM_ERROR, NOT_READ, NULL, NULL, 0},
      {"the current folder below one the user may not search", SetUpBelowLocked, 0, AsUserA | NeedsRoot, ZM_OK, "",
       ZM_OK, "", "stored", NULL, 0},
      {"a current folder deeper than the system names", SetUpDeep, 1, InProcess, ZM_OK, "", ZM_OK, "", "stored", NULL, 0},
      {"a missing file", SetUpMissing, 0, InProcess, ZM_OK, "", ZM_OK, "", NULL, NULL, 0},
      {"a file in a missing folder", SetUpMissing, 1, InProcess, ZM_OK, "", ZM_ERROR, "Path not found", NULL, NULL, 0},
      {"a path through a file", SetUpMissing, 2, InProcess, ZM_ERROR, "Path not found", ZM_ERROR, NOT_READ,
       NULL, NULL, 0},
      {"a name too long", SetUpMissing, 3, InProcess, ZM_ERROR, "File name too long", ZM_ERROR, NOT_READ, NULL, NULL, 0},
      /* Found by outside testing: the save found the file again by the
       * path's text, so it replaced whatever that named by then: another
       * client's return after the current folder or the descriptor changed,
       * another form's file renamed over the return, the return itself
       * through a link at the ELS name, a folder another user made again
       * under the removed one's name. The save goes where the open went;
       * a file there that is not the one read is replaced only where it is
       * a return of this form; the ELS file never replaces the data file. */
      {"a relative path, the current folder changed before the save", SetUpMoved, 0, InProcess, ZM_OK, "", ZM_OK,
       "", "stored", MoveAway, 0},
      {"/proc/self/cwd, the current folder changed before the save", SetUpMoved, 1, InProcess, ZM_OK, "", ZM_OK, "",
       "stored", MoveAway, 0},
      {"/proc/self/fd/N, the descriptor reused before the save", SetUpMoved, 2, InProcess, ZM_OK, "", ZM_OK, "",
       "stored", MoveAway, 0},
      {"another form's file renamed over the return", SetUpArrival, 0, InProcess, ZM_OK, "", ZM_ERROR,
       "The data file was written for another form; the return cannot be saved over it", "stored", Arrive, 0},
      {"another return of this form renamed over the return", SetUpArrival, 1, InProcess, ZM_OK, "", ZM_OK, "",
       "stored", Arrive, 0},
      {"a link at the ELS name to the data file", SetUpELSLink, 0, InProcess, ZM_OK, "", ZM_ERROR,
       "The ELS file would replace the return's data file", "stored", NULL, ZM_CMD_WRITE_ELS},
      {"a link at the ELS name to the data file that another process saved since", SetUpELSLink, 1, InProcess,
       ZM_OK, "", ZM_ERROR, "The ELS file would replace the return's data file", "stored", Arrive,
       ZM_CMD_WRITE_ELS},
      {"the folder removed and made again by another user", SetUpRemade, 0, InProcess, ZM_OK, "", ZM_ERROR,
       REMOVED_FOLDER, "stored", Remake, 0},
      {"the current folder removed and made again by another user", SetUpRemade, 1, InProcess, ZM_OK, "",
       ZM_ERROR, REMOVED_FOLDER, "stored", Remake, 0},
  };
  const int root = geteuid() == 0;
  mkdir(Path("routes"), 0755);
  chmod(Path("routes"), 0755);
  char oldSetting = '0';
  int settingFd = -2; /* -2: not locked yet */
  int number = 0;
  for (size_t i = 0; i < sizeof rows / sizeof *rows; ++i) {
    if (!root && (rows[i].runs & NeedsRoot)) {
      printf("skipped: %s (it needs the superuser)\n", rows[i].name);
      continue;
    }
    const char *settings = "-"; /* as it is */
    if (rows[i].runs & BothSettings) {
      if (settingFd == -2 && (settingFd = LockLinkSetting(&oldSetting)) < 0)
        printf("the kernel's protection of links was not switched: checked as it is (%s)\n", Reason(errno));
      if (settingFd >= 0) settings = "10";
    }
    const char *skipped = NULL;
    for (const char *s = settings; *s && !skipped; ++s) {
      char setting[16] = "";
      if (*s != '-') {
        if (!SetLinkSetting(settingFd, *s))
          printf("the kernel's protection of links was not switched: checked as it is (%s)\n", Reason(errno));
        snprintf(setting, sizeof setting, ", setting %c", *s);
      }
      for (int as = InProcess; as <= AsUserA && !skipped; as <<= 1)
        if (rows[i].runs & as) skipped = RunRoute(&rows[i], as, setting, number++);
    }
    if (skipped) printf("skipped: %s (%s)\n", rows[i].name, skipped);
  }
  if (settingFd >= 0) {
    CHECK(SetLinkSetting(settingFd, oldSetting), "the kernel's setting put back");
    close(settingFd);
  }
}

/* Found by outside testing: command 5 refused a data file that the saver
 * may not write, but command 3 replaced such an ELS file (another user's
 * became the saver's, the saver's own read-only one was replaced); a file
 * that the saver may write but not read, with user attributes, was refused
 * with "File access denied" alone; and under a file-creation mask without
 * the owner's write bit, the saver's own files with user attributes could
 * no longer be saved. Run by an ordinary user: as root, user A. */
static void TestOnlyWhatTheSaverMayWriteIsReplaced(void) {
  const int root = geteuid() == 0;
  const User *saver = root ? &UserA : NULL;
  static const struct {
    const char *name;
    const User *owner; /* of the ELS file; NULL for the saver */
    mode_t mode;       /* of the ELS file */
    int attribute;     /* both files hold a user attribute */
    const char *calls, *answers;
    int replaced; /* the ELS file was written */
  } cases[] = {
      {"another user's ELS file", &UserB, 0644, 0, "1:r.FRM 3 4",
       "status 0\nstatus -5\nerror[File access denied]\nstatus 0\n", 0},
      {"another user's private ELS file", &UserB, 0600, 0, "1:r.FRM 3 4",
       "status 0\nstatus -5\nerror[File access denied]\nstatus 0\n", 0},
      {"the saver's read-only ELS file", NULL, 0444, 0, "1:r.FRM 3 4",
       "status 0\nstatus -5\nerror[File access denied]\nstatus 0\n", 0},
      {"the saver's ELS file that it may write but not read", NULL, 0200, 1, "1:r.FRM 3 4",
       "status 0\nstatus -5\nerror[r.ELS has user attributes that this user may not read; saving it would drop "
       "them]\nstatus 0\n",
       0},
      {"a mask without the owner's write", NULL, 0664, 1, "u0200 1:r.FRM s18=x 3 5 4",
       "status 0\nset\nstatus 0\nstatus 0\nstatus 0\n", 1},
      {"a mask of the owner's read alone", NULL, 0664, 1, "u0277 1:r.FRM s18=x 3 5 4",
       "status 0\nset\nstatus 0\nstatus 0\nstatus 0\n", 1},
  };
  char skipped[1024] = "";
  for (size_t i = 0; i < sizeof cases / sizeof *cases; ++i) {
    if (cases[i].owner && !root) {
      snprintf(skipped + strlen(skipped), sizeof skipped - strlen(skipped), "%s%s", *skipped ? ", " : "",
               cases[i].name);
      continue;
    }
    char folder[4096], data[4200], els[4200];
    snprintf(folder, sizeof folder, "%s/writable%zu", Path("writers"), i);
    snprintf(data, sizeof data, "%s/r.FRM", folder);
    snprintf(els, sizeof els, "%s/r.ELS", folder);
    mkdir(Path("writers"), 0755);
    mkdir(folder, 0755);
    WriteValidReturn(data, 1);
    WriteFile(els, "old", 3);
    if (cases[i].attribute && (setxattr(data, "user.zm-note", "kept", 4, 0) != 0 ||
                               setxattr(els, "user.zm-note", "kept", 4, 0) != 0)) {
      printf("skipped: %s (the file system has no user attributes: %s)\n", cases[i].name, Reason(errno));
      continue;
    }
    const User *owner = cases[i].owner ? cases[i].owner : saver;
    if (owner)
      CHECK(chown(folder, saver->uid, saver->gid) == 0 && chown(data, saver->uid, saver->gid) == 0 &&
                chown(els, owner->uid, owner->gid) == 0,
            "%s: the owners", cases[i].name);
    chmod(data, 0664);
    chmod(els, cases[i].mode);
    char *out = HostAs(saver, folder, cases[i].calls);
    CHECK(strcmp(out, cases[i].answers) == 0, "%s: \"%s\"", cases[i].name, out);
    free(out);
    struct stat st;
    CHECK(stat(els, &st) == 0 && (st.st_mode & 07777) == cases[i].mode, "%s: the ELS file's mode %o", cases[i].name,
          (unsigned)(st.st_mode & 07777));
    chmod(els, 0600); /* to read it back as an ordinary user */
    char *written = ReadFile(els, NULL);
    CHECK(written && (cases[i].replaced ? strncmp(written, "^AWRDI\r\n", 8) == 0 : strcmp(written, "old") == 0),
          "%s: the ELS file holds \"%.8s\"", cases[i].name, written ? written : "(none)");
    free(written);
    CHECK(stat(els, &st) == 0 && st.st_uid == (owner ? owner->uid : geteuid()), "%s: the ELS file's owner %u",
          cases[i].name, (unsigned)st.st_uid);
    CHECK(stat(data, &st) == 0 && (st.st_mode & 07777) == 0664, "%s: the return's mode %o", cases[i].name,
          (unsigned)(st.st_mode & 07777));
    if (cases[i].attribute) {
      char value[16];
      CHECK(getxattr(data, "user.zm-note", value, sizeof value) == 4 &&
                getxattr(els, "user.zm-note", value, sizeof value) == 4 && memcmp(value, "kept", 4) == 0,
            "%s: the attributes stay", cases[i].name);
    }
  }
  if (*skipped) printf("skipped: %s (they need the superuser)\n", skipped);
}

/* Found by outside testing: the flush of the folder after the rename
 * ignored its result, so a save whose rename may not outlast a crash
 * answered 0. Commands 3 and 5 answer -5 with the error's text; the files
 * hold the new content by then. */
static void TestAFailedFolderFlush(void) {
  const char *data = Path("flush.FRM");
  WriteValidReturn(data, 2);
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, data, 0) == ZM_OK, "open");
  L.SetFieldPCharStr(18, "flushed");
  failFolderFlush = 1;
  CHECK(L.zmDoCommand(ZM_CMD_WRITE_ELS, NULL, 0) == ZM_ERROR, "command 3 with a failed folder flush");
  LAST_ERROR_IS("I/O error 5");
  CHECK(L.zmDoCommand(ZM_CMD_SAVE, NULL, 0) == ZM_ERROR, "command 5 with a failed folder flush");
  LAST_ERROR_IS("I/O error 5");
  failFolderFlush = 0;
  CHECK(Exists(Path("flush.ELS")), "the ELS file is there");
  CHECK(L.zmDoCommand(ZM_CMD_OPEN, data, 0) == ZM_OK && strcmp(L.GetFieldPCharStr(18), "flushed") == 0,
        "the return holds the change");
  L.zmDoCommand(ZM_CMD_CLOSE, NULL, 0);
}

/* ---- Host check ------------------------------------------------------- */

/* Copies the stand-in host to name, stamped with version (or not). */
static char *MakeHost(const char *name, const char *version) {
  char *path = CopyOf(hostPath, name, 0755);
  if (version) {
    unsigned a, b, c, d;
    sscanf(version, "%u.%u.%u.%u", &a, &b, &c, &d);
    uint32_t words[4] = {0xFEEF04BDu, a << 16 | b, c << 16 | d, 0};
    unsigned char bytes[16];
    for (int i = 0; i < 16; ++i) bytes[i] = (unsigned char)(words[i / 4] >> (8 * (i % 4)));
    const char *section = Path("version.bin");
    WriteFile(section, bytes, sizeof bytes);
    char arg[4200];
    snprintf(arg, sizeof arg, ".zm_version=%s", section);
    char *argv[] = {(char *)objcopyPath, "--add-section", arg, path, NULL};
    CHECK(Run(argv, NULL, NULL, NULL) == 0, "objcopy stamps %s", name);
  }
  return path;
}

static void TestHostCheck(void) {
  static const struct {
    const char *name, *version;
    int checked, tooOld;
  } hosts[] = {
      {"ZemraKestrom.exe", "1.7.3.9", 1, 1}, {"ZemraKestrom.exe", "1.7.4.0", 1, 0},
      {"ZemraKestrom.exe", "1.8.0.0", 1, 0}, {"ZemraKestrom.exe", NULL, 1, 1},
      {"zemrakestrom.exe", "1.7.3.9", 1, 1}, {"zemrakestrom.exe", "1.8.0.0", 1, 0},
      {"ZemraKestrom", "1.7.3.9", 1, 1},     {"OtherHost", "1.7.3.9", 0, 0},
      {"OtherHost", NULL, 0, 0},             {"ZemraKestrom.exe.bak", "1.7.3.9", 0, 0},
  };
  for (size_t i = 0; i < sizeof hosts / sizeof *hosts; ++i) {
    char folder[64];
    snprintf(folder, sizeof folder, "host%zu", i);
    mkdir(Path(folder), 0755);
    char name[128];
    snprintf(name, sizeof name, "%s/%s", folder, hosts[i].name);
    char *host = MakeHost(name, hosts[i].version);
    char openArg[4200];
    snprintf(openArg, sizeof openArg, "1:%s", Path("hosted.FRM"));
    char *argv[] = {host, (char *)libraryPath, openArg, "2", "9", "4", NULL};
    char *out = NULL, *err = NULL;
    CHECK(Run(argv, NULL, &out, &err) == 0, "host %s ran: %s", hosts[i].name, err);
    char expected[1024];
    if (hosts[i].tooOld) {
      /* The message and -2 on every call, whatever the command. */
      snprintf(expected, sizeof expected,
               "message[This version of TaxZemra requires a later version of Zemra Kestrom than you are using."
               "\r\rYour version is %s\rRequired version is 1.7.4.0 or later\r\r"
               "Please upgrade your version of Zemra Kestrom and try again]\nstatus -2\n",
               hosts[i].version ? hosts[i].version : "");
      char all[4200] = "";
      for (int k = 0; k < 4; ++k) strcat(all, expected);
      CHECK(out && strcmp(out, all) == 0, "host %s %s: \"%s\"", hosts[i].name,
            hosts[i].version ? hosts[i].version : "(none)", out);
    } else {
      CHECK(out && strcmp(out, "status 0\nstatus -1\nstatus -4\nstatus 0\n") == 0, "host %s %s: \"%s\"",
            hosts[i].name, hosts[i].version ? hosts[i].version : "(none)", out);
    }
    free(out);
    free(err);
    free(host);
  }

  /* Found by outside testing: a hub whose program file was removed or
   * replaced while it ran (an upgrade, say) was no longer recognised by its
   * name, which the system then gives with " (deleted)", and was never
   * checked. The running program's name and version count. */
  /* The hub is known by the name it was started under as well: one moved
   * aside or whose name was removed while another keeps its file, and one
   * started through a link of the hub's name, are all checked. */
  static const struct {
    const char *file, *link, *call;
  } moved[] = {
      {"ZemraKestrom.exe", NULL, "x"},    /* removed */
      {"ZemraKestrom.exe", NULL, "m.old"}, /* moved aside */
      {"ZemraKestrom.exe", NULL, "h.2"},   /* a second name keeps the file */
      {"hub.bin", "ZemraKestrom.exe", "4"}, /* started through a link */
  };
  for (size_t i = 0; i < sizeof moved / sizeof *moved; ++i) {
    char folder[64], name[128];
    snprintf(folder, sizeof folder, "hostX%zu", i);
    mkdir(Path(folder), 0755);
    snprintf(name, sizeof name, "%s/%s", folder, moved[i].file);
    char *file = MakeHost(name, "1.7.3.9");
    char *started = file;
    if (moved[i].link) {
      snprintf(name, sizeof name, "%s/%s", folder, moved[i].link);
      started = strdup(Path(name));
      CHECK(symlink(moved[i].file, started) == 0, "link %s", started);
    }
    char *argvX[] = {started, (char *)libraryPath, (char *)moved[i].call, "4", NULL};
    char *outX = NULL;
    Run(argvX, NULL, &outX, NULL);
    CHECK(outX && strstr(outX, "Your version is 1.7.3.9") && strstr(outX, "status -2\n"),
          "hub %s after \"%s\" is checked: \"%s\"", started, moved[i].call, outX);
    free(outX);
    if (started != file) free(started);
    free(file);
  }

  /* Without a message handler the hub's message goes to standard error. */
  mkdir(Path("hostE"), 0755);
  char *host = MakeHost("hostE/ZemraKestrom.exe", "1.7.3.9");
  char *argv[] = {host, (char *)libraryPath, "4", NULL};
  char *out = NULL, *err = NULL;
  Run(argv, "ZM_HOST_NO_HANDLER=1", &out, &err);
  CHECK(out && strcmp(out, "status -2\n") == 0, "status \"%s\"", out);
  CHECK(err && strstr(err, "Your version is 1.7.3.9\rRequired version is 1.7.4.0 or later") != NULL,
        "the message on standard error: \"%s\"", err);
  free(out);
  free(err);
  free(host);
}

/* ---- A locale with a decimal comma ---------------------------------------- */

/* Switches this process (the caller, never the library) to a German locale
 * built into the test folder; false when the system cannot build one. */
static int UseCommaLocale(void) {
  const char *locpath = Path("locales");
  mkdir(locpath, 0755);
  char target[4200];
  snprintf(target, sizeof target, "%s/de_DE.UTF-8", locpath);
  char *argv[] = {"/usr/bin/localedef", "-c", "-i", "de_DE", "-f", "UTF-8", target, NULL};
  Run(argv, NULL, NULL, NULL);
  setenv("LOCPATH", locpath, 1);
  if (!setlocale(LC_ALL, "de_DE.UTF-8")) return 0;
  char probe[16];
  snprintf(probe, sizeof probe, "%.1f", 2.5);
  return strcmp(probe, "2,5") == 0;
}

int main(int argc, char **argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: %s <library> <host_standin> <objcopy>\n", argv[0]);
    return 2;
  }
  /* Absolute, as the host stand-in also runs in other folders. */
  libraryPath = realpath(argv[1], NULL);
  hostPath = realpath(argv[2], NULL);
  objcopyPath = argv[3];
  if (!libraryPath || !hostPath) return 2;
  if (!mkdtemp(tmpDir)) return 2;

  void *lib = dlopen(libraryPath, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
#define BIND(name)                                         \
  L.name = (__typeof__(name) *)dlsym(lib, #name);          \
  if (!L.name) {                                           \
    fprintf(stderr, "the library does not export %s\n", #name); \
    return 1;                                              \
  }
  EXPORTS(BIND)
#undef BIND

  readerLocale = newlocale(LC_ALL_MASK, "", (locale_t)0);
  if (!readerLocale) readerLocale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
  if (UseCommaLocale())
    printf("numbers checked under a locale with a decimal comma\n");
  else
    printf("no locale with a decimal comma could be built; numbers checked under C\n");

  LearnSignature();
  TestWithoutReturn();
  TestOpen();
  TestFields();
  TestVersionAndListCalls();
  TestValidation();
  TestSave();
  TestNodesThatAreNotFiles();
  TestSavesByOtherUsers();
  TestACLAndAttributesStay();
  TestAnotherUsersLinkInASharedFolder();
  TestOpenAndSaveRoutes();
  TestOnlyWhatTheSaverMayWriteIsReplaced();
  TestAFailedFolderFlush();
  TestOneProcessAnswersAsFreshOnes();
  TestHostCheck();

  char *rm[] = {"/bin/rm", "-rf", tmpDir, NULL};
  if (failures == 0) Run(rm, NULL, NULL, NULL);
  printf("%d of %d checks failed\n", failures, checks);
  return failures == 0 ? 0 : 1;
}
