// The Validation screen ("Validation Errors"): runs the return's full
// validation each time it is shown and lists every finding as edit code and
// message, with a red light for the V edits that block lodgement and a
// green light for notes and warnings. From a finding the user opens the
// help topic of its edit code or goes to the screen that holds the field in
// error. A hidden view of the return's ELS tag lines has a text search.
#pragma once

#include <QPixmap>

#include <cstdint>
#include <memory>
#include <string>

#include "shell/frame/ChildForm.h"
#include "shell/screens/ELSFind.h"
#include "validation/ValidationNavigationList.h"
#include "validation/ValidationScreenErrorList.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zm {

class THeaderListBox;

class TfmValidation : public TChildForm {
  Q_OBJECT

 public:
  explicit TfmValidation(QWidget *owner = nullptr);
  // Frees the findings and the navigation table, and takes the screen's
  // handler off the controller when closing has not done so already.
  ~TfmValidation() override;

  void SetFormTitle(const std::string &title) override;
  // Builds the tag lines, runs the validation without stopping at the first
  // error and lists the findings.
  void ChildFormShow() override;

  // The controller's OnError handler while the screen is shown: lists each
  // finding text once, with the tag of its first occurrence.
  void AddScreenError(const std::string &Code, const std::string &Message, const std::string &Tag);

  // Handlers.
  void lstbxErrorsClick();
  void lstbxErrorsDblClick();
  void btnVEditHelpClick();
  void btnGoToErrorClick();
  void btnNextClick();
  void btnViewELSClick();
  // Ctrl+A selects all; every other key goes to the search.
  void memoELSKeyDown(QKeyEvent *event);
  int lstbxErrorsMeasureItem(int Index) const;
  void lstbxErrorsDrawItem(QPainter &Canvas, int Index, const QRect &Rect, bool Selected) const;
  void lstbxErrorsResize();

  // Set by the main window: makes the form's navigation table.
  TValidationNavigationListClass NavigationClass = nullptr;
  // The findings on show, one per row of lstbxErrors, in the same order.
  TValidationScreenErrorList ErrorList;
  // Made at each show.
  std::unique_ptr<TValidationNavigationList> NavigationList;
  TELSFind Finder;

  QLabel *lblTitle = nullptr;
  QLabel *lblTaxZemra = nullptr;
  QLabel *lblClientDetailSummary = nullptr;
  QGroupBox *grpbxValidation = nullptr;
  QLabel *lblValidationHeader = nullptr;
  QLabel *Label1 = nullptr;
  QLabel *imgRedLight = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *imgGreenLight = nullptr;
  QLabel *Label3 = nullptr;
  THeaderListBox *lstbxErrors = nullptr;
  QToolButton *btnVEditHelp = nullptr;
  QLabel *Label4 = nullptr;
  QToolButton *btnGoToError = nullptr;
  QLabel *Label5 = nullptr;
  QPlainTextEdit *memoELS = nullptr;
  QLabel *lblValidateStatus = nullptr;
  QPushButton *btnViewELS = nullptr;
  QPushButton *btnPrev = nullptr;
  QPushButton *btnNext = nullptr;
  QPushButton *btnClose = nullptr;
  QToolButton *btnAbout = nullptr;
  QToolButton *btnHelp = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  // Closing takes the screen's handler off the controller.
  void closeEvent(QCloseEvent *event) override;

 private:
  void CreateControls();
  void ChildFormCreate();
  void ApplyColours();
  // The entry of the selected finding, or none; the navigation entry of it.
  const TValidationScreenErrorDetail *SelectedError() const;
  TValidationNavigationDetail *NavigationEntryOf(const TValidationScreenErrorDetail &error) const;
  void DetachHandler();

  QPixmap RedLight;
  QPixmap GreenLight;
  bool HandlerAttached = false;
};

}  // namespace zm
