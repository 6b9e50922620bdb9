#include "shell/screens/ScreenNavigator.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <exception>

#include "platform/Dialogs.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "shell/frame/ChildForm.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/ScreenMessages.h"
#include "shell/controls/PendingEdit.h"
#include "shell/screens/ChildControls.h"

namespace zm {

namespace {

constexpr int TagRole = Qt::UserRole;
constexpr int ExtraRole = Qt::UserRole + 1;
constexpr const char *FormTitle = "Energy Grants Credit Scheme";

QString Q(const std::string &text) { return QString::fromLatin1(text); }
std::string S(const QString &text) { return text.toLatin1().toStdString(); }

bool Holds(const QWidget *screen, const QWidget *focus) {
  return focus && (focus == screen || screen->isAncestorOf(focus));
}

}  // namespace

TScreenNavigator::TScreenNavigator(TfmMain &main, TScreenClassList classes)
    : Main(main), Classes(std::move(classes)) {
  Main.installEventFilter(this);
  // The navigator never takes the focus from the screen's field: a click
  // on it leaves the pending edit to the switch.
  Main.obNavigator->setFocusPolicy(Qt::NoFocus);
  for (QWidget *w : Main.obNavigator->findChildren<QWidget *>()) w->setFocusPolicy(Qt::NoFocus);
  connect(Main.tvSelection, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) { NodeClicked(node); });
}

TScreenNavigator::~TScreenNavigator() {
  Main.removeEventFilter(this);
  // Deleted while whole and still holding the focus, the screen sends its
  // controls no focus change: no exit handling runs on the way out.
  delete ChildForm_.data();
}

template <class F>
void TScreenNavigator::Guarded(F &&handler) {
  try {
    handler();
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
  }
}

std::string TScreenNavigator::RegisterScreens() { return Table.Register(DIScreenRows, std::size(DIScreenRows)); }

void TScreenNavigator::BuildNavigator() {
  QMenu *view = Main.mnuView;
  QTreeWidget *tree = Main.tvSelection;
  view->clear();
  tree->clear();
  QTreeWidgetItem *lastNode = nullptr;
  QAction *lastItem = nullptr;
  auto addMenuItem = [this](QMenu *menu, const std::string &caption, int tag) {
    QAction *item = menu->addAction(Q(caption));
    item->setData(tag);
    // Acted on once the menu has closed, so that a box the switch shows is
    // not a child of the closing menu.
    connect(
        item, &QAction::triggered, this, [this, item] { ViewMenuItemClick(item->text(), item->data().toInt()); },
        Qt::QueuedConnection);
    return item;
  };
  for (int i = 0; i < Table.RowCount(); ++i) {
    const TScreenEntry &row = Table.Row(i);
    if (!row.Visible) continue;
    const int number = StrToIntDef(row.Tag, -1);
    if (row.Level == 1) {
      auto *node = new QTreeWidgetItem(tree, QStringList{Q(row.Caption)});
      node->setData(0, TagRole, Q(row.Tag));
      node->setData(0, ExtraRole, Q(row.Extra));
      if (number != -1) {
        lastItem = addMenuItem(view, row.Caption, number);
        lastNode = node;
      }
    } else {
      // Under the last numbered top-level entry (at the top level when
      // there is none yet).
      auto *node = lastNode ? new QTreeWidgetItem(lastNode, QStringList{Q(row.Caption)})
                            : new QTreeWidgetItem(tree, QStringList{Q(row.Caption)});
      node->setData(0, TagRole, Q(row.Tag));
      QMenu *menu = view;
      if (lastItem) {
        menu = lastItem->menu();
        if (!menu) {
          menu = new QMenu(view);
          lastItem->setMenu(menu);
        }
      }
      addMenuItem(menu, row.Caption, number);
    }
  }
  tree->expandAll();
}

void TScreenNavigator::Reset() {
  ShownIndex = -1;
  Busy = false;
  SwitchPending = false;
}

void TScreenNavigator::RequestScreen(int32_t index) {
  if (!Registered()) return;
  RequestedIndex = index;
  ShowScreen();
}

void TScreenNavigator::ShowScreen() {
  if (!Registered()) return;
  struct WriteAlways {
    TScreenNavigator &nav;
    ~WriteAlways() {
      nav.SelectNode(nav.RequestedIndex);
      nav.Main.WriteStatusBar(nav.RequestedIndex);
    }
  } writeAlways{*this};
  if (ShownIndex == RequestedIndex) return;
  if (Busy)
    SwitchPending = true;  // acted on once the running switch is done
  else
    SwitchTo(RequestedIndex);
}

void TScreenNavigator::SwitchTo(int32_t index) {
  Busy = true;
  struct Done {
    TScreenNavigator &nav;
    ~Done() {
      nav.Busy = false;
      if (!nav.SwitchPending) return;
      nav.SwitchPending = false;
      QMetaObject::invokeMethod(
          &nav, [n = &nav] { n->Guarded([n] { n->ShowScreen(); }); }, Qt::QueuedConnection);
    }
  } done{*this};

  // The request goes back to the shown screen, unless another one came
  // meanwhile: that one is still to be acted on.
  auto stay = [this, index] {
    if (RequestedIndex == index) RequestedIndex = ShownIndex;
  };
  // A screen that cannot be shown leaves the shown one standing.
  if (index < 0 || index >= Table.ClassCount()) {
    stay();
    Dialogs().ShowError("Screen index (" + IntToStr(index) + ") out of bounds");
    return;
  }
  if (ChildForm_ && !LeaveShownScreen()) {
    stay();
    return;
  }
  const std::string error = CreateScreen(index);
  if (!error.empty()) Dialogs().ShowError(error);
}

