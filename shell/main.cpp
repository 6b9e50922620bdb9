// ZM2008DI: the DI return module, started by the hub as
//   ZM2008DI RETURN=<number> DIR=<folder> [READONLY]
#include <QApplication>

#include <string>
#include <vector>

#include "platform/qt/QtDialogService.h"
#include "shell/startup/ProgramStart.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  // The parameters as the hub gave them, bytes unchanged (Qt's own options
  // already taken out).
  std::vector<std::string> args(argv + 1, argv + argc);
  zm::TQtDialogService dialogs;
  zm::SetDialogService(&dialogs);
  const int code = zm::RunModule(args);
  zm::SetDialogService(nullptr);
  return code;
}
