// A stand-in document-manager launcher: writes the number it was given and
// the current folder, one a line, to the file named by ZM_LAUNCHER_RECORD;
// with ZM_LAUNCHER_FAIL set it then fails with that text.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

extern "C" __attribute__((visibility("default"))) void LaunchDocumentManager(const char *number) {
  const char *record = std::getenv("ZM_LAUNCHER_RECORD");
  if (record) {
    char *cwd = ::getcwd(nullptr, 0);
    std::ofstream(record) << number << "\n" << (cwd ? cwd : "") << "\n";
    std::free(cwd);
  }
  if (const char *fail = std::getenv("ZM_LAUNCHER_FAIL")) throw std::runtime_error(fail);
}
