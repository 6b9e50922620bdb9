// The help context of a window or control: the number of its help topic.
// F1 asks the control that has the focus, then each of its parents, for the
// first context that is not 0.
#pragma once

#include <QVariant>
#include <QWidget>
#include <cstdint>

namespace zm {

inline constexpr const char *HelpContextProperty = "zmHelpContext";

inline void SetHelpContext(QWidget *widget, int32_t context) {
  widget->setProperty(HelpContextProperty, context);
}

}  // namespace zm
