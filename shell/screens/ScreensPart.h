// The screens part of the main window: the screen navigator with the
// screen classes the program is built with.
#pragma once

#include <memory>

#include "shell/frame/MainWindowParts.h"
#include "shell/screens/ScreenClasses.h"

namespace zm {

class TScreenNavigator;

std::unique_ptr<TScreensPart> MakeScreensPart(TScreenClassList classes = BuiltScreenClasses());

// The navigator of a main window built with this part; nullptr before the
// screens were registered or without the part.
TScreenNavigator *ScreenNavigatorOf(TfmMain &main);

}  // namespace zm
