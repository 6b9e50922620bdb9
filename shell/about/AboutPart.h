// The main window's About part: the About box of this program.
#pragma once

#include <memory>

#include "shell/frame/MainWindowParts.h"

namespace zm {

std::unique_ptr<TAboutPart> MakeAboutPart();

}  // namespace zm
