#include "shell/screens/ClaimGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "platform/Dialogs.h"
#include "base/Errors.h"
#include "shell/controls/PendingEdit.h"
#include "shell/controls/TypedKey.h"
#include "shell/screens/ClaimLines.h"

namespace zm {

namespace {

QString Q(const std::string &text) { return QString::fromLatin1(text); }
std::string S(const QString &text) { return text.toLatin1().toStdString(); }

// What an editor holds at least (the platform's default).
constexpr int kEditorMaxLength = 32767;

// Whether the user has typed into a choice editor since it was filled.
constexpr const char *kTypedProperty = "zmTyped";

std::string EditorText(QWidget *editor) {
  if (auto *combo = qobject_cast<QComboBox *>(editor)) return S(combo->currentText());
  if (auto *edit = qobject_cast<QLineEdit *>(editor)) return S(edit->text());
  return {};
}

// The control-key end of a choice editor's type-ahead: the list closes and,
// once the user has typed, the editor shows the chosen item or nothing.
void SettleCombo(QComboBox *combo) {
  combo->hidePopup();
  if (!combo->property(kTypedProperty).toBool()) return;
  combo->setEditText(combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString());
}

}  // namespace

TClaimEditor ClaimEditorType(int column) {
  if (column == 0 || column == 1) return TClaimEditor::ComboEdit;
  if (column == 2) return TClaimEditor::Numeric;
  throw Exception("Unknown column in sgDataGetEditorType");
}

Qt::Alignment ClaimAlignment(int column) {
  if (column == 0 || column == 1) return Qt::AlignLeft | Qt::AlignVCenter;
  if (column == 2) return Qt::AlignRight | Qt::AlignVCenter;
  throw Exception("Unknown column in sgDataGetAlignment");
}

// ---- the editors ----

TClaimLineDelegate::TClaimLineDelegate(TClaimGrid *grid) : QStyledItemDelegate(grid), Grid(grid) {}

QWidget *TClaimLineDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const {
  if (ClaimEditorType(index.column()) == TClaimEditor::ComboEdit) {
    auto *combo = new QComboBox(parent);
    combo->setObjectName("sgDataCombo");
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setFrame(false);
    combo->setMaxVisibleItems(12);
    for (const std::string &choice : Grid->Choices(index.column())) combo->addItem(Q(choice));
    return combo;
  }
  auto *edit = new QLineEdit(parent);
  edit->setObjectName("sgDataNumeric");
  edit->setFrame(false);
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), edit));
  return edit;
}

void TClaimLineDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
  const QString text = index.data(Qt::EditRole).toString();
  // The editor holds the whole stored text, however long.
  const int room = std::max<int>(kEditorMaxLength, int(text.size()));
  if (auto *combo = qobject_cast<QComboBox *>(editor)) {
    combo->lineEdit()->setMaxLength(room);
    const int at = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(at);
    if (at < 0) combo->setEditText(text);  // a code the list does not hold, shown bare
    combo->setProperty(kTypedProperty, false);
    if (Grid->TypeAheadText) Grid->TypeAheadText->clear();
  } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
    edit->setMaxLength(room);
    edit->setText(text);
  }
}

// A cell whose text the editor did not change is left as it is. A refused
// text stays in its editor, which the grid keeps open whatever way of
// leaving the cell asked for the commit.
void TClaimLineDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const {
  Grid->FKeptEditor = nullptr;
  const std::string text = EditorText(editor);
  if (Q(text) == index.data(Qt::EditRole).toString()) return;
  if (!Acceptable(editor, index)) {
    Grid->FKeptEditor = editor;
    return;
  }
  model->setData(index, Q(text), Qt::EditRole);
  if (Grid->OnSetEditText) Grid->OnSetEditText(index.row(), index.column(), text);
}

bool TClaimLineDelegate::Acceptable(QWidget *editor, const QModelIndex &index) const {
  if (!qobject_cast<QLineEdit *>(editor)) return true;
  const std::string text = EditorText(editor);
  if (text.size() <= size_t(TClaimGrid::kMaxQuantityLength) || Q(text) == index.data(Qt::EditRole).toString())
    return true;
  Grid->Refuse(editor, index, "Quantity cannot exceed 11 characters");
  return false;
}

// A typed character is checked against what the quantity cell takes (digits,
// a minus in front) as it would stand in the text.
bool TClaimLineDelegate::Typable(QLineEdit *edit, const QString &typed) {
  const QValidator *validator = edit->validator();
  if (!validator) return true;
  QString text = edit->text();
  int at = edit->cursorPosition();
  if (edit->hasSelectedText()) {
    at = edit->selectionStart();
    text.remove(at, edit->selectedText().size());
  }
  text.insert(at, typed);
  at += int(typed.size());
  return validator->validate(text, at) != QValidator::Invalid;
}

void TClaimLineDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->displayAlignment = ClaimAlignment(index.column());
}

