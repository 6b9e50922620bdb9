// The fixture of the screen tests: the main window on the example return,
// with recording help, About and print parts, and stand-ins for the screens
// that are built elsewhere.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

#include "shell/frame/ChildForm.h"
#include "shell/frame/MainWindow.h"
#include "shell/screens/ScreenClasses.h"
#include "shell/tests/ModuleTest.h"

namespace zm {
class TScreenNavigator;
}

namespace zm::test {

struct TPartCalls {
  std::vector<int32_t> HelpContexts;
  int HelpContents = 0;
  int About = 0;
  int Print = 0;
};

// A screen with an identifier group (two edits, tab order 0) and the
// standard buttons. Leaving the first edit stores it into field 18 and
// reports a change; it refuses "BAD" and keeps the focus.
class TStandInScreen : public TChildForm {
 public:
  explicit TStandInScreen(QWidget *owner);
  void ChildFormShow() override;
  void closeEvent(QCloseEvent *event) override;

  QLineEdit *edFirst = nullptr;
  QLineEdit *edSecond = nullptr;
  QPushButton *btnPrev = nullptr;
  QPushButton *btnNext = nullptr;
  QPushButton *btnClose = nullptr;
  QToolButton *btnAbout = nullptr;
  QToolButton *btnHelp = nullptr;

  // Shared by every stand-in: what ran, and a hook run by ChildFormShow.
  static inline int Shows = 0;
  static inline int Closes = 0;
  static inline int Exits = 0;
  static inline bool RefuseClose = false;
  static inline std::function<void(TStandInScreen &)> OnShow;
  static void ResetRecord();
};

// The Validation stand-in has a Next handler of its own.
class TStandInValidation : public TStandInScreen {
 public:
  explicit TStandInValidation(QWidget *owner);
  static inline int OwnNextClicks = 0;
};

// "TfmClientDetails" and "TfmValidation" as stand-ins, the real Finalisation.
TScreenClassList StandInScreenClasses();
// "TfmClientDetails" as a stand-in, the other screens as built.
TScreenClassList BuiltScreenClassesWithStandInClientDetails();

class TScreensTest : public TModuleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The main window on the example return (return 123), shown, active and
  // settled on its first screen.
  TfmMain &Open(TScreenClassList classes = StandInScreenClasses(), std::vector<std::string> args = {});
  TScreenNavigator &Nav();
  // Runs posted events and frees what was left for deletion.
  static void Settle();
  std::string Status() const;
  std::vector<std::string> DialogTexts() const;

  std::unique_ptr<TfmMain> Main;
  TPartCalls Calls;
};

}  // namespace zm::test
