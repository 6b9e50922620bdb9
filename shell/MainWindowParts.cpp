#include "shell/MainWindowParts.h"

#include "shell/screens/ScreensPart.h"

namespace zm {

// Each part joins here as it is built.
TMainWindowParts MakeMainWindowParts() {
  TMainWindowParts parts;
  parts.Screens = MakeScreensPart();
  return parts;
}

}  // namespace zm
