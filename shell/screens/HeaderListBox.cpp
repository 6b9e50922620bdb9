/*
 * Draws a list whose rows are measured and painted by callbacks, under a column header. The
 * delegate forwards Qt's size and paint requests to the owner's handlers, while a model without
 * rows supplies the header's sections. Changing a section's width lays the rows out again, so
 * their heights are asked for anew.
 */
#include "shell/screens/HeaderListBox.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QStandardItemModel>

namespace zm {

namespace {

// Hands measuring and drawing of every row to the list's owner.
class TOwnerDrawnRows : public QAbstractItemDelegate {
 public:
  explicit TOwnerDrawnRows(THeaderListBox &list) : QAbstractItemDelegate(&list), List(list) {}

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    if (!List.OnDrawItem) return;
    // The saved state keeps a pen, brush or font that the handler sets from leaking into the next
    // row.
    painter->save();
    painter->setFont(option.font);
    List.OnDrawItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override {
    // Without a measuring handler a row is one text line high.
    const int height = List.OnMeasureItem ? List.OnMeasureItem(index.row()) : List.fontMetrics().height();
    return {List.viewport()->width(), height};
  }

 private:
  THeaderListBox &List;
};

}  // namespace

THeaderListBox::THeaderListBox(QWidget *parent) : QListWidget(parent) {
  Sections = new QStandardItemModel(0, 0, this);
  HeaderView = new QHeaderView(Qt::Horizontal, this);
  HeaderView->setModel(Sections);
  HeaderView->setSectionsClickable(false);
  HeaderView->setSectionsMovable(false);
  HeaderView->setHighlightSections(false);
  HeaderView->setStretchLastSection(false);
  HeaderView->setFocusPolicy(Qt::NoFocus);
  // The view does not take ownership of a delegate; this one is freed as a child of the list.
  setItemDelegate(new TOwnerDrawnRows(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Uniform sizes would let Qt measure one row and reuse its height for the others.
  setUniformItemSizes(false);
  setResizeMode(QListView::Adjust);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The rows' width does not change as rows come and go.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  connect(HeaderView, &QHeaderView::sectionResized, this, [this] { doItemsLayout(); });
}

void THeaderListBox::AddSection(const QString &Caption, int Width, Qt::Alignment Alignment) {
  const int column = Sections->columnCount();
  // The column must exist before its caption, alignment and width can be set.
  Sections->insertColumn(column);
  Sections->setHeaderData(column, Qt::Horizontal, Caption);
  Sections->setHeaderData(column, Qt::Horizontal, QVariant::fromValue(Alignment), Qt::TextAlignmentRole);
  HeaderView->setSectionResizeMode(column, QHeaderView::Fixed);
  HeaderView->resizeSection(column, Width);
  updateGeometries();
}

int THeaderListBox::SectionCount() const { return Sections->columnCount(); }

int THeaderListBox::SectionWidth(int Index) const { return HeaderView->sectionSize(Index); }

void THeaderListBox::SetSectionWidth(int Index, int Width) { HeaderView->resizeSection(Index, Width); }

// With widths 100, 60 and 40, index 2 gives 160. An index past the end gives the full 200, and
// zero or less gives 0.
int THeaderListBox::SectionLeft(int Index) const {
  int left = 0;
  for (int i = 0; i < Index && i < SectionCount(); ++i) left += SectionWidth(i);
  return left;
}

// The header takes a band above the rows, inside the frame.
void THeaderListBox::updateGeometries() {
  if (LayingOut) return;  // setting the margins lays the list out again
  LayingOut = true;
  const int height = HeaderView->sizeHint().height();
  setViewportMargins(0, height, 0, 0);
  // Read after the margins are set, so the viewport has already moved down: with a top of 25 and a
  // height of 24, the header starts at 1.
  const QRect rows = viewport()->geometry();
  HeaderView->setGeometry(rows.left(), rows.top() - height, rows.width(), height);
  QListWidget::updateGeometries();
  LayingOut = false;
}

void THeaderListBox::resizeEvent(QResizeEvent *event) {
  // The base class goes first, so the handler runs after Qt's own resize handling.
  QListWidget::resizeEvent(event);
  if (OnResize) OnResize();
}

}  // namespace zm
