// The base of the module's data-entry screens: a borderless child window
// that stays hidden until its host shows it and then fills its parent.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

namespace zm {

class TChildForm;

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
