/*
 * Creates the main window's parts one after another and returns them to the caller as a single
 * value.
 */
#include "shell/frame/MainWindowParts.h"

#include "shell/settings/Settings.h"
#include "shell/about/AboutPart.h"
#include "shell/docman/DocManagerLauncher.h"
#include "shell/help/HelpPart.h"
#include "shell/print/PDFPreview.h"
#include "shell/print/PrintPart.h"
#include "shell/screens/ScreensPart.h"

namespace zm {

// Each part joins here as it is built.
TMainWindowParts MakeMainWindowParts() {
  TMainWindowParts parts;
  parts.About = MakeAboutPart();
  parts.Help = MakeHelpPart();
  parts.DocManager = MakeDocManagerPart(&GetClientExeDir);
  parts.Print = std::make_unique<TDIPrintPart>();
  parts.Screens = MakeScreensPart();
  // The preview is registered separately and isn't held in parts; it receives functions to call,
  // not their results.
  RegisterPDFPreview({&IsSoftwareProviderSet, &GetClientDataDir, {}});
  return parts;
}

}  // namespace zm
