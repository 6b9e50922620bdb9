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
#include "shell/help/HelpPlacement.h"

namespace zm {

namespace {

constexpr const char *Scheme = "chm";
constexpr const char *UntitledCaption = "Help";

QUrl TopicUrl(const std::string &normalName) {
  QUrl Url;
  Url.setScheme(Scheme);
  Url.setPath(QString::fromLatin1(normalName));
  return Url;
}

// The part of the window that holds no control, on the screen; empty when
// the window names none.
QRect OpenPartOf(const QWidget *window) {
  for (const QWidget *Part : window->findChildren<QWidget *>())
    if (Part->isVisible() && Part->property(HelpMayCoverProperty).toBool())
      return {Part->mapToGlobal(QPoint(0, 0)), Part->size()};
  return {};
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
    return QString::fromLatin1(Data);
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
  resize(760, 560);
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
  if (!File->IsOpen()) return "The help file \"" + helpFile + "\" cannot be read.";
  FBrowser->SetFile(nullptr);
  if (!keepHistory) {
    FBrowser->clearHistory();
    FBrowser->clear();
  }
  FFile = std::move(File);
  FBrowser->SetFile(FFile.get());
  const std::string Title = FFile->Title();
  setWindowTitle(QString::fromLatin1(Title.empty() ? UntitledCaption : Title));
  return {};
}

std::string THelpViewer::ShowAddress(const std::string &address) {
  std::string HelpFile, Topic;
  SplitTopicAddress(address, HelpFile, Topic);
  if (std::string Error = OpenFile(HelpFile); !Error.empty()) return Error;
  if (Topic.empty()) Topic = FFile->DefaultTopic();
  const std::string Name = TChmFile::NormalName(Topic);
  if (Name.empty() || !FFile->Read(Name))
    return "The help topic \"" + address + "\" is not in the help file or cannot be read.";
  FBrowser->setSource(TopicUrl(Name), QTextDocument::HtmlResource);
  FollowModalWindow();
  show();
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
  return {};
}

void THelpViewer::FollowModalWindow() {
  QWidget *Modal = QApplication::activeModalWidget();
  SetHost(Modal != this ? Modal : nullptr, true);
}

void THelpViewer::SetHost(QWidget *host, bool placeBeside) {
  if (host == FHost) return;
  if (FHost) FHost->removeEventFilter(this);
  else FOwnGeometry = geometry();
  const bool Visible = isVisible();
  // A window whose parent is the modal window is not blocked by it.
  setParent(host, Qt::Window);
  FHost = host;
  if (host) {
    host->installEventFilter(this);
    if (placeBeside) {
      const QScreen *Screen = host->screen() ? host->screen() : QApplication::primaryScreen();
      const QRect Area = Screen ? Screen->availableGeometry() : QRect(host->frameGeometry());
      const QRect Place = HelpPlaceBeside(host->frameGeometry(), Area, size(), OpenPartOf(host));
      // The position is the frame's, so that a window manager's title bar
      // stays inside the place too.
      resize(Place.size());
      move(Place.topLeft());
    }
  } else {
    setGeometry(FOwnGeometry);
  }
  if (Visible) show();
}

bool THelpViewer::eventFilter(QObject *watched, QEvent *event) {
  // The modal window closes: the help window leaves it before it can be
  // taken along, for the next modal window or to stand alone.
  if (watched == FHost && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
    QWidget *Next = QApplication::activeModalWidget();
    SetHost(Next != FHost && Next != this ? Next : nullptr, false);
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

bool THelpViewer::TopicReadable(const std::string &name) {
  if (!name.empty() && FFile->Read(name)) return true;
  ShowHelpError("The help topic \"" + FFile->Path() + "::" + name + "\" is not in the help file or cannot be read.");
  return false;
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
