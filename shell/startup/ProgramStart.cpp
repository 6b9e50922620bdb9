#include "shell/startup/ProgramStart.h"

#include <QApplication>
#include <QFileInfo>

#include "platform/Dialogs.h"
#include "shell/frame/MainWindow.h"
#include "shell/settings/Settings.h"
#include "shell/common/ShellOpen.h"

namespace zm {

std::string HubExePath() {
  // A folder that is not absolute (the default "c:" of a Windows setting
  // included) would name whatever lies below the current folder: no hub.
  const std::string folder = GetClientExeDir();
  if (folder.empty() || folder[0] != '/') return {};
  for (const char *name : {"ZemraKestrom.exe", "ZemraKestrom"}) {
    const std::string path = folder + name;
    if (QFileInfo(QString::fromLatin1(path)).isFile()) return path;
  }
  return {};
}

bool HubExeExists() { return !HubExePath().empty(); }

void LaunchHub() {
  const std::string path = HubExePath();
  // The hub's program is started, never opened as a document: a file that
  // cannot be started is reported instead of handed to the desktop.
  if (!path.empty()) StartProgramWithShell(path, "", true);
}

void OfferHubAndEnd() {
  const std::string standalone = "This application cannot be run standalone.\rIt must be launched from Zemra Kestrom.\r\r";
  if (HubExeExists()) {
    if (Dialogs().Show(TDialogKind::Error, standalone + "Do you want to launch Zemra Kestrom now?",
                       {TDialogButton::Yes, TDialogButton::No}) == TDialogButton::Yes)
      LaunchHub();
  } else {
    Dialogs().Show(TDialogKind::Error, standalone + "Install Zemra Kestrom.", {TDialogButton::OK});
  }
}

int RunModule(const std::vector<std::string> &args) {
  if (args.empty()) {
    // Before the main window there is no step to name: a failure (the
    // hub's settings folder cannot be made, say) ends in an error box.
    try {
      if (!RunningUnderIDE()) {
        OfferHubAndEnd();
        return 0;
      }
      if (!TfmMain::RunIDESetup()) return 0;
    } catch (const std::exception &e) {
      Dialogs().ShowError(e.what());
      return 1;
    }
  }
  TfmMain fmMain(args, MakeMainWindowParts());
  fmMain.show();
  return QApplication::exec();
}

}  // namespace zm
