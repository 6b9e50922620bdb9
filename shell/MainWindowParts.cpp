#include "shell/MainWindowParts.h"

namespace zm {

// Each part joins here as it is built.
TMainWindowParts MakeMainWindowParts() { return {}; }

}  // namespace zm
