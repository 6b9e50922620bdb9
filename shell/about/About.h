// The About box: over the product's splash picture, the product name, the
// program's version and file date, the copyright, the operating system, a
// link that opens the licence agreement and a link to the maker's web site.
#pragma once

#include <QDialog>
#include <QLabel>

#include <functional>
#include <string>

class QProgressBar;
class QPushButton;

namespace zm {

inline constexpr const char *MakerWebSite = "https://www.pellamzemra.example/";
inline constexpr int AboutView = 2;

// A label that acts on a click (or Enter or Space when it has the focus).
class TClickLabel : public QLabel {
 public:
  explicit TClickLabel(QWidget *parent = nullptr);
  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};

class TfmAbout : public QDialog {
 public:
  explicit TfmAbout(QWidget *parent = nullptr);

  // Set by the caller before the box is shown (texts are single-byte).
  std::string ProductName;
  std::string ProgramFileName;
  std::string LicenceFileName;

  int ActiveView() const { return ActiveView_; }
  // A new view number is stored and leaves the box a close box alone.
  void SetActiveView(int view);

  // FormShow, then the box modally; raises what FormShow raises.
  int ShowModal();
  // Fills the box; raises "ProductName property has not been set" or
  // "ActiveView property has not been set".
  void FormShow();
  void ApplyActiveView();

  // "Copyright © 2000 - <year> Pellam Zemra", a line break, "All rights
  // reserved." (Latin-1), for the given year and for this year.
  static std::string GetCopyrightDetails(int year);
  static std::string GetCopyrightDetails();
  // "Version: ", the file's version, two blanks, its last-write date as
  // dd/mm/yyyy.
  static std::string VersionLine(const std::string &programFileName);

  void lblLicenceAgreementClick();
  void lblWebsiteClick();
  void btnCloseClick();

  QLabel *imgSplash = nullptr;
  QLabel *lblProductName = nullptr;
  QLabel *lblVersion = nullptr;
  QLabel *lblCopyright = nullptr;
  QLabel *lblWinVersion = nullptr;
  TClickLabel *lblLicenceAgreement = nullptr;
  QPushButton *btnClose = nullptr;
  TClickLabel *lblWebsite = nullptr;
  QLabel *lblStatusText = nullptr;
  QProgressBar *pbStatus = nullptr;

 private:
  int ActiveView_ = 0;
};

}  // namespace zm