// Stores a pending edit by taking the focus out of the screen, lets the
// screen refuse, then hides it and frees it once the running handler has
// returned. A control that refuses its value keeps the focus, and so the
// screen stays. The window's own focus counts: after a refusal's box the
// window may not be active again yet. The menus worked from the keyboard
// hold the focus for the field they took it from.
bool TScreenNavigator::LeaveShownScreen() {
  TChildForm *screen = ChildForm_;
  const QPointer<QWidget> focused = Main.focusWidget();
  if ((Holds(screen, focused) || IsMenuBar(focused)) && !StorePendingEdit(Main.btnSpecificHelp, false)) return false;
  if (!screen->close()) {
    if (focused) focused->setFocus(Qt::OtherFocusReason);  // the user goes on where they were
    return false;
  }
  ChildForm_ = nullptr;
  ShownIndex = -1;
  screen->deleteLater();
  return true;
}

std::string TScreenNavigator::CreateScreen(int32_t index) {
  if (index < 0 || index >= Table.ClassCount()) return "Screen index (" + IntToStr(index) + ") out of bounds";
  const std::string &className = Table.ScreenClass(index);
  const TScreenClass *screenClass = FindScreenClass(Classes, className);
  if (!screenClass) throw Exception("Unknown child form " + className);

  std::unique_ptr<TChildForm> screen(screenClass->Create(Main.pnlClient));
  BindChildForm(*screen, *screenClass);
  WireChildButtons(screen.get(), &Main);
  ChildForm_ = screen.release();  // owned by the main window through the client panel
  ShownIndex = index;

  TChildForm *shown = ChildForm_;
  shown->setGeometry(Main.pnlClient->contentsRect());
  // A screen that fails while loading stays on display with what it has.
  std::exception_ptr failure;
  try {
    shown->ChildFormShow();
  } catch (...) {
    failure = std::current_exception();
  }
  shown->show();
  shown->raise();
  shown->setFocus(Qt::OtherFocusReason);
  FocusFirstControl(shown);
  StyleChildControls(shown);
  if (failure) std::rethrow_exception(failure);
  return "";
}

void TScreenNavigator::BindChildForm(TChildForm &screen, const TScreenClass &screenClass) {
  screen.FormFile = Main.FormFile.get();
  screen.Validation = Main.Validation.get();
  screen.MainWindow = &Main;
  screen.OnChange = [main = &Main](TChildForm *sender) { main->Revalidate(sender); };
  if (screenClass.Bind) screenClass.Bind(screen);
  screen.SetFormTitle(FormTitle);
}

void TScreenNavigator::SelectScreenByTag(std::string caption, const std::string &tag) {
  if (const size_t amp = caption.find('&'); amp != std::string::npos) caption.erase(amp, 1);
  if (tag == "print") {
    Main.PrintForm();
    ReselectRequested();
    return;
  }
  const int32_t index = StrToIntDef(tag, -1);
  if (!caption.empty() && index >= 0) RequestScreen(index);
}

void TScreenNavigator::ViewMenuItemClick(const QString &caption, int tag) {
  Guarded([&] { SelectScreenByTag(S(caption), IntToStr(tag)); });
}

void TScreenNavigator::NodeClicked(QTreeWidgetItem *node) {
  if (!node) return;
  Guarded([&] { SelectScreenByTag(S(node->text(0)), S(node->data(0, TagRole).toString())); });
}

void TScreenNavigator::ReselectRequested() { SelectNode(RequestedIndex); }

void TScreenNavigator::SelectNode(int32_t index) {
  QTreeWidget *tree = Main.tvSelection;
  int32_t position = 0;
  for (QTreeWidgetItemIterator it(tree); *it; ++it, ++position) {
    if (position == index) {
      tree->setCurrentItem(*it);
      return;
    }
  }
  tree->clearSelection();
  tree->setCurrentItem(nullptr);
}

int32_t TScreenNavigator::ShownHelpContext() const { return ChildForm_ ? ChildForm_->HelpContext : 0; }

void TScreenNavigator::HandleMessage(const TWindowMessage &message) {
  const int32_t last = Table.ClassCount() - 1;
  switch (message.Msg) {
    case WM_NEXTSCREEN:
      if (!Registered()) return;
      if (message.WParam == 0)
        RequestScreen(RequestedIndex + 1 > last ? 0 : RequestedIndex + 1);
      else
        RequestScreen(message.LParam);
      break;
    case WM_PREVSCREEN:
      if (!Registered()) return;
      RequestScreen(RequestedIndex - 1 < 0 ? last : RequestedIndex - 1);
      break;
    case WM_SHOWHELPCONTENTS:
      if (Main.Parts.Help) Main.Parts.Help->ShowHelpContents(Main);
      break;
    case WM_SHOWABOUT:
      Main.mnuHelpAbout->trigger();  // as a click on Help, About
      break;
    case WM_CLOSE:
      Main.close();
      break;
    default:
      break;
  }
}

bool TScreenNavigator::eventFilter(QObject *watched, QEvent *event) {
  if (watched == &Main && event->type() == TScreenMessageEvent::Type()) {
    const TWindowMessage message = static_cast<TScreenMessageEvent *>(event)->Message;
    Guarded([&] { HandleMessage(message); });
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zm
