/*
 * Shows a screen with one finishing action, the box that says whether the user has signed, and
 * ties that box to a yes/no field of the return. Two field numbers steer it: SummaryFieldNo picks
 * the text at the top, SignedFieldNo the field behind the box, and a negative number or no
 * FormFile leaves the part concerned out of use. Showing the screen reads both fields; a change of
 * the box writes the field and calls DoChange. ClientSummary, which shortens the text at the top,
 * also serves the Client Details screen.
 */
#include "shell/screens/Finalisation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/Text.h"
#include "shell/style/ColourScheme.h"
#include "shell/screens/ScreenControls.h"

namespace zm {

namespace {

constexpr int32_t DesignedHelpContext = 12003;
constexpr size_t SummaryLength = 50;

// The label has no parent yet; it gets one when the layout holding it is set on a widget.
QLabel *MakeLabel(const char *name, const QString &text = {}) {
  auto *label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

// The group's layout must stay a QVBoxLayout, since CreateControls casts it back to that type to
// add content below the header.
QGroupBox *MakeGroup(const char *name, QLabel *header) {
  auto *group = new QGroupBox;
  group->setObjectName(name);
  auto *column = new QVBoxLayout(group);
  column->setContentsMargins(1, 1, 1, 1);
  column->setSpacing(0);
  column->addWidget(header);
  return group;
}

}  // namespace

// A text of 50 characters comes back whole. One of 51 is cut to its first 50 and gets three dots,
// so the result can be up to 53 long.
std::string ClientSummary(const std::string &text) {
  if (text.size() <= SummaryLength) return text;
  std::string Summary = text.substr(0, SummaryLength);
  Summary.append(3, '.');
  return Summary;
}

TfmFinalisation::TfmFinalisation(QWidget *owner) : TChildForm(owner) {
  setObjectName("fmFinalisation");
  HelpContext = DesignedHelpContext;
  CreateControls();
  ChildFormCreate();
}

// Controls are made in tab order: the group of finishing actions comes first.
void TfmFinalisation::CreateControls() {
  lblTitle = MakeScreenTitle("Finalise Form");

  lblTaxZemra = MakeFormTitle(QString::fromLatin1("Tax Zemra " + IntToStr(DIFormYear) + " DI"));
  lblClientDetailSummary = MakeLabel("lblClientDetailSummary");
  lblClientDetailSummary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The summary comes from the return, so it is shown literally and never read as markup.
  lblClientDetailSummary->setTextFormat(Qt::PlainText);
  btnHelp = MakeCornerButton("btnHelp", "?");
  btnHelp->setToolTip("Help");
  btnAbout = MakeCornerButton("btnAbout", "i");

  lblFinishingActions = MakeScreenHeader("lblFinishingActions", "Finishing Actions");
  grpbxFinishingActions = MakeGroup("grpbxFinishingActions", lblFinishingActions);
  chkbxSigned = new QCheckBox("User Has Signed The Form");
  chkbxSigned->setObjectName("chkbxSigned");
  chkbxSigned->setLayoutDirection(Qt::RightToLeft);  // the caption left of the box
  auto *actions = new QHBoxLayout;
  actions->setContentsMargins(16, 14, 16, 14);
  actions->addWidget(chkbxSigned);
  actions->addStretch();
  static_cast<QVBoxLayout *>(grpbxFinishingActions->layout())->addLayout(actions);

  lblBlankHeader = MakeScreenHeader("lblBlankHeader", "");
  grpbxBlank = MakeGroup("grpbxBlank", lblBlankHeader);
  static_cast<QVBoxLayout *>(grpbxBlank->layout())->addStretch();

  // Prev can be clicked but is no tab stop, unlike Next and Close.
  btnPrev = MakeScreenButton("btnPrev", "&Prev", Qt::NoFocus);
  btnPrev->setToolTip("Go to the previous screen in the series");
  btnNext = MakeScreenButton("btnNext", "&Next", Qt::StrongFocus);
  btnNext->setToolTip("Go to the next screen in the series");
  btnClose = MakeScreenButton("btnClose", "&Close", Qt::StrongFocus);

  QHBoxLayout *top = MakeScreenTop(lblTitle, lblTaxZemra, lblClientDetailSummary, btnHelp, btnAbout);

  auto *bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(btnPrev);
  bottom->addWidget(btnNext);
  bottom->addWidget(btnClose);

  auto *page = new QVBoxLayout(this);
  page->setContentsMargins(10, 10, 10, 10);
  page->setSpacing(10);
  page->addLayout(top);
  page->addWidget(grpbxFinishingActions);
  // The empty group takes all spare height, which keeps the actions at the top and the buttons at
  // the bottom.
  page->addWidget(grpbxBlank, 1);
  page->addLayout(bottom);

  // Connected after the box is built, so setting it up cannot run the handler. The toggled signal
  // reports changes made by the program as well as by the user.
  connect(chkbxSigned, &QCheckBox::toggled, this, [this] { chkbxSignedClick(); });
}

void TfmFinalisation::ChildFormCreate() {
  // With -1 the summary stays empty until a field number is set.
  SummaryFieldNo = -1;
  ApplyColours();
}

void TfmFinalisation::ApplyColours() {
  ApplyTitleColours(lblTitle);
  ApplyHeaderColours(lblFinishingActions);
  ApplyHeaderColours(lblBlankHeader);
  ApplyPanelColour(grpbxFinishingActions);
  ApplyPanelColour(grpbxBlank);
}

void TfmFinalisation::SetFormTitle(const std::string &title) { lblTaxZemra->setText(QString::fromLatin1(title)); }

void TfmFinalisation::ChildFormShow() {
  const std::string summary =
      SummaryFieldNo == -1 || !FormFile ? std::string() : ClientSummary(FormFile->GetFieldValue(SummaryFieldNo));
  lblClientDetailSummary->setText(QString::fromLatin1(summary));
  LoadSigned();
}

// Setting the box's state runs its click handler when the state changes,
// as a user's click would.
void TfmFinalisation::LoadSigned() {
  // Without a field to read, the box keeps its present state.
  if (!FormFile || SignedFieldNo < 0) return;
  // When the value differs from the box, chkbxSignedClick runs, writes back the value just read
  // and calls DoChange. When it is the same, nothing more happens.
  chkbxSigned->setChecked(FormFile->GetFieldBool(SignedFieldNo));
}

void TfmFinalisation::chkbxSignedClick() {
  // The box can be clicked even when no return or field is set; the click then changes only the
  // box.
  if (!FormFile || SignedFieldNo < 0) return;
  // The value is stored before DoChange, so whoever reacts to the change finds the new state in
  // the return.
  FormFile->SetFieldBool(SignedFieldNo, chkbxSigned->isChecked());
  DoChange();
}

}  // namespace zm
