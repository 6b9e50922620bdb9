/*
 * A stand-in for the hub program: loads the field-access library and runs
 * the zmDoCommand calls named on its command line, printing each status.
 * The tests copy it under the hub's file name and others, and stamp the
 * copies with file versions.
 *
 *   host_standin <library> <call>...
 *
 * A call is a command, "<command>[:<param>]" (printed "status <status>"), a
 * field set, "s<field>=<text>" through SetFieldPCharStr (printed "set"), a
 * new file-creation mask, "u<octal>", "x", which removes the program's
 * own file (as an upgrade replaces it while it runs), "m<suffix>", which
 * moves it aside to its name with the suffix, or "h<suffix>", which gives it
 * that second name and removes the first. A call that leaves an
 * error prints
 * "error[<text>]" after its line. Each message of the library is printed as
 * "message[<text>]" on standard output, unless ZM_HOST_NO_HANDLER is set,
 * when the library writes it to standard error itself.
 */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fieldaccess/zm2008di.h"

static void OnMessage(const char *text) {
  printf("message[%s]\n", text);
  fflush(stdout);
}

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s <library> <command>[:<param>]...\n", argv[0]);
    return 2;
  }
  void *lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  __typeof__(zmDoCommand) *doCommand = (__typeof__(zmDoCommand) *)dlsym(lib, "zmDoCommand");
  __typeof__(zmSetMessageHandler) *setHandler =
      (__typeof__(zmSetMessageHandler) *)dlsym(lib, "zmSetMessageHandler");
  __typeof__(SetFieldPCharStr) *setField = (__typeof__(SetFieldPCharStr) *)dlsym(lib, "SetFieldPCharStr");
  __typeof__(zmGetLastError) *lastError = (__typeof__(zmGetLastError) *)dlsym(lib, "zmGetLastError");
  if (!doCommand || !setHandler || !setField || !lastError) return 2;
  if (!getenv("ZM_HOST_NO_HANDLER")) setHandler(OnMessage);
  for (int i = 2; i < argc; ++i) {
    char *arg = argv[i];
    if (arg[0] == 'u') {
      umask((mode_t)strtol(arg + 1, NULL, 8));
      continue;
    }
    if (arg[0] == 'x' || arg[0] == 'm' || arg[0] == 'h') {
      char aside[4200];
      snprintf(aside, sizeof aside, "%s%s", argv[0], arg + 1);
      if (arg[0] == 'm' && rename(argv[0], aside) != 0) return 2;
      if (arg[0] == 'h' && link(argv[0], aside) != 0) return 2;
      if (arg[0] != 'm' && unlink(argv[0]) != 0) return 2;
      continue;
    }
    if (arg[0] == 's') {
      char *value = strchr(arg, '=');
      if (!value) return 2;
      *value++ = '\0';
      setField(atoi(arg + 1), value);
      printf("set\n");
    } else {
      char *param = strchr(arg, ':');
      if (param) *param++ = '\0';
      printf("status %d\n", doCommand(atoi(arg), param, 0));
    }
    if (lastError()[0] != '\0') printf("error[%s]\n", lastError());
    fflush(stdout);
  }
  dlclose(lib);
  return 0;
}