void TClaimLineDelegate::Commit(QWidget *editor) {
  emit commitData(editor);
  Grid->FQuiet = true;
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  Grid->FQuiet = false;
}

bool TClaimLineDelegate::ComboKeyPress(QComboBox *combo, QChar key) {
  std::string local;
  std::string &prefix = Grid->TypeAheadText ? *Grid->TypeAheadText : local;
  const char16_t code = key.unicode();
  if (code >= 32 && code != 127) {
    if (code > 255) return true;  // no choice holds it
    const int index = TypeAheadKey(Grid->Choices(Grid->currentColumn()), prefix, char(code));
    combo->setProperty(kTypedProperty, true);
    combo->setCurrentIndex(index);
    if (index < 0) {
      combo->setEditText(QString());
    } else {
      combo->setEditText(combo->itemText(index));
      combo->lineEdit()->setSelection(0, int(prefix.size()));
    }
    return true;
  }
  if (code == 8) {  // Backspace: start again with nothing chosen
    prefix.clear();
    combo->setProperty(kTypedProperty, true);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
  }
  SettleCombo(combo);
  return true;
}

bool TClaimLineDelegate::eventFilter(QObject *watched, QEvent *event) {
  auto *editor = qobject_cast<QWidget *>(watched);
  // Another window (a box, help), a popup or the menus worked from the
  // keyboard taking the focus do not end the edit: the editor keeps its text
  // and gets the focus back.
  if (editor && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (!LeavesField(reason)) return false;
    // A click on the grid itself (its scroll bar, its headings, a cell) gives
    // the grid the focus first: that does not leave the cell. A click on
    // another cell hands the text over as it makes that cell current; any
    // other click gives the editor the focus back.
    if (reason == Qt::MouseFocusReason && QApplication::focusWidget() == Grid) {
      QMetaObject::invokeMethod(
          Grid,
          [grid = Grid, kept = QPointer<QWidget>(editor)] {
            if (kept && kept->isVisible() && QApplication::focusWidget() == grid) kept->setFocus(Qt::OtherFocusReason);
          },
          Qt::QueuedConnection);
      return false;
    }
    QStyledItemDelegate::eventFilter(watched, event);  // commits, and closes unless refused
    // A refused text took the focus back: the editor keeps its selection.
    return editor->window()->focusWidget() == editor;
  }
  if (editor && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const int k = key->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool tab = k == Qt::Key_Tab || k == Qt::Key_Backtab;
    auto *combo = qobject_cast<QComboBox *>(editor);
    auto *edit = qobject_cast<QLineEdit *>(editor);
    // What the cell takes as typed: in a choice list every key with a text
    // but those that end the edit (Backspace too), in the quantity cell a
    // character.
    const bool typed = combo ? !enter && !tab && k != Qt::Key_Escape && !key->text().isEmpty()
                             : edit && IsTextKey(key->text());
    // As in the screen's numeric fields, a chord types nothing into a cell
    // (it picks no choice and empties none) and goes on to the window.
    if (typed && IsChord(*key)) {
      key->ignore();
      return true;
    }
    // Nor does a chord step through a choice list as an arrow or page key
    // does, nor, passed on, through the grid's cells; Alt+Down opens the list.
    const bool step = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
    if (combo && step && IsChord(*key) && !(k == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)))
      return true;
    if (combo && typed) return ComboKeyPress(combo, key->text().at(0));
    // A character the quantity cell cannot take is refused with a beep.
    if (edit && typed && !Typable(edit, key->text())) {
      Dialogs().Beep();
      return true;
    }
    if (enter || tab) {
      if (combo) SettleCombo(combo);
      if (!Acceptable(editor, Grid->currentIndex())) return true;
      Commit(editor);
      if (enter)
        Grid->MoveNext();
      else
        Grid->LeaveGrid(k == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(watched, event);
}

// ---- the grid ----

TClaimGrid::TClaimGrid(QWidget *parent) : QTableWidget(kStartRows, kColumns, parent) {
  setHorizontalHeaderLabels({"Activity", "Fuel Type", "Quantity"});
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(22);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionsClickable(false);
  setColumnWidth(0, 210);
  setColumnWidth(1, 210);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  setItemDelegate(new TClaimLineDelegate(this));
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { KeepRefusedInView(); });
  FQuiet = true;
  setCurrentCell(0, 0);
  FQuiet = false;
  FFocusWatch = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget *old, QWidget *now) { FocusChanged(old, now); });
}

