/*
 * A stand-in for the hub program: loads the field-access library and runs
 * the zmDoCommand calls named on its command line, printing each status.
 * The tests copy it under the hub's file name and others, and stamp the
 * copies with file versions.
 *
 *   host_standin <library> <command>[:<param>]...
 *
 * Each message of the library is printed as "message[<text>]" on standard
 * output, unless ZM_HOST_NO_HANDLER is set, when the library writes it to
 * standard error itself.
 */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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
  if (!doCommand || !setHandler) return 2;
  if (!getenv("ZM_HOST_NO_HANDLER")) setHandler(OnMessage);
  for (int i = 2; i < argc; ++i) {
    char *param = strchr(argv[i], ':');
    if (param) *param++ = '\0';
    printf("status %d\n", doCommand(atoi(argv[i]), param, 0));
    fflush(stdout);
  }
  dlclose(lib);
  return 0;
}
