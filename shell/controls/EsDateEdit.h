// The date edit of the data-entry screens: a validated edit that holds a
// date, reads it typed as ddmmyy, ddmmyyyy or with separators (parts left
// out where allowed), offers single-key date commands (T today, + and -
// a day, W/K week, M/H month, Y/R year, F/L financial year) and opens a
// month calendar in a popup from the button at its right edge or Alt+Down.
#pragma once

#include "shell/controls/CustomNumEdit.h"

#include <QColor>
#include <QFont>

#include <QLabel>
#include <QPointer>

class QCalendarWidget;

class QToolButton;

namespace zm {

class TEsEdPopup;

// The caption label attached to an edit: made visible, it is created beside
// the edit (on the edit's parent, named after the edit, "<name>Label") above
// it, or below it with LabelBelow, moved by the offsets, and it follows the
// edit when the edit moves. Made invisible, it is freed; a label freed by
// someone else makes it invisible.
class TEsLabelInfo {
 public:
  explicit TEsLabelInfo(TEsEdPopup *Edit) : FEdit(Edit) {}
  ~TEsLabelInfo();
  TEsLabelInfo(const TEsLabelInfo &) = delete;
  TEsLabelInfo &operator=(const TEsLabelInfo &) = delete;

  bool Visible() const { return !FLabel.isNull(); }
  void SetVisible(bool Value);
  int OffsetX() const { return FOffsetX; }
  void SetOffsetX(int Value);
  int OffsetY() const { return FOffsetY; }
  void SetOffsetY(int Value);
  bool LabelBelow() const { return FLabelBelow; }
  void SetLabelBelow(bool Value);
  QLabel *Label() const { return FLabel.data(); }

  // Puts the label back at its offsets from the edit.
  void Place();

 private:
  TEsEdPopup *FEdit;
  QPointer<QLabel> FLabel;
  int FOffsetX = 0;
  int FOffsetY = 0;
  bool FLabelBelow = false;
};

// An edit with a drop-down button and the open/close protocol of a popup.
class TEsEdPopup : public TCustomNumEdit {
  Q_OBJECT

 public:
  explicit TEsEdPopup(QWidget *parent = nullptr);

  bool ShowButton() const { return FShowButton; }
  void SetShowButton(bool Value);
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool Value);
  bool PopupIsOpen() const { return FPopupOpen; }
  QToolButton *Button() const { return FButton; }
  TEsLabelInfo &EsLabelInfo() { return FLabelInfo; }

  virtual bool ButtonEnabled() const { return !isReadOnly(); }
  virtual void PopupOpen() { FPopupOpen = true; }
  virtual void PopupClose() { FPopupOpen = false; }

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void LayoutButton();

 private:
  QToolButton *FButton;
  TEsLabelInfo FLabelInfo{this};
  bool FShowButton = true;
  bool FPopupOpen = false;
};

enum class TEsDayType : uint8_t { dtSunday, dtMonday, dtTuesday, dtWednesday, dtThursday, dtFriday, dtSaturday };
enum class TEsMonthType : uint8_t {
  mtJanuary, mtFebruary, mtMarch, mtApril, mtMay, mtJune, mtJuly, mtAugust, mtSeptember, mtOctober,
  mtNovember, mtDecember
};

// The popup calendar's colours; an invalid colour keeps the calendar's own look.
struct TEsCalColors {
  QColor DayColor;
  QColor WeekendColor;
};

class TEsCustomDateEdit;
// Lets the owner rewrite the text before it is read.
using TEsGetDateEvent = std::function<void(TEsCustomDateEdit *Sender, std::string &Text)>;
using TEsNotifyEvent = std::function<void(TEsCustomDateEdit *Sender)>;

class TEsCustomDateEdit : public TEsEdPopup {
  Q_OBJECT

 public:
  explicit TEsCustomDateEdit(QWidget *parent = nullptr);

