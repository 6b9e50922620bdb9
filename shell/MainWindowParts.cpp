#include "shell/MainWindowParts.h"

#include "shell/Settings.h"
#include "shell/about/AboutPart.h"
#include "shell/docman/DocManagerLauncher.h"

namespace zm {

// Each part joins here as it is built.
TMainWindowParts MakeMainWindowParts() {
  TMainWindowParts parts;
  parts.About = MakeAboutPart();
  parts.DocManager = MakeDocManagerPart(&GetClientExeDir);
  return parts;
}

}  // namespace zm
