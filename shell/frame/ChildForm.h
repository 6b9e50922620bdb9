// The base of the module's data-entry screens: a borderless child window
// that stays hidden until its host shows it and then fills its parent.
//
// The host (the main window's screen navigator) hands every screen the
// return, the validation controller, its change handler and the window that
// takes the screen's requests, calls ChildFormShow as the screen is shown,
// and asks closeEvent before it leaves the screen. Before that it takes the
// focus out of the screen, so the focused control's exit handling stores a
// pending edit while the screen is whole; a control that refuses its value
// takes the focus back there, and the screen then stays. A screen that is
// freed runs no exit handling. A screen never calls the main window: it
// reports a change through DoChange and asks for another screen, help,
// About or the close by posting a message (PostToMain).
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

namespace zm {

class TChildForm;
class TDIFormFileObject;
class TDIFormValidation;

using TChildFormEvent = std::function<void(TChildForm *sender)>;
using TRemoveCheckListItemEvent =
    std::function<void(TChildForm *sender, const std::string &ReturnItem, const std::string &Description)>;
using TSetupRolloverWorksheetEvent = std::function<void(TChildForm *sender, const std::string &WorksheetName)>;

class TChildForm : public QWidget {
  Q_OBJECT

 public:
  // The owner becomes the parent until the host moves the screen into its
  // client panel; either way the screen is a hidden child window.
  explicit TChildForm(QWidget *owner = nullptr);

  // Calls OnRemoveRolloverItem, when set, with this screen and its two texts.
  virtual void DoRemoveRolloverItem();

  // Runs as the host shows the screen, after it has been bound: the screen
  // loads its values from the return here.
  virtual void ChildFormShow() {}
  // The form title shown at the screen's top right.
  virtual void SetFormTitle(const std::string &title);
  // Calls OnChange, when set, with this screen.
  void DoChange();
  // Posts a request to MainWindow (a queued event, handled after the
  // caller has returned); nothing when there is no main window.
  void PostToMain(uint32_t msg, uint32_t wParam = 0, int32_t lParam = 0) const;

  // Set by the host before the screen is shown; not owned.
  TDIFormFileObject *FormFile = nullptr;
  TDIFormValidation *Validation = nullptr;
  QWidget *MainWindow = nullptr;
  // The change handler: the main window's revalidation.
  TChildFormEvent OnChange;
  // The screen's help context; the help for "this screen".
  int32_t HelpContext = 0;

  // Settings the screens share; the screens of this module keep the defaults.
  int32_t ContextStop = 0;
  int32_t ContextCaution = 0;
  int32_t ContextNeedToKnow = 0;
  bool ShowDeleteButton = false;
  bool ShowNextButton = false;
  bool ShowPrevButton = false;
  bool ShowYesButton = false;
  bool ShowNoButton = false;
  bool ShowCloseButton = false;
  bool ShowDeleteItemButton = false;
  TChildFormEvent OnUserRemove;
  TChildFormEvent OnYesNoClick;
  TChildFormEvent OnPreviousClick;
  bool HideNavigator = false;
  std::string ReturnItem;   // handed to OnRemoveRolloverItem
  std::string Description;  // handed to OnRemoveRolloverItem
  TSetupRolloverWorksheetEvent OnSetupRolloverWorksheet;
  bool CannotRemoveItem = false;
  bool ValidateIfModified = true;
  TChildFormEvent OnNotifyChildOfResize;
  // The screen paints no background of its own, so the host panel's colour
  // shows through.
  bool TransparentStyle = true;
  TRemoveCheckListItemEvent OnRemoveRolloverItem;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  void FollowParent();
  QWidget *FollowedParent = nullptr;
};

}  // namespace zm
