// The Client Details screen: the claimant's EIN, ABN and ABN division, the
// claim lines (activity, fuel type, quantity) in a grid, the earliest and
// latest fuel purchase dates, the date the declaration was signed and the
// minutes taken. It shows the return's values when it is shown and, as the
// user leaves a field or the grid, checks the value, stores its group of
// fields by number and reports the change (the main window revalidates).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/frame/ChildForm.h"
#include "shell/screens/ClaimLines.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zm {

class TClaimGrid;
class TCustomNumEdit;
class TEsDateEdit;
class TGLUItemList;
class TGLVItemList;
class TTaxEdit;
class TTextLbl;

class TfmClientDetails : public TChildForm {
  Q_OBJECT

 public:
  explicit TfmClientDetails(QWidget *owner = nullptr);
  ~TfmClientDetails() override;

  void SetFormTitle(const std::string &title) override;
  void ChildFormShow() override;

  // Sets the controls from the return: values only (the ABN shown grouped);
  // nothing is checked, stored or revalidated.
  void LoadFromFormFile();
  // The three groups of fields, each stored by field number.
  void StoreIdentifiers();
  void StoreClaimLines();
  void StoreDatesAndTime();
  void RecalcQuantityTotal();

  // The prefix typed so far in the grid's drop-down editor.
  std::string TypeAheadText;
  std::unique_ptr<TGLUItemList> ActivityList;
  std::unique_ptr<TGLVItemList> FuelTypeList;

  QLabel *lblTitle = nullptr;
  QLabel *lblTaxZemra = nullptr;
  QLabel *lblClientDetailSummary = nullptr;
  QToolButton *btnHelp = nullptr;
  QToolButton *btnAbout = nullptr;
  QGroupBox *CoolGroupBox2 = nullptr;
  QLabel *lblClientTypeHeader = nullptr;
  QLabel *lblEIN = nullptr;
  QLabel *lblEINNote = nullptr;
  TTaxEdit *ebEIN = nullptr;
  TTextLbl *TextLbl1 = nullptr;
  TTaxEdit *ebABN = nullptr;
  QLabel *lblDivisionSlash = nullptr;
  TTaxEdit *ebABNDivision = nullptr;
  TClaimGrid *sgData = nullptr;
  QLabel *lblQuantityTotalTitle = nullptr;
  QLabel *lblQuantityTotal = nullptr;
  QGroupBox *CoolGroupBox1 = nullptr;
  QLabel *lblDatesHeader = nullptr;
  QLabel *lblEarliestPurchaseDate = nullptr;
  TEsDateEdit *ebEarliestPurchaseDate = nullptr;
  QLabel *lblLatestPurchaseDate = nullptr;
  TEsDateEdit *ebLatestPurchaseDate = nullptr;
  QLabel *lblDeclarationDate = nullptr;
  TEsDateEdit *ebDeclarationDate = nullptr;
  QLabel *lblTimeTakenToComplete = nullptr;
  TTaxEdit *ebTimeTakenToComplete = nullptr;
  QPushButton *btnNext = nullptr;
  QPushButton *btnClose = nullptr;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void CreateControls();
  void ChildFormCreate();
  void ApplyColours();
  void ebEINExit();
  void ebABNExit();
  void ebABNDivisionExit();
  void ebEarliestPurchaseDateExit(TCustomNumEdit *sender);
  void sgDataExit();
  void sgDataSetEditText(int row, int column, const std::string &text);
  void LoadClaimLines();
  // The error box, then the focus back on the field with its text selected.
  void Refuse(TCustomNumEdit *field, const std::string &message);
  void PostRepaintGrid();

  // The claim lines as loaded, one per grid row from the first.
  std::vector<TLoadedLine> Loaded;
};

}  // namespace zm
