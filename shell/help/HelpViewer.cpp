#include "shell/help/HelpViewer.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "platform/ShellExecute.h"
#include "shell/common/HelpContext.h"
#include "shell/help/ChmFile.h"
#include "shell/help/HelpPageText.h"
#include "shell/help/HelpPlacement.h"

namespace zm {

namespace {

constexpr const char *Scheme = "chm";
constexpr const char *UntitledCaption = "Help";
constexpr QSize DefaultSize(760, 560);

QUrl TopicUrl(const std::string &normalName) {
  QUrl Url;
  Url.setScheme(Scheme);
  Url.setPath(QString::fromLatin1(normalName));
  return Url;
}

// The box's text for a help file, or a page of it, that cannot be read.
std::string FileUnreadable(const std::string &helpFile) {
  return "The help file \"" + helpFile + "\" cannot be read.";
}

QRect OnScreen(const QWidget *widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

// The part of the window that holds no control, on the screen; empty when
// the window names none.
QRect OpenPartOf(const QWidget *window) {
  for (const QWidget *Part : window->findChildren<QWidget *>())
    if (Part->isVisible() && Part->property(HelpMayCoverProperty).toBool()) return OnScreen(Part);
  return {};
}

// The window's parts the help window never covers, on the screen.
std::vector<QRect> KeepClearOf(const QWidget *window) {
  std::vector<QRect> Parts;
  for (const QWidget *Part : window->findChildren<QWidget *>())
    if (Part->isVisible() && Part->property(HelpKeepClearProperty).toBool()) Parts.push_back(OnScreen(Part));
  return Parts;
}

// The control that has the focus, on the screen; with a popup open (a date
// edit's calendar), the popup and the control it drops from.
QRect FocusedField(const QWidget *helpWindow) {
  if (const QWidget *Popup = QApplication::activePopupWidget()) {
    const QWidget *From = Popup->parentWidget();
    return From ? Popup->frameGeometry().united(OnScreen(From)) : Popup->frameGeometry();
  }
  const QWidget *Focus = QApplication::focusWidget();
  return Focus && Focus->window() != helpWindow ? OnScreen(Focus) : QRect();
}

// What a window manager adds around the window's inside.
QMargins FrameOf(const QWidget *window) {
  const QRect Frame = window->frameGeometry(), Inside = window->geometry();
  return {Inside.left() - Frame.left(), Inside.top() - Frame.top(), Frame.right() - Inside.right(),
          Frame.bottom() - Inside.bottom()};
}

}  // namespace

void ShowHelpError(const std::string &text) {
  Dialogs().Show(TDialogKind::Error, text, {TDialogButton::OK},
                 QApplication::applicationName().toLatin1().toStdString());
}

void SplitTopicAddress(const std::string &address, std::string &helpFile, std::string &topic) {
  const size_t Marker = address.rfind("::/");
  if (Marker == std::string::npos) {
    helpFile = address;
    topic.clear();
  } else {
    helpFile = address.substr(0, Marker);
    topic = address.substr(Marker + 3);
  }
}

THelpBrowser::THelpBrowser(QWidget *parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

QVariant THelpBrowser::loadResource(int type, const QUrl &name) {
  // Only what is inside the help file; never the disk or the network.
  const QUrl Url = name.isRelative() ? source().resolved(name) : name;
  if (!FFile || Url.scheme() != QLatin1String(Scheme) || FFile->ChangedOnDisk()) return {};
  const std::optional<std::string> Bytes = FFile->Read(Url.path().toLatin1().toStdString());
  if (!Bytes) return {};
  const QByteArray Data(Bytes->data(), static_cast<qsizetype>(Bytes->size()));
  if (type == QTextDocument::ImageResource) return QImage::fromData(Data);
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
    return ReadsAsText(*Bytes) ? QVariant(QString::fromLatin1(Data)) : QVariant();
  return Data;
}

void THelpBrowser::keyPressEvent(QKeyEvent *event) {
  // The keys of the browser's own history moves (with Alt, as it takes them).
  if (OnHistoryKey && (event->modifiers() & Qt::AltModifier)) {
    const int Key = event->key();
    if (Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up) {
      OnHistoryKey(Key == Qt::Key_Left ? THistoryMove::Back
                   : Key == Qt::Key_Right ? THistoryMove::Forward
                                          : THistoryMove::Home);
      event->accept();
      return;
    }
  }
  QTextBrowser::keyPressEvent(event);
}

THelpViewer::THelpViewer() {
  setWindowTitle(UntitledCaption);
  resize(DefaultSize);
  FBack = new QToolButton;
  FBack->setText("Back");
  FBack->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  FBack->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  FForward = new QToolButton;
  FForward->setText("Forward");
  FForward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  FForward->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  FBack->setEnabled(false);
  FForward->setEnabled(false);
  FBrowser = new THelpBrowser;

  auto *Bar = new QHBoxLayout;
  Bar->addWidget(FBack);
  Bar->addWidget(FForward);
  Bar->addStretch();
  auto *Layout = new QVBoxLayout(this);
  Layout->addLayout(Bar);
  Layout->addWidget(FBrowser);

  connect(FBack, &QToolButton::clicked, this, [this] { MoveInHistory(THistoryMove::Back); });
  connect(FForward, &QToolButton::clicked, this, [this] { MoveInHistory(THistoryMove::Forward); });
  FBrowser->OnHistoryKey = [this](THistoryMove Move) { MoveInHistory(Move); };
  connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QToolButton::setEnabled);
  connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QToolButton::setEnabled);
  connect(FBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl &Url) { LinkClicked(Url); });
}

