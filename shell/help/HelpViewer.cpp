#include "shell/help/HelpViewer.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ShellExecute.h"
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

}  // namespace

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
  if (!FFile || Url.scheme() != QLatin1String(Scheme)) return {};
  const std::optional<std::string> Bytes = FFile->Read(Url.path().toLatin1().toStdString());
  if (!Bytes) return {};
  const QByteArray Data(Bytes->data(), static_cast<qsizetype>(Bytes->size()));
  if (type == QTextDocument::ImageResource) return QImage::fromData(Data);
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
    return QString::fromLatin1(Data);
  return Data;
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

  connect(FBack, &QToolButton::clicked, FBrowser, &QTextBrowser::backward);
  connect(FForward, &QToolButton::clicked, FBrowser, &QTextBrowser::forward);
  connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QToolButton::setEnabled);
  connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QToolButton::setEnabled);
  connect(FBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl &Url) { LinkClicked(Url); });
}

THelpViewer::~THelpViewer() = default;

std::string THelpViewer::OpenFile(const std::string &helpFile) {
  const THelpFileStamp Stamp = HelpFileStampOf(helpFile);
  if (FFile && FFile->Path() == helpFile && Stamp == FStamp) return {};
  auto File = std::make_unique<TChmFile>(helpFile);
  if (!File->IsOpen()) return "The help file \"" + helpFile + "\" cannot be read.";
  FBrowser->SetFile(nullptr);
  FBrowser->clearHistory();
  FBrowser->clear();
  FFile = std::move(File);
  FStamp = Stamp;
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
      setGeometry(HelpPlaceBeside(host->frameGeometry(), Area, size()));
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

void THelpViewer::LinkClicked(const QUrl &link) {
  const QUrl url = link.isRelative() ? FBrowser->source().resolved(link) : link;
  const QString LinkScheme = url.scheme().toLower();
  if (LinkScheme == QLatin1String("http") || LinkScheme == QLatin1String("https")) {
    ShellExecuteFile(TShellOperation::Open, url.toString(QUrl::FullyEncoded).toStdString(), "");
    return;
  }
  if (LinkScheme != QLatin1String(Scheme)) return;  // mail, files, scripts: nothing
  const std::string Name = TChmFile::NormalName(url.path().toLatin1().toStdString());
  if (Name.empty() || !FFile || !FFile->Read(Name)) return;
  QUrl Target = TopicUrl(Name);
  Target.setFragment(url.fragment());
  FBrowser->setSource(Target, QTextDocument::HtmlResource);
}

}  // namespace zm
