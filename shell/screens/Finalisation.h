// The Finalisation screen ("Finalise Form"): records whether the user has
// signed the form. Ticking or clearing the box stores the return's Boolean
// field at once and lets the main window revalidate.
#pragma once

#include <cstdint>
#include <string>

#include "returndata/DIFormFileObject.h"
#include "shell/frame/ChildForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zm {

// The client summary: the text, or its first 50 characters followed by
// "..." when it is longer.
std::string ClientSummary(const std::string &text);

class TfmFinalisation : public TChildForm {
  Q_OBJECT

 public:
  explicit TfmFinalisation(QWidget *owner = nullptr);

  void SetFormTitle(const std::string &title) override;
  void ChildFormShow() override;

  // Set by the main window: the Boolean field behind the box, and the field
  // shown as the client summary (-1: none).
  int32_t SignedFieldNo = -1;
  int32_t SummaryFieldNo = -1;

  QLabel *lblTitle = nullptr;
  QLabel *lblTaxZemra = nullptr;
  QLabel *lblClientDetailSummary = nullptr;
  QGroupBox *grpbxFinishingActions = nullptr;
  QLabel *lblFinishingActions = nullptr;
  QCheckBox *chkbxSigned = nullptr;
  QGroupBox *grpbxBlank = nullptr;
  QLabel *lblBlankHeader = nullptr;
  QPushButton *btnPrev = nullptr;
  QPushButton *btnNext = nullptr;
  QPushButton *btnClose = nullptr;
  QToolButton *btnAbout = nullptr;
  QToolButton *btnHelp = nullptr;

 private:
  void CreateControls();
  void ChildFormCreate();
  void ApplyColours();
  void LoadSigned();
  void chkbxSignedClick();
};

}  // namespace zm
