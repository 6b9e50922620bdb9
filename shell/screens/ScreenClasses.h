// The screen classes the main window can host, by class name: how to
// create a screen and what it needs bound beyond what every screen gets.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace zm {

class TChildForm;

struct TScreenClass {
  std::string ClassName;
  // Creates the screen, hidden, as a child of the owner.
  std::function<TChildForm *(QWidget *owner)> Create;
  // What this class needs beyond the common binding (return, validation
  // controller, change handler, main window, form title); may be empty.
  std::function<void(TChildForm &screen)> Bind;
};

// A class row for the screen type T, with its own binding when it needs one.
template <class T>
TScreenClass ScreenClass(std::string className, std::function<void(T &screen)> bind = {}) {
  TScreenClass c;
  c.ClassName = std::move(className);
  c.Create = [](QWidget *owner) -> TChildForm * { return new T(owner); };
  if (bind) c.Bind = [bind](TChildForm &screen) { bind(static_cast<T &>(screen)); };
  return c;
}

using TScreenClassList = std::vector<TScreenClass>;

// The classes the program is built with.
TScreenClassList BuiltScreenClasses();

// The class of that name, compared exactly; nullptr when it is not built.
const TScreenClass *FindScreenClass(const TScreenClassList &classes, const std::string &className);

}  // namespace zm