void TClaimGrid::Refuse(QWidget *editor, const QModelIndex &index, const std::string &message) {
  // One box for one action of the user: the box's own moves of the focus,
  // and the rest of the click or key that left the cell, refuse silently.
  if (FRefusing) return;
  FRefusedEditor = editor;
  FRefusedText = Q(EditorText(editor));
  FRefusedIndex = index;
  if (!FRefused) {
    FRefused = true;
    FRefusing = true;
    Dialogs().ShowError(message);
    FRefusing = false;
    QMetaObject::invokeMethod(this, [this] { FRefused = false; }, Qt::QueuedConnection);
  }
  // Back to the refused text, selected for correction.
  if (currentIndex() != index) {
    FQuiet = true;
    setCurrentIndex(index);
    FQuiet = false;
  }
  // After the box the window may not be active again yet: the editor becomes
  // its focus now and gets the focus with the window.
  if (!editor->isActiveWindow()) editor->activateWindow();
  editor->setFocus(Qt::OtherFocusReason);
  if (auto *edit = qobject_cast<QLineEdit *>(editor)) edit->selectAll();
}

void TClaimGrid::mousePressEvent(QMouseEvent *event) {
  if (FRefused) return;  // the click whose focus change was refused goes no further
  QTableWidget::mousePressEvent(event);
  // A click on another cell whose leaving was refused selects the refused cell again.
  if (FRefused && currentIndex().isValid())
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
}

void TClaimGrid::mouseReleaseEvent(QMouseEvent *event) {
  if (FRefused) return;
  QTableWidget::mouseReleaseEvent(event);
}

void TClaimGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
  if (editor && editor == FKeptEditor) {
    FKeptEditor = nullptr;
    return;
  }
  QTableWidget::closeEditor(editor, hint);
}

TClaimGrid::~TClaimGrid() {
  disconnect(FFocusWatch);
  OnExit = nullptr;
}

const std::vector<std::string> &TClaimGrid::Choices(int column) const {
  return column == 0 ? ActivityChoices : FuelTypeChoices;
}

std::string TClaimGrid::CellText(int row, int column) const {
  const QTableWidgetItem *cell = item(row, column);
  return cell ? S(cell->text()) : std::string();
}

void TClaimGrid::SetCellText(int row, int column, const std::string &text) {
  if (QTableWidgetItem *cell = item(row, column))
    cell->setText(Q(text));
  else
    setItem(row, column, new QTableWidgetItem(Q(text)));
}

bool TClaimGrid::Holds(const QWidget *widget) const { return widget && (widget == this || isAncestorOf(widget)); }

void TClaimGrid::OpenEditor() {
  if (state() == EditingState) return;
  if (!currentIndex().isValid()) {
    FQuiet = true;
    setCurrentCell(0, 0);
    FQuiet = false;
  }
  edit(currentIndex());
}

void TClaimGrid::MoveNext() {
  const QModelIndex at = currentIndex();
  int row = at.isValid() ? at.row() : 0;
  int column = at.isValid() ? at.column() + 1 : 0;
  if (column >= kColumns) {
    column = 0;
    ++row;
  }
  if (row >= rowCount()) insertRow(rowCount());
  FQuiet = true;
  setCurrentCell(row, column);
  FQuiet = false;
  OpenEditor();
}

void TClaimGrid::LeaveGrid(bool forward) {
  FQuiet = true;
  focusNextPrevChild(forward);
  FQuiet = false;
}

void TClaimGrid::focusInEvent(QFocusEvent *event) {
  QTableWidget::focusInEvent(event);
  if (!FQuiet && state() != QAbstractItemView::EditingState) OpenEditor();
}

void TClaimGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
  QTableWidget::currentChanged(current, previous);
  if (!current.isValid()) return;
  if (TypeAheadText) TypeAheadText->clear();
  if (OnSelectCell) OnSelectCell(current.row(), current.column());
  if (!FQuiet && Holds(QApplication::focusWidget())) OpenEditor();
}

void TClaimGrid::FocusChanged(QWidget *, QWidget *now) {
  // Boxes, help and drop-down lists are windows of their own, and the menu
  // bar takes the focus only while the menus are worked from the keyboard:
  // the grid is left only for another control of its window, also when the
  // focus moved there while another window or the menu bar had it. The
  // moves of a refusal's box are not the user's.
  if (!now || FRefusing || IsMenuBar(now)) return;
  if (Holds(now)) {
    FHeld = true;
    return;
  }
  if (!FHeld || now->window() != window()) return;
  Left();
}

void TClaimGrid::Left() {
  FHeld = false;
  // An editor still open (its window lost the focus before the move) hands
  // over its text now.
  if (QWidget *editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    // The window may not be active again after the refusal's box: its own focus tells.
    if (Holds(window()->focusWidget())) {
      FHeld = true;
      return;
    }
  }
  if (OnExit) OnExit();
}

bool TClaimGrid::event(QEvent *event) {
  if (event->type() != TFieldLeftEvent::Type()) return QTableWidget::event(event);
  if (FHeld) Left();
  event->accept();
  return true;
}

void TClaimGrid::KeepRefusedInView() {
  if (!FRefusedEditor || !FRefusedIndex.isValid() || indexWidget(FRefusedIndex) != FRefusedEditor) return;
  if (Q(EditorText(FRefusedEditor)) != FRefusedText) return;  // corrected since
  scrollTo(FRefusedIndex);
}

}  // namespace zm
