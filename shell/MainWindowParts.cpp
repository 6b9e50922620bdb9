#include "shell/MainWindowParts.h"

#include "shell/print/PrintPart.h"

namespace zm {

// Each part joins here as it is built.
TMainWindowParts MakeMainWindowParts() {
  TMainWindowParts parts;
  parts.Print = std::make_unique<TDIPrintPart>();
  return parts;
}

}  // namespace zm
