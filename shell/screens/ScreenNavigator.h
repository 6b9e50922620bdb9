// The main window's screen machinery: the screen table, the navigator tree
// and View menu built from it, the switch from one screen to another, and
// the requests the screens post (next, previous, help contents, About,
// close).
//
// A switch never runs an event loop of its own. The screen that is left
// first stores a pending edit (the focus leaves it while it is whole), may
// refuse through its closeEvent, and is freed with deleteLater once the
// running handler has returned. A request that arrives while a switch is
// under way is kept and acted on after it.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <string>

#include "platform/WindowMessages.h"
#include "shell/frame/ChildForm.h"
#include "shell/screens/ScreenClasses.h"
#include "shell/screens/ScreenTable.h"

class QTreeWidgetItem;

namespace zm {

class TfmMain;

class TScreenNavigator : public QObject {
  Q_OBJECT

 public:
  TScreenNavigator(TfmMain &main, TScreenClassList classes);
  // Frees the shown screen; its exit handling does not run.
  ~TScreenNavigator() override;

  // Fills the table with the DI form's rows; answers an error text.
  std::string RegisterScreens();
  // Fills the navigator tree and the View menu from the table.
  void BuildNavigator();
  // No screen shown, no switch under way.
  void Reset();

  // Requests the screen and switches to it.
  void RequestScreen(int32_t index);
  // Switches to RequestedIndex when it is not the shown screen, then
  // selects its navigator entry and writes the status bar. Does nothing
  // while no screen is registered.
  void ShowScreen();
  // The common action of a navigator click and a View menu click.
  void SelectScreenByTag(std::string caption, const std::string &tag);
  // Selects the navigator entry of the requested screen.
  void ReselectRequested();
  // The shown screen's help context; 0 when none is shown.
  int32_t ShownHelpContext() const;

  // A screen's request, as posted to the main window.
  void HandleMessage(const TWindowMessage &message);

  TScreenTable Table;
  TChildForm *ChildForm() const { return ChildForm_; }
  int32_t ShownIndex = -1;
  int32_t RequestedIndex = -1;
  bool Busy = false;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool Registered() const { return Table.ClassCount() > 0; }
  void SwitchTo(int32_t index);
  bool LeaveShownScreen();
  // Answers an error text; raises "Unknown child form <class>" for a class
  // the program is not built with.
  std::string CreateScreen(int32_t index);
  void BindChildForm(TChildForm &screen, const TScreenClass &screenClass);
  void SelectNode(int32_t index);
  void ViewMenuItemClick(const QString &caption, int tag);
  void NodeClicked(QTreeWidgetItem *node);
  template <class F>
  void Guarded(F &&handler);

  TfmMain &Main;
  TScreenClassList Classes;
  QPointer<TChildForm> ChildForm_;
  bool SwitchPending = false;
};

}  // namespace zm