  // The date of the text (0 when blank); reading does not rewrite the text
  // and raises EEssentialsError when the text is no date. Writing shows the
  // date (or clears the text for 0), marks the edit modified and fires OnSetDate.
  TDate Date();
  void SetDate(TDate Value);

  bool AllowIncDec() const { return FAllowIncDec; }
  void SetAllowIncDec(bool Value) { FAllowIncDec = Value; }
  bool AdvancedKeys() const { return FAdvancedKeys; }
  void SetAdvancedKeys(bool Value) { FAdvancedKeys = Value; }
  // First year of the 100-year window of two-digit years; 0: the current
  // century; 2000: seventy years before the current year.
  int32_t Epoch() const { return FEpoch; }
  void SetEpoch(int32_t Value) { FEpoch = Value; }
  bool ForceCentury() const { return FForceCentury; }
  void SetForceCentury(bool Value);
  TRequiredFields RequiredFields() const { return FRequiredFields; }
  void SetRequiredFields(TRequiredFields Value) { FRequiredFields = Value; }
  const std::string &TodayString() const { return FTodayString; }
  void SetTodayString(const std::string &Value) { FTodayString = Value; }
  TEsDayType WeekStarts() const { return FWeekStarts; }
  void SetWeekStarts(TEsDayType Value) { FWeekStarts = Value; }
  TEsMonthType FinancialYearStartMonth() const { return FFinancialYearStartMonth; }
  void SetFinancialYearStartMonth(TEsMonthType Value) { FFinancialYearStartMonth = Value; }
  const TEsCalColors &PopupCalColors() const { return FPopupCalColors; }
  void SetPopupCalColors(const TEsCalColors &Value) { FPopupCalColors = Value; }
  const QFont &PopupCalFont() const { return FPopupCalFont; }
  void SetPopupCalFont(const QFont &Value) { FPopupCalFont = Value; }
  int PopupCalHeight() const { return FPopupCalHeight; }
  void SetPopupCalHeight(int Value) { FPopupCalHeight = Value; }
  int PopupCalWidth() const { return FPopupCalWidth; }
  void SetPopupCalWidth(int Value) { FPopupCalWidth = Value; }
  std::string Version() const { return "1.08"; }

  // The popup calendar; nullptr until it was first opened.
  QCalendarWidget *Calendar() const { return FCalendar; }

  void PopupOpen() override;
  void PopupClose() override;

  TEsGetDateEvent OnGetDate;
  TEsNotifyEvent OnSetDate;

 protected:
  // Reads S into the date (rewriting the text unless only the value is asked).
  virtual void ParseText(const std::string &S);
  virtual std::string DateToText(TDate Value) const;

  void KeyPress(char16_t &Key) override;
  void DoExit() override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The exit's reading of the text; false (focus back, error shown) when it fails.
  bool ReadText();
  void CreateCalendar();
  // Closes the popup from the calendar: the caret to the end, or kept.
  void CloseFromCalendar(bool CaretToEnd);

  bool FAllowIncDec = true;
  bool FAdvancedKeys = true;
  TDate FDate = 0;
  int32_t FEpoch;
  bool FForceCentury = false;
  TEsCalColors FPopupCalColors;
  QFont FPopupCalFont;
  int FPopupCalHeight = 140;
  int FPopupCalWidth = 220;
  TRequiredFields FRequiredFields = 0;
  std::string FTodayString;
  TEsDayType FWeekStarts = TEsDayType::dtSunday;
  TEsMonthType FFinancialYearStartMonth = TEsMonthType::mtJuly;
  QCalendarWidget *FCalendar = nullptr;
  bool FValueOnly = false;
  QCursor FSavedCursor;
  bool FClosing = false;
};

// The date edit the screens place.
class TEsDateEdit : public TEsCustomDateEdit {
  Q_OBJECT

 public:
  using TEsCustomDateEdit::TEsCustomDateEdit;
};

}  // namespace zm
