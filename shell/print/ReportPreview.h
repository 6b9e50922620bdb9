// The report preview window: shows the pages of a report one at a time,
// moves between them, zooms to the whole page, the page width or 100%,
// finds texts on the pages, and prints them through the print dialog. Its
// toolbar is built per window; the registered preview plug-ins add their
// items to it (Print to File).
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "report/PageModel.h"
#include "shell/print/PreviewPlugIn.h"

class QAction;
class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace zm {

class TPreviewPage;
class TPreviewSearchBar;

class TfmPreview : public QDialog {
  Q_OBJECT

 public:
  enum class TZoom { WholePage, PageWidth, Percent100 };

  explicit TfmPreview(report::TReportDocument document, QWidget *parent = nullptr);
  ~TfmPreview() override;

  const report::TReportDocument &Document() const { return Document_; }
  int PageCount() const { return int(Document_.Pages.size()); }
  int PageIndex() const { return PageIndex_; }  // from 0
  void ShowPage(int index);                     // clipped to the pages
  TZoom Zoom() const { return Zoom_; }
  void SetZoom(TZoom zoom);
  // Screen pixels per millimetre of paper at the current zoom.
  double Scale() const;

  // Prints through the print dialog (the page range may be chosen there).
  void PrintClick();
  // Runs the print dialog for the printer; true when the user confirmed.
  // Tests put a dialog of their own here.
  std::function<bool(QPrinter &printer)> RunPrintDialog;

  // The toolbar and its standard items, for the plug-ins. An item inserted
  // before sepPrint joins the Print button's group.
  QToolBar *Toolbar() const { return tbPreview; }
  QAction *actPrint = nullptr;
  QAction *sepPrint = nullptr;
  QAction *actWholePage = nullptr;
  QAction *actPageWidth = nullptr;
  QAction *actHundredPercent = nullptr;
  QAction *actFirstPage = nullptr;
  QAction *actPriorPage = nullptr;
  QAction *actNextPage = nullptr;
  QAction *actLastPage = nullptr;
  QAction *actClose = nullptr;
  QSpinBox *ebPageNo = nullptr;
  QLabel *lblPageCount = nullptr;
  // The view that shows the page.
  QWidget *PageView() const;
  // The text search bar below the toolbar.
  TPreviewSearchBar *SearchBar() const { return tbFind; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void CreateToolbarItems();
  void UpdatePage();
  void ShowSearchHit();

  report::TReportDocument Document_;
  int PageIndex_ = 0;
  TZoom Zoom_ = TZoom::WholePage;
  QToolBar *tbPreview = nullptr;
  TPreviewSearchBar *tbFind = nullptr;
  QScrollArea *sbxPage = nullptr;
  TPreviewPage *pnlPage = nullptr;
  std::vector<std::unique_ptr<TPreviewPlugIn>> PlugIns;
};

}  // namespace zm
