// zm_versioncheck <file> [<a.b.c.d>]
// Prints the file version stamped into <file> ("none" when it has none).
// With an expected version it prints nothing (the build's check after each
// link stays quiet) and exits 1, with a message, unless the stamp reads back
// as it.
#include <cstdio>
#include <string>

#include "platform/FileVersion.h"

int main(int argc, char **argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: zm_versioncheck <file> [<a.b.c.d>]\n");
    return 2;
  }
  std::string text = "none";
  if (auto v = zm::ReadFixedFileVersion(argv[1])) {
    text = std::to_string(v->FileVersionMS >> 16) + "." + std::to_string(v->FileVersionMS & 0xFFFFu) +
           "." + std::to_string(v->FileVersionLS >> 16) + "." + std::to_string(v->FileVersionLS & 0xFFFFu);
  }
  if (argc == 2) {
    std::printf("%s\n", text.c_str());
    return 0;
  }
  if (text != argv[2]) {
    std::fprintf(stderr, "zm_versioncheck: %s carries version %s, expected %s\n", argv[1], text.c_str(),
                 argv[2]);
    return 1;
  }
  return 0;
}
