#include "shell/MainWindowParts.h"

#include "shell/Settings.h"
#include "shell/about/AboutPart.h"
#include "shell/docman/DocManagerLauncher.h"
#include "shell/print/PDFPreview.h"
#include "shell/print/PrintPart.h"

namespace zm {

// Each part joins here as it is built.
TMainWindowParts MakeMainWindowParts() {
  TMainWindowParts parts;
  parts.About = MakeAboutPart();
  parts.DocManager = MakeDocManagerPart(&GetClientExeDir);
  parts.Print = std::make_unique<TDIPrintPart>();
  RegisterPDFPreview({&IsSoftwareProviderSet, &GetClientDataDir, {}});
  return parts;
}

}  // namespace zm
