// The help context of a window or control: the number of its help topic.
// F1 asks the control that has the focus, then each of its parents, for the
// first context that is not 0. A control whose help follows something that
// changes (the main window's navigator buttons follow the shown screen) has
// a resolver instead, asked when F1 is pressed.
#pragma once

#include <QObject>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace zm {

inline constexpr const char *HelpContextProperty = "zmHelpContext";

inline void SetHelpContext(QWidget *widget, int32_t context) {
  widget->setProperty(HelpContextProperty, context);
}

// A part of a window that holds no control (a preview's page view): the
// help window may stand over it when the window leaves no room beside it.
inline constexpr const char *HelpMayCoverProperty = "zmHelpMayCover";

inline void SetHelpMayCover(QWidget *widget) { widget->setProperty(HelpMayCoverProperty, true); }

// A part of a window the help window never stands over (the main window's
// menu bar and navigator), besides the control that has the focus.
inline constexpr const char *HelpKeepClearProperty = "zmHelpKeepClear";

inline void SetHelpKeepClear(QWidget *widget) { widget->setProperty(HelpKeepClearProperty, true); }

// Held by the control as a child object, so it lives as long as the control.
class THelpContextResolver : public QObject {
 public:
  THelpContextResolver(QWidget *control, std::function<int32_t()> resolve)
      : QObject(control), Resolve(std::move(resolve)) {}
  std::function<int32_t()> Resolve;
};

inline void SetHelpContextResolver(QWidget *widget, std::function<int32_t()> resolve) {
  new THelpContextResolver(widget, std::move(resolve));
}

}  // namespace zm
