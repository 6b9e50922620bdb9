/*
 * Shows a report one page at a time on a grey desk, with toolbar items to turn pages, zoom, search
 * and print. The dialog holds the page index and the zoom; the page view keeps no state and asks
 * the dialog for scale, page and search hit whenever it sizes or paints itself. SetZoom and
 * ShowPage change that state and then call UpdatePage, which brings the toolbar into line and
 * resizes the page view. Printing works from the same document but ignores the zoom.
 */
#include "shell/print/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/Dialogs.h"
#include "report/PainterRenderer.h"
#include "report/TextSearch.h"
#include "shell/common/HelpContext.h"
#include "shell/print/PreviewSearch.h"
#include "shell/print/PrintPages.h"

namespace zm {

namespace {

constexpr int PageGap = 12;  // pixels of desk around the paper
const QColor DeskColour(0x80, 0x80, 0x80);
const QColor ShadowColour(0x40, 0x40, 0x40);
const QColor HitColour(0xFF, 0xE0, 0x00);  // the search hit shown

}  // namespace

// The paper of the shown page on the grey desk.
class TPreviewPage : public QWidget {
 public:
  explicit TPreviewPage(TfmPreview &preview) : QWidget(nullptr), Preview(preview) {
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // widget itself; its first fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // The paper at the preview's scale with the desk around it, filling at
  // least the visible area.
  void Resize(const QSize &visible) {
    const report::TPaper &paper = Preview.Document().Paper;
    const double scale = Preview.Scale();
    // At 4 pixels per millimetre, paper of 210 x 297 mm needs 864 x 1212 pixels with the gaps. In
    // a visible area of 1000 x 700 the view becomes 1000 x 1212 and scrolls only vertically.
    resize(std::max(int(paper.Width * scale) + 2 * PageGap, visible.width()),
           std::max(int(paper.Height * scale) + 2 * PageGap, visible.height()));
    // Turning to another page usually leaves the size as it was, and resize() then repaints
    // nothing, so the repaint is asked for here.
    update();
  }

  // Where the paper lies in the view.
  QRectF Sheet() const {
    const report::TPaper &paper = Preview.Document().Paper;
    const double scale = Preview.Scale();
    // Centred across but fixed to the top: paper 840 pixels wide in a view of 1000 starts at 80.
    return {std::max(double(PageGap), (width() - paper.Width * scale) / 2), double(PageGap), paper.Width * scale,
            paper.Height * scale};
  }

  // The search hit shown, in the view's pixels; empty when none is on the
  // page shown.
  QRectF HitRect() const {
    const report::TTextHit *hit = Preview.SearchBar()->CurrentHit();
    if (!hit || hit->Page != Preview.PageIndex()) return {};
    // The hit is in millimetres from the paper's corner, so it is scaled first and then shifted by
    // the sheet's position. With the sheet at 80 and a scale of 4, a hit at 25 mm starts at 180,
    // or 179 with the one-pixel margin.
    const report::TRectMM mm = report::HitRect(Preview.Document(), *hit);
    const QRectF sheet = Sheet();
    const double scale = Preview.Scale();
    return QRectF(sheet.left() + mm.Left * scale, sheet.top() + mm.Top * scale, mm.Width * scale,
                  mm.Height * scale)
        .adjusted(-1, -1, 1, 1);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(rect(), DeskColour);
    const QRectF sheet = Sheet();
    // Drawn before the paper, which covers all of it but a strip of 3 pixels at the right and the
    // bottom.
    painter.fillRect(sheet.translated(3, 3), ShadowColour);
    painter.fillRect(sheet, Qt::white);
    report::PaintPage(painter, sheet, Preview.Document(), Preview.PageIndex());
    // The hit is marked as with a highlighter: its letters stay dark.
    if (const QRectF hit = HitRect(); !hit.isEmpty()) {
      painter.setCompositionMode(QPainter::CompositionMode_Multiply);
      painter.fillRect(hit, HitColour);
    }
  }

 private:
  TfmPreview &Preview;
};

// The order matters. The search bar is given the member Document_, since the parameter has been
// moved from. The page view exists before the event filter that resizes it, the standard toolbar
// items before the plug-ins that place theirs among them, and UpdatePage comes last because it
// touches the actions, the page box and the page view.
TfmPreview::TfmPreview(report::TReportDocument document, QWidget *parent)
    : QDialog(parent), Document_(std::move(document)) {
  setWindowTitle("Print Preview");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  resize(900, 760);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tbPreview = new QToolBar(this);
  tbPreview->setObjectName("tbPreview");
  layout->addWidget(tbPreview);
  tbFind = new TPreviewSearchBar(Document_, this);
  tbFind->CurrentPage = [this] { return PageIndex_; };
  tbFind->ShowHit = [this] { ShowSearchHit(); };
  layout->addWidget(tbFind);
  sbxPage = new QScrollArea(this);
  sbxPage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  sbxPage->setBackgroundRole(QPalette::Dark);
  pnlPage = new TPreviewPage(*this);
  sbxPage->setWidget(pnlPage);
  sbxPage->viewport()->installEventFilter(this);
  SetHelpMayCover(sbxPage->viewport());  // help stands over the page, not over the toolbars
  layout->addWidget(sbxPage, 1);

  RunPrintDialog = [this](QPrinter &printer) {
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setMinMax(1, std::max(1, PageCount()));
    return dialog.exec() == QDialog::Accepted;
  };

  CreateToolbarItems();
  sbxPage->setFocus();  // the keys move through the pages until the user goes to the search box
  PlugIns = CreatePreviewPlugIns();
  for (auto &plugIn : PlugIns) plugIn->CreateToolbarItems(*this);
  UpdatePage();
}

TfmPreview::~TfmPreview() = default;

void TfmPreview::CreateToolbarItems() {
  auto add = [this](const char *text, const char *hint, QKeySequence key, auto handler) {
    QAction *action = tbPreview->addAction(text);
    action->setToolTip(hint);
    if (!key.isEmpty()) action->setShortcut(key);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  actPrint = add("Print", "Print", QKeySequence::Print, [this] { PrintClick(); });
  sepPrint = tbPreview->addSeparator();
  actWholePage = add("Whole Page", "Whole Page", {}, [this] { SetZoom(TZoom::WholePage); });
  actPageWidth = add("Page Width", "Page Width", {}, [this] { SetZoom(TZoom::PageWidth); });
  actHundredPercent = add("100%", "100%", {}, [this] { SetZoom(TZoom::Percent100); });
  for (QAction *zoom : {actWholePage, actPageWidth, actHundredPercent}) zoom->setCheckable(true);
  tbPreview->addSeparator();
  QStyle *s = style();
  actFirstPage = add("First", "First Page", QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { ShowPage(0); });
  actFirstPage->setIcon(s->standardIcon(QStyle::SP_MediaSkipBackward));
  actPriorPage = add("Prior", "Prior Page", QKeySequence(Qt::Key_PageUp), [this] { ShowPage(PageIndex_ - 1); });
  actPriorPage->setIcon(s->standardIcon(QStyle::SP_MediaSeekBackward));
  ebPageNo = new QSpinBox(tbPreview);
  ebPageNo->setObjectName("ebPageNo");
  // An empty report still gets the range 1 to 1.
  ebPageNo->setRange(1, std::max(1, PageCount()));
  ebPageNo->setToolTip("Page");
  tbPreview->addWidget(ebPageNo);
  connect(ebPageNo, &QSpinBox::valueChanged, this, [this](int page) { ShowPage(page - 1); });
  lblPageCount = new QLabel(tbPreview);
  lblPageCount->setText(QString(" of %1 ").arg(PageCount()));
  tbPreview->addWidget(lblPageCount);
  actNextPage = add("Next", "Next Page", QKeySequence(Qt::Key_PageDown), [this] { ShowPage(PageIndex_ + 1); });
  actNextPage->setIcon(s->standardIcon(QStyle::SP_MediaSeekForward));
  actLastPage = add("Last", "Last Page", QKeySequence(Qt::CTRL | Qt::Key_End), [this] { ShowPage(PageCount() - 1); });
  actLastPage->setIcon(s->standardIcon(QStyle::SP_MediaSkipForward));
  tbPreview->addSeparator();
  actClose = add("Close", "Close", QKeySequence(Qt::Key_Escape), [this] { reject(); });
  tbPreview->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

QWidget *TfmPreview::PageView() const { return pnlPage; }

// The fitted zooms never go below 0.1, so the scale stays positive even when the window is smaller
// than the gaps.
double TfmPreview::Scale() const {
  const report::TPaper &paper = Document_.Paper;
  const QSize view = sbxPage->viewport()->size();
  const int scrollBar = sbxPage->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  switch (Zoom_) {
    case TZoom::WholePage:
      // The tighter direction decides: a view of 900 x 700 and paper of 210 x 297 mm give 876 /
      // 210 = 4.17 and 676 / 297 = 2.28, so 2.28 is used.
      return std::max(0.1, std::min((view.width() - 2.0 * PageGap) / paper.Width,
                                    (view.height() - 2.0 * PageGap) / paper.Height));
    // Measured on the scroll area, not its viewport, whose width changes as the scroll bar comes
    // and goes and would change the scale with it.
    case TZoom::PageWidth:
      // Leaves room for the vertical scroll bar the long page will need.
      return std::max(0.1, (sbxPage->width() - scrollBar - 2.0 * PageGap - 4) / paper.Width);
    case TZoom::Percent100:
      break;
  }
  // Dots per inch over millimetres per inch: 96 dpi gives about 3.78 pixels per millimetre.
  return logicalDpiX() / 25.4;
}

void TfmPreview::SetZoom(TZoom zoom) {
  // Not skipped when the zoom is unchanged: clicking the checked item unchecks it, and UpdatePage
  // checks it again.
  Zoom_ = zoom;
  UpdatePage();
}

void TfmPreview::ShowPage(int index) {
  // With no pages the index stays 0; with five, a request for 5 gives 4.
  index = std::clamp(index, 0, std::max(0, PageCount() - 1));
  if (index == PageIndex_) return;
  PageIndex_ = index;
  UpdatePage();
  sbxPage->verticalScrollBar()->setValue(0);
}

void TfmPreview::UpdatePage() {
  actWholePage->setChecked(Zoom_ == TZoom::WholePage);
  actPageWidth->setChecked(Zoom_ == TZoom::PageWidth);
  actHundredPercent->setChecked(Zoom_ == TZoom::Percent100);
  actFirstPage->setEnabled(PageIndex_ > 0);
  actPriorPage->setEnabled(PageIndex_ > 0);
  actNextPage->setEnabled(PageIndex_ + 1 < PageCount());
  actLastPage->setEnabled(PageIndex_ + 1 < PageCount());
  {
    // Without the blocker, setValue would call ShowPage again from inside this update.
    const QSignalBlocker block(ebPageNo);
    ebPageNo->setValue(PageIndex_ + 1);
  }
  pnlPage->Resize(sbxPage->viewport()->size());
}

void TfmPreview::ShowSearchHit() {
  // Goes first, because HitRect is empty until the hit's page is shown, and turning the page
  // scrolls to the top, which would undo the scrolling below.
  if (const report::TTextHit *hit = tbFind->CurrentHit()) ShowPage(hit->Page);
  // ShowPage does nothing when the hit is on the page already shown, so this moves the mark, or
  // removes it when there is no hit.
  pnlPage->update();
  if (const QRectF hit = pnlPage->HitRect(); !hit.isEmpty())
    sbxPage->ensureVisible(int(hit.center().x()), int(hit.center().y()), int(hit.width() / 2) + 40,
                           int(hit.height() / 2) + 60);
}

bool TfmPreview::eventFilter(QObject *watched, QEvent *event) {
  // The zoom to the whole page or the page width follows the view's size.
  if (watched == sbxPage->viewport() && event->type() == QEvent::Resize) pnlPage->Resize(sbxPage->viewport()->size());
  return QDialog::eventFilter(watched, event);
}

void TfmPreview::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  PreparePrinter(printer, Document_);
  try {
    // Cancelling ends here with nothing printed.
    if (!RunPrintDialog || !RunPrintDialog(printer)) return;
    PrintDocument(Document_, printer);
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
  }
}

}  // namespace zm