THelpViewer::~THelpViewer() = default;

std::string THelpViewer::OpenFile(const std::string &helpFile, bool keepHistory) {
  if (FFile && FFile->Path() == helpFile && !FFile->ChangedOnDisk()) return {};
  auto File = std::make_unique<TChmFile>(helpFile);
  if (!File->IsOpen()) return FileUnreadable(helpFile);
  FBrowser->SetFile(nullptr);
  // The history goes with the first page shown from the new file: until
  // then the page shown stays.
  FNewFile = !keepHistory;
  FFile = std::move(File);
  FBrowser->SetFile(FFile.get());
  const std::string Title = FFile->Title();
  setWindowTitle(QString::fromLatin1(Title.empty() ? UntitledCaption : Title));
  return {};
}

std::string THelpViewer::ShowAddress(const std::string &address, const QWidget *askedFrom) {
  std::string HelpFile, Topic;
  SplitTopicAddress(address, HelpFile, Topic);
  if (std::string Error = OpenFile(HelpFile); !Error.empty()) return Error;
  if (Topic.empty()) Topic = FFile->DefaultTopic();
  const std::string Name = TChmFile::NormalName(Topic);
  if (std::string Error = PageError(Name, address); !Error.empty()) return Error;
  if (FNewFile) {
    FBrowser->clearHistory();
    FBrowser->clear();
    FNewFile = false;
  }
  FBrowser->setSource(TopicUrl(Name), QTextDocument::HtmlResource);
  FollowModalWindow();
  Place(askedFrom);
  show();
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
  return {};
}

void THelpViewer::FollowModalWindow() {
  QWidget *Modal = QApplication::activeModalWidget();
  SetHost(Modal != this ? Modal : nullptr);
}

void THelpViewer::SetHost(QWidget *host) {
  if (host == FHost) return;
  const QRect Was(pos(), size());
  const bool Visible = isVisible();
  if (FHost) FHost->removeEventFilter(this);
  else FOwnGeometry = Visible ? Was : QRect();
  const bool Keep = MovedByUser() || FOwnGeometry.isNull();
  // A window whose parent is the modal window is not blocked by it.
  setParent(host, Qt::Window);
  FHost = host;
  if (host) host->installEventFilter(this);
  PutAt(Keep || host ? Was : FOwnGeometry);
  if (Visible) show();
}

void THelpViewer::PutAt(const QRect &place) {
  resize(place.size());
  move(place.topLeft());  // the frame's position
  FPlaced = {pos(), size()};
}

bool THelpViewer::MovedByUser() {
  if (FPlaced.isNull()) return FMovedByUser;
  // A window manager that maps the window again (it joined or left a modal
  // window) may put its inside where its frame was asked: not the user's.
  const QMargins Frame = FrameOf(this);
  const QPoint At = pos(), InsideAt = At + QPoint(Frame.left(), Frame.top());
  if (size() != FPlaced.size() || (At != FPlaced.topLeft() && InsideAt != FPlaced.topLeft())) FMovedByUser = true;
  return FMovedByUser;
}

