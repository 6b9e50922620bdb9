#include "shell/about/About.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "platform/Dialogs.h"
#include "base/Errors.h"
#include "platform/system/FileVersionInfo.h"
#include "platform/system/ShellOperations.h"
#include "platform/system/WindowsVersion.h"
#include "shell/about/AdvancedHelpCentre.h"

// The splash picture lives in this static library's resources, which the
// linker keeps only when they are named.
static void InitAboutResources() { Q_INIT_RESOURCE(about); }

namespace zm {

namespace {

constexpr int ClientWidth = 450;
constexpr int ClientHeight = 320;
constexpr const char *LabelFont = "Arial";
constexpr const char *LinkColour = "#FF0000";

QFont PixelFont(int pixels, bool bold = false) {
  QFont font(LabelFont);
  // A size in pixels keeps the text in step with the fixed pixel positions of the labels, whatever
  // the screen's resolution.
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel *PlaceLabel(QLabel *label, QWidget *parent, int left, int top, int pixels = 12, bool bold = false) {
  label->setParent(parent);
  label->setFont(PixelFont(pixels, bold));
  label->move(left, top);
  return label;
}

void SetText(QLabel *label, const QString &text) {
  label->setText(text);
  // The labels aren't in a layout, so nothing else resizes them; without this a longer text would
  // be cut off.
  label->adjustSize();
}

int CurrentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

}  // namespace

TClickLabel::TClickLabel(QWidget *parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  // Strong focus lets the Tab key reach the label, which the key handler and the underline both
  // depend on.
  setFocusPolicy(Qt::StrongFocus);
  setTextFormat(Qt::PlainText);
  setStyleSheet(QStringLiteral("QLabel { color: %1; } QLabel:focus { text-decoration: underline; }").arg(LinkColour));
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event) {
  QLabel::mouseReleaseEvent(event);
  // Letting go outside the label cancels the click, as with a button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick();
}

void TClickLabel::keyPressEvent(QKeyEvent *event) {
  // A handled key must not reach the base class, which would pass it on to the dialog, where Enter
  // presses the default Close button.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && OnClick) {
    OnClick();
    return;
  }
  QLabel::keyPressEvent(event);
}

TfmAbout::TfmAbout(QWidget *parent) : QDialog(parent) {
  // This must come before the splash picture is loaded, or its resource path would not be found.
  InitAboutResources();
  setFixedSize(ClientWidth, ClientHeight);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);

  imgSplash = new QLabel(this);
  imgSplash->setPixmap(QPixmap(QStringLiteral(":/about/splash.png")));
  imgSplash->adjustSize();
  imgSplash->move(0, 0);

  for (QLabel **label : {&lblProductName, &lblVersion, &lblCopyright, &lblWinVersion}) {
    *label = new QLabel;
    (*label)->setTextFormat(Qt::PlainText);
  }
  PlaceLabel(lblProductName, this, 62, 107, 25, true);
  PlaceLabel(lblVersion, this, 63, 136);
  PlaceLabel(lblCopyright, this, 63, 157);
  PlaceLabel(lblWinVersion, this, 63, 191);
  lblLicenceAgreement = new TClickLabel;
  PlaceLabel(lblLicenceAgreement, this, 63, 238);
  lblLicenceAgreement->OnClick = [this] { lblLicenceAgreementClick(); };
  lblWebsite = new TClickLabel;
  PlaceLabel(lblWebsite, this, 63, 278);
  lblWebsite->OnClick = [this] { lblWebsiteClick(); };

  btnClose = new QPushButton(QStringLiteral("Close"), this);
  btnClose->move(314, 233);
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });

  lblStatusText = new QLabel(this);
  pbStatus = new QProgressBar(this);
  lblStatusText->hide();
  pbStatus->hide();
}

void TfmAbout::SetActiveView(int view) {
  // Setting window flags hides a window that is already showing, so an unchanged view returns
  // early.
  if (view == ActiveView_) return;
  ActiveView_ = view;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
}

std::string TfmAbout::GetCopyrightDetails(int year) {
  return "Copyright \xA9 2000 - " + std::to_string(year) + " Pellam Zemra\rAll rights reserved.";
}

std::string TfmAbout::GetCopyrightDetails() { return GetCopyrightDetails(CurrentYear()); }

std::string TfmAbout::VersionLine(const std::string &programFileName) {
  std::string date;
  struct stat st {};
  // If the file can't be read, the date stays empty and the line ends after the version and two
  // blanks.
  if (::stat(programFileName.c_str(), &st) == 0) {
    std::tm local{};
    localtime_r(&st.st_mtime, &local);
    char text[40];
    // Months count from 0 and years from 1900, so tm_mon 2 and tm_year 124 on the 5th give
    // 05/03/2024.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    date = text;
  }
  return "Version: " + GetFileVersionString(programFileName) + "  " + date;
}

void TfmAbout::FormShow() {
  if (ProductName.empty()) throw Exception("ProductName property has not been set");
  // Texts are single-byte; a carriage return starts a new line.
  auto qtext = [](const std::string &s) { return QString::fromLatin1(s).replace(QChar('\r'), QChar('\n')); };
  SetText(lblProductName, qtext(ProductName));
  SetText(lblVersion, qtext(VersionLine(ProgramFileName)));
  SetText(lblCopyright, qtext(GetCopyrightDetails()));
  // The system's own name is UTF-8 (os-release).
  SetText(lblWinVersion, QStringLiteral("Operating System: \n") + QString::fromUtf8(GetWindowsVersionName()));
  SetText(lblLicenceAgreement, QStringLiteral("View Licence Agreement"));
  SetText(lblWebsite, QString::fromLatin1(MakerWebSite));
  // Zero means that no view was chosen. The check comes after the labels are filled, so their
  // texts have already changed when it raises.
  if (ActiveView_ == 0) throw Exception("ActiveView property has not been set");
  ApplyActiveView();
  // The splash picture's width replaces the width set in the constructor.
  setFixedWidth(imgSplash->width());
}

void TfmAbout::ApplyActiveView() {
  if (ActiveView_ != AboutView) return;
  setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(ProductName));
  btnClose->show();
  btnClose->setFocus();
  lblStatusText->hide();
  pbStatus->hide();
}

int TfmAbout::ShowModal() {
  FormShow();
  // Half the dialog's size is subtracted because move sets the top left corner: 320 high in an
  // area of 1080 from 0 gives 539 - 159 = 380.
  if (QScreen *screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  return exec();
}

void TfmAbout::lblLicenceAgreementClick() {
  // Exceptions are caught here because they must not pass through Qt's event handling.
  try {
    TAdvancedHelpCentre viewer;
    viewer.DocumentFileName = LicenceFileName;
    viewer.ShowDocument();
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
  }
}

void TfmAbout::lblWebsiteClick() {
  try {
    ShellOpenFile(MakerWebSite, "", ShellOperationOpen, true);
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
  }
}

void TfmAbout::btnCloseClick() { done(QDialog::Accepted); }

}  // namespace zm
