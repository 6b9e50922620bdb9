// One renderer per output (screen and printer through QPainter; the file
// exporters) draws the pages of the page model through this interface, so
// every output shows the same pages.
#pragma once

#include "report/PageModel.h"

namespace zm::report {

class TPageRenderer {
 public:
  virtual ~TPageRenderer() = default;

  // Called once before the first page and once after the last.
  virtual void BeginDocument(const TReportDocument &document) = 0;
  virtual void EndDocument() = 0;
  // Each page in turn; index counts the document's pages from 0.
  virtual void BeginPage(const TPage &page, int index) = 0;
  virtual void EndPage() = 0;

  virtual void DrawText(const TTextItem &text) = 0;
  virtual void DrawLine(const TLineItem &line) = 0;
  virtual void DrawBox(const TBoxItem &box) = 0;
};

// Draws pages first to last (counted from 0, clipped to the document's
// pages) of the document through the renderer; every page when last is -1.
void RenderDocument(const TReportDocument &document, TPageRenderer &renderer, int first = 0, int last = -1);

// Draws one page's items through the renderer (between its BeginPage and
// EndPage).
void RenderPageItems(const TPage &page, TPageRenderer &renderer);

}  // namespace zm::report
