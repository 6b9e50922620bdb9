/*
 * Puts a screen navigator behind the main window's screens interface. The navigator is made late:
 * the first call that needs one builds it from the stored class list, and later calls go to the
 * same object. Asking for the help context or looking the navigator up from outside creates
 * nothing.
 */
#include "shell/screens/ScreensPart.h"

#include "shell/frame/MainWindow.h"
#include "shell/screens/ScreenNavigator.h"

namespace zm {

namespace {

class TNavigatorScreensPart : public TScreensPart {
 public:
  explicit TNavigatorScreensPart(TScreenClassList classes) : Classes(std::move(classes)) {}

  std::string RegisterScreens(TfmMain &main) override { return Navigator(main).RegisterScreens(); }
  void BuildNavigator(TfmMain &main) override { Navigator(main).BuildNavigator(); }
  void ResetScreens(TfmMain &main) override { Navigator(main).Reset(); }
  void ShowScreen(TfmMain &main, int32_t requestedIndex) override { Navigator(main).RequestScreen(requestedIndex); }
  void ReselectRequested(TfmMain &main) override { Navigator(main).ReselectRequested(); }
  int32_t ShownHelpContext(TfmMain &) override { return Nav ? Nav->ShownHelpContext() : 0; }

  TScreenNavigator *Existing() const { return Nav.get(); }

 private:
  TScreenNavigator &Navigator(TfmMain &main) {
    // The navigator stays bound to the window of the first call, whatever window later calls pass.
    if (!Nav) Nav = std::make_unique<TScreenNavigator>(main, Classes);
    return *Nav;
  }

  TScreenClassList Classes;
  std::unique_ptr<TScreenNavigator> Nav;
};

}  // namespace

std::unique_ptr<TScreensPart> MakeScreensPart(TScreenClassList classes) {
  return std::make_unique<TNavigatorScreensPart>(std::move(classes));
}

TScreenNavigator *ScreenNavigatorOf(TfmMain &main) {
  // The cast gives nullptr both for an empty part and for one of another type.
  auto *part = dynamic_cast<TNavigatorScreensPart *>(main.Parts.Screens.get());
  return part ? part->Existing() : nullptr;
}

}  // namespace zm
