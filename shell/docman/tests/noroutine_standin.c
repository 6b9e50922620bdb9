/* A library that is no document-manager launcher: it has no routine
   LaunchDocumentManager. */
int SomethingElse(void) { return 1; }
