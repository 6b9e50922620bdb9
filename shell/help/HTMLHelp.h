// The module's help: one compiled help file beside the program, shown in the
// module's own help window. Context numbers name topics through the topic
// map; F1 shows the topic of the control that has the focus.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace zm {

class THelpViewer;

// Takes over the application's help requests while it exists: F1 calls the
// context callback with the context of the focused control (0 when none).
// Freeing it closes every help window.
class THelpSystem : public QObject {
 public:
  using TCallback = std::function<void(int32_t)>;
  explicit THelpSystem(const std::string &helpFile);
  ~THelpSystem() override;

  const std::string &HelpFile() const { return FHelpFile; }
  void SetCallbacks(TCallback context, TCallback popup);

  // Shows the topic file in the help window; a failure is reported in a box
  // titled with the application's title.
  void ShowTopic(const std::string &topic);
  // Shows an address "<help file>::/<topic>" or the help file alone; answers
  // the failure's text, empty when shown.
  std::string Display(const std::string &address);
  void CloseAll();

  THelpViewer *Viewer() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  std::string FHelpFile;
  TCallback FContext, FPopup;
  QPointer<const QWidget> FAskedFrom;  // the control F1 was pressed in, while it is served
  // Owned here; while it belongs to a modal window, that window's end would
  // take it along, which the guard notices.
  QPointer<THelpViewer> FViewer;
};

// The help context of a widget: its own, else its parents' (0 when none).
int32_t HelpContextOf(const QWidget *widget);

// The unit's operations, on its one state.
void InitHelp(const std::string &helpFile);
void CloseHelp();
void ShowHelpContents();
void ShowHelpContext(int32_t context);
bool CheckHelpFile();
void EnsureHelpSystem();
std::string HelpTopicURL(int32_t context);
void HelpContextCallback(int32_t context);
void HelpPopupCallback(int32_t context);

// For tests and the program's end.
THelpSystem *CurrentHelpSystem();
const std::string &HelpFileName();
void ForgetHelpFileName();

}  // namespace zm
