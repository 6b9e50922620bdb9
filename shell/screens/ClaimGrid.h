// The claim-line grid of the Client Details screen: three columns
// (activity, fuel type, quantity) under one heading row. The current cell
// keeps an editor open while the grid has the focus: a drop-down list with
// type-ahead in the two choice columns, a numeric edit in the quantity
// column. Enter moves on to the next cell (the next line at a line's end)
// and adds a row when it moves past the last cell; Tab and Shift+Tab leave
// the grid.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace zm {

class TClaimGrid;

// The editors of the grid's cells and their keys.
class TClaimLineDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TClaimLineDelegate(TClaimGrid *grid);

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  void setEditorData(QWidget *editor, const QModelIndex &index) const override;
  void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // A key typed into a choice editor; true when it was swallowed.
  bool ComboKeyPress(QComboBox *combo, QChar key);
  // False (after the error box) when the editor's changed text may not go to its cell.
  bool Acceptable(QWidget *editor, const QModelIndex &index) const;
  // False (after a beep) when the quantity editor cannot take the typed text.
  static bool Typable(QLineEdit *edit, const QString &typed);
  void Commit(QWidget *editor);

  TClaimGrid *Grid;
};

class TClaimGrid : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kColumns = 3;
  static constexpr int kStartRows = 19;
  static constexpr int kMaxQuantityLength = 11;

  explicit TClaimGrid(QWidget *parent = nullptr);
  // Stops watching the focus before the grid's parts go.
  ~TClaimGrid() override;

  // The choices of columns 0 and 1, in list order.
  std::vector<std::string> ActivityChoices;
  std::vector<std::string> FuelTypeChoices;
  const std::vector<std::string> &Choices(int column) const;

  // The text of a cell (empty when it has no item).
  std::string CellText(int row, int column) const;
  void SetCellText(int row, int column, const std::string &text);

  // Enter: the next cell, the next line at a line's end, a new row past the last cell.
  void MoveNext();
  // Tab or Shift+Tab: the focus goes to the control after (before) the grid.
  void LeaveGrid(bool forward);
  // True when the widget is the grid or lies inside it.
  bool Holds(const QWidget *widget) const;

  // A cell was entered (the typed prefix starts afresh).
  std::function<void(int row, int column)> OnSelectCell;
  // An editor handed its text to a cell of a data row.
  std::function<void(int row, int column, const std::string &text)> OnSetEditText;
  // The focus left the grid for another control of its window.
  std::function<void()> OnExit;
  // The prefix typed so far in the open choice editor.
  std::string *TypeAheadText = nullptr;

 protected:
  void focusInEvent(QFocusEvent *event) override;
  void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
  // An editor whose text was refused stays open.
  void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  // Takes TFieldLeftEvent: the grid is left while its window is not active.
  bool event(QEvent *event) override;

 private:
  // Opens the current cell's editor, unless an editor is open (one whose
  // text was refused stays).
  void OpenEditor();
  void FocusChanged(QWidget *old, QWidget *now);
  // The grid was left for another control of its window: an editor still
  // open hands over its text (a refused one takes the focus back and the
  // grid is not left), then OnExit.
  void Left();
  // While a refused text waits in its editor, its cell stays in view.
  void KeepRefusedInView();
  // The error box, once, then the editor's cell current again and its text
  // selected, with the focus.
  void Refuse(QWidget *editor, const QModelIndex &index, const std::string &message);

  QMetaObject::Connection FFocusWatch;
  bool FQuiet = false;  // no editor opens while the grid itself moves the focus
  bool FRefusing = false;  // the refusal's box is up
  bool FRefused = false;   // a box refused a text in this turn of the event loop
  bool FHeld = false;      // the focus of the grid's window is in the grid
  QPointer<QWidget> FKeptEditor;  // refused by the commit under way: not closed
  QPointer<QWidget> FRefusedEditor;  // the editor of the last refused text, the text and its cell
  QString FRefusedText;
  QPersistentModelIndex FRefusedIndex;
  friend class TClaimLineDelegate;
};

// The column's editor kind; raises "Unknown column in sgDataGetEditorType"
// for a column the grid does not have.
enum class TClaimEditor { ComboEdit, Numeric };
TClaimEditor ClaimEditorType(int column);
// The column's alignment; raises "Unknown column in sgDataGetAlignment".
Qt::Alignment ClaimAlignment(int column);

}  // namespace zm
