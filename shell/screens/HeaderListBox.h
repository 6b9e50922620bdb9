// A list box with a header of sections above its rows, whose rows its owner
// measures and draws: each row has its own height, and the drawing may use
// the sections' widths as columns.
#pragma once

#include <QListWidget>

#include <functional>

class QHeaderView;
class QPainter;
class QStandardItemModel;

namespace zm {

class THeaderListBox : public QListWidget {
  Q_OBJECT

 public:
  // Measures a row: its height in pixels.
  using TMeasureItem = std::function<int(int Index)>;
  // Draws a row into its rectangle; Selected tells whether it is selected.
  using TDrawItem = std::function<void(QPainter &Canvas, int Index, const QRect &Rect, bool Selected)>;

  explicit THeaderListBox(QWidget *parent = nullptr);

  // Appends a header section, neither clickable nor resizable by the user.
  void AddSection(const QString &Caption, int Width, Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter);
  int SectionCount() const;
  int SectionWidth(int Index) const;
  // Lays the rows out anew when the width changes.
  void SetSectionWidth(int Index, int Width);
  // The left edge of a section: the sum of the widths before it.
  int SectionLeft(int Index) const;
  QHeaderView *Header() const { return HeaderView; }

  TMeasureItem OnMeasureItem;
  TDrawItem OnDrawItem;
  // Runs when the list changes its size.
  std::function<void()> OnResize;

 protected:
  void updateGeometries() override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  QStandardItemModel *Sections = nullptr;
  QHeaderView *HeaderView = nullptr;
  bool LayingOut = false;
};

}  // namespace zm