void THelpViewer::Place(const QWidget *askedFrom) {
  if (MovedByUser()) return;
  const QWidget *For = FHost ? FHost.data() : askedFrom ? askedFrom->window() : QApplication::activeWindow();
  if (For && For->windowType() == Qt::Popup && For->parentWidget()) For = For->parentWidget()->window();
  if (!For || For == this) return;  // F1 in the help window itself: it stays
  const QScreen *Screen = For->screen() ? For->screen() : QApplication::primaryScreen();
  const QRect Area = Screen ? Screen->availableGeometry() : For->frameGeometry();
  // The window manager's frame stays inside the place too; before the help
  // window was first shown its frame is taken to be the other window's.
  const QMargins Own = FrameOf(this);
  const QMargins Frame = isVisible() && !Own.isNull() ? Own : FrameOf(For);
  const QSize Wanted = DefaultSize.grownBy(Frame);
  const QRect Place = FHost ? HelpPlaceBeside(For->frameGeometry(), Area, Wanted, OpenPartOf(For))
                            : HelpPlaceClear(For->frameGeometry(), Area, Wanted, KeepClearOf(For), FocusedField(this));
  PutAt({Place.topLeft(), Place.size().shrunkBy(Frame)});
}

bool THelpViewer::eventFilter(QObject *watched, QEvent *event) {
  // The modal window closes: the help window leaves it before it can be
  // taken along, for the next modal window or to stand alone.
  if (watched == FHost && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
    QWidget *Next = QApplication::activeModalWidget();
    SetHost(Next != FHost && Next != this ? Next : nullptr);
  }
  return QWidget::eventFilter(watched, event);
}

std::string THelpViewer::ShownTopic() const { return FBrowser->source().path().toLatin1().toStdString(); }

bool THelpViewer::FileStillReadable() {
  if (!FFile) return false;
  const std::string Error = OpenFile(FFile->Path(), true);
  if (!Error.empty()) ShowHelpError(Error);
  return Error.empty();
}

std::string THelpViewer::PageError(const std::string &name, const std::string &address) const {
  const std::optional<std::string> Bytes = name.empty() ? std::nullopt : FFile->Read(name);
  if (!Bytes) return "The help topic \"" + address + "\" is not in the help file or cannot be read.";
  if (!ReadsAsText(*Bytes)) return FileUnreadable(FFile->Path());
  return {};
}

bool THelpViewer::TopicReadable(const std::string &name) {
  const std::string Error = PageError(name, FFile->Path() + "::" + name);
  if (!Error.empty()) ShowHelpError(Error);
  return Error.empty();
}

void THelpViewer::MoveInHistory(THistoryMove move) {
  const int Step = move == THistoryMove::Back      ? -1
                   : move == THistoryMove::Forward ? 1
                                                   : -FBrowser->backwardHistoryCount();
  const QUrl Target = FBrowser->historyUrl(Step);
  if (Target.isEmpty() || !FileStillReadable()) return;
  if (Target.scheme() == QLatin1String(Scheme) &&
      !TopicReadable(TChmFile::NormalName(Target.path().toLatin1().toStdString())))
    return;
  switch (move) {
    case THistoryMove::Back:
      FBrowser->backward();
      break;
    case THistoryMove::Forward:
      FBrowser->forward();
      break;
    case THistoryMove::Home:
      FBrowser->home();
      break;
  }
}

void THelpViewer::LinkClicked(const QUrl &link) {
  const QUrl url = link.isRelative() ? FBrowser->source().resolved(link) : link;
  const QString LinkScheme = url.scheme().toLower();
  if (LinkScheme == QLatin1String("http") || LinkScheme == QLatin1String("https")) {
    ShellExecuteFile(TShellOperation::Open, url.toString(QUrl::FullyEncoded).toStdString(), "");
    return;
  }
  if (LinkScheme != QLatin1String(Scheme)) return;  // mail, files, scripts: nothing
  if (!FileStillReadable()) return;
  const std::string Name = TChmFile::NormalName(url.path().toLatin1().toStdString());
  if (!TopicReadable(Name)) return;
  QUrl Target = TopicUrl(Name);
  Target.setFragment(url.fragment());
  FBrowser->setSource(Target, QTextDocument::HtmlResource);
}

}  // namespace zm
