/* A stand-in document-manager launcher: records the number it was given in
   the file named by ZM_LAUNCHER_RECORD. */
#include <stdio.h>
#include <stdlib.h>

void LaunchDocumentManager(const char *number) {
  const char *record = getenv("ZM_LAUNCHER_RECORD");
  FILE *f = record ? fopen(record, "w") : NULL;
  if (f) {
    fputs(number, f);
    fclose(f);
  }
}
