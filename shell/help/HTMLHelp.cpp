/*
 * Keeps the program's single help system and turns help requests into topics shown in a viewer. An
 * application-wide event filter catches F1, finds the help context of the focused control and
 * hands it to the context callback; from there the path is the same as for ShowHelpContext: check
 * the file, look up the topic, display it. HelpSystem and FileName are shared by the free
 * functions: InitHelp sets both, and the name outlives CloseHelp, so the next request can build
 * the system again.
 */
#include "shell/help/HTMLHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <filesystem>

#include "platform/Dialogs.h"
#include "shell/frame/ChildForm.h"
#include "shell/common/HelpContext.h"
#include "shell/help/HelpTopicMap.h"
#include "shell/help/HelpViewer.h"

namespace zm {

namespace {

std::unique_ptr<THelpSystem> HelpSystem;
std::string FileName;

bool FileExists(const std::string &path) {
  // With the error code overload a path that cannot be examined answers false instead of throwing.
  std::error_code Error;
  return std::filesystem::is_regular_file(path, Error);
}

// The file names compared without regard to the case of a-z.
bool SameFileName(const std::string &A, const std::string &B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I) {
    auto Up = [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C; };
    if (Up(A[I]) != Up(B[I])) return false;
  }
  return true;
}

std::string TopicOf(int32_t context) {
  std::string Topic = THelpTopicMap::GetTopic(HelpSystem ? HelpSystem->HelpFile() : FileName, context);
  return Topic.empty() ? "Unknown.htm" : Topic;
}

}  // namespace

THelpSystem::THelpSystem(const std::string &helpFile) : FHelpFile(helpFile) {
  if (qApp) qApp->installEventFilter(this);
}

THelpSystem::~THelpSystem() {
  // HelpSystem is a static object and may be destroyed after the application object, when qApp is
  // null.
  if (qApp) qApp->removeEventFilter(this);
  CloseAll();
}

void THelpSystem::SetCallbacks(TCallback context, TCallback popup) {
  FContext = std::move(context);
  FPopup = std::move(popup);
}

std::string THelpSystem::Display(const std::string &address) {
  // Created on first use and shared by later requests until CloseAll deletes it.
  if (!FViewer) FViewer = new THelpViewer;
  return FViewer->ShowAddress(address, FAskedFrom);
}

void THelpSystem::ShowTopic(const std::string &topic) {
  const std::string Error = Display(FHelpFile + "::/" + topic);
  if (!Error.empty()) ShowHelpError(Error);
}

THelpViewer *THelpSystem::Viewer() const { return FViewer.data(); }

void THelpSystem::CloseAll() {
  delete FViewer.data();
  FViewer = nullptr;
}

bool THelpSystem::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto *Key = static_cast<QKeyEvent *>(event);
  // Holding F1 down asks only once, and F1 with a modifier goes on to the control.
  if (Key->key() != Qt::Key_F1 || Key->modifiers() != Qt::NoModifier || Key->isAutoRepeat()) return false;
  // A key event is offered to the receiver's filters once: the receiver is
  // the focused control (or the active window when none has the focus).
  const QWidget *Target = QApplication::focusWidget();
  if (!Target) Target = static_cast<QWidget *>(watched);
  const int32_t Context = HelpContextOf(Target);
  // Set only while the callback runs, so that Display can tell the viewer which widget asked; no
  // widget pointer is kept afterwards.
  FAskedFrom = Target;
  if (FContext) FContext(Context);
  FAskedFrom = nullptr;
  // The key is consumed even when no context was found.
  return true;
}

// Climbs from the widget through its parents, and the nearest non-zero context wins. On each level
// a resolver child comes before the property, and the property before a child form's own context.
// A button with none inside a group whose property is 120 answers 120.
int32_t HelpContextOf(const QWidget *widget) {
  for (const QWidget *W = widget; W; W = W->parentWidget()) {
    for (const QObject *Child : W->children())
      if (const auto *Resolver = dynamic_cast<const THelpContextResolver *>(Child); Resolver && Resolver->Resolve)
        if (const int32_t Context = Resolver->Resolve(); Context != 0) return Context;
    const QVariant Own = W->property(HelpContextProperty);
    if (Own.isValid() && Own.toInt() != 0) return Own.toInt();
    if (const auto *Screen = qobject_cast<const TChildForm *>(W); Screen && Screen->HelpContext != 0)
      return Screen->HelpContext;
  }
  return 0;
}

void InitHelp(const std::string &helpFile) {
  // The old system goes first, taking its event filter and viewer with it, before the new one
  // installs its own.
  if (HelpSystem) CloseHelp();
  HelpSystem = std::make_unique<THelpSystem>(helpFile);
  FileName = helpFile;
  HelpSystem->SetCallbacks(HelpContextCallback, HelpPopupCallback);
}

void CloseHelp() { HelpSystem.reset(); }

// Runs before each topic or contents display; after true, HelpSystem is set and callers may
// dereference it.
bool CheckHelpFile() {
  if (!FileExists(FileName)) {
    Dialogs().Show(TDialogKind::Error, "The selected help file \"" + FileName + "\" does not exist.",
                   {TDialogButton::OK});
    return false;
  }
  EnsureHelpSystem();
  return true;
}

void EnsureHelpSystem() {
  if (!HelpSystem || !SameFileName(HelpSystem->HelpFile(), FileName)) InitHelp(FileName);
}

std::string HelpTopicURL(int32_t context) {
  const std::string Topic = TopicOf(context);
  return (HelpSystem ? HelpSystem->HelpFile() : FileName) + "::/" + Topic;
}

// The viewer's own entry: a topic that cannot be shown is reported truthfully
// with its address, as the show-topic operation does.
void HelpContextCallback(int32_t context) {
  if (!CheckHelpFile()) return;
  HelpSystem->ShowTopic(TopicOf(context));
}

// A pop-up request is shown as a normal topic.
void HelpPopupCallback(int32_t context) { HelpContextCallback(context); }

void ShowHelpContents() {
  if (!CheckHelpFile()) return;
  const std::string Error = HelpSystem->Display(HelpSystem->HelpFile());
  if (!Error.empty()) ShowHelpError(Error);
}

void ShowHelpContext(int32_t context) {
  if (!CheckHelpFile()) return;
  HelpSystem->ShowTopic(TopicOf(context));
}

THelpSystem *CurrentHelpSystem() { return HelpSystem.get(); }
const std::string &HelpFileName() { return FileName; }
// A running help system stays, but CheckHelpFile fails until InitHelp sets a name again.
void ForgetHelpFileName() { FileName.clear(); }

}  // namespace zm
