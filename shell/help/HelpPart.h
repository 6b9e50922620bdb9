// Help as a part of the main window.
#pragma once

#include <memory>

#include "shell/frame/MainWindowParts.h"

namespace zm {

std::unique_ptr<THelpPart> MakeHelpPart();

}  // namespace zm
