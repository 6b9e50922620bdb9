/*
 * Walks the chosen pages in order and hands each item, by its type, to the matching draw call of
 * the renderer.
 */
#include "report/PageRenderer.h"

#include <algorithm>

namespace zm::report {

void RenderPageItems(const TPage &page, TPageRenderer &renderer) {
  struct {
    TPageRenderer &r;
    void operator()(const TTextItem &t) const { r.DrawText(t); }
    void operator()(const TLineItem &l) const { r.DrawLine(l); }
    void operator()(const TBoxItem &b) const { r.DrawBox(b); }
  } draw{renderer};
  for (const TPageItem &item : page.Items) std::visit(draw, item);
}

void RenderDocument(const TReportDocument &document, TPageRenderer &renderer, int first, int last) {
  const int count = int(document.Pages.size());
  // An empty document makes last -1, so no page is drawn, yet BeginDocument and EndDocument still
  // run. A first beyond last ends the same way.
  if (last < 0 || last >= count) last = count - 1;
  first = std::max(first, 0);
  renderer.BeginDocument(document);
  for (int i = first; i <= last; ++i) {
    renderer.BeginPage(document.Pages[i], i);
    RenderPageItems(document.Pages[i], renderer);
    renderer.EndPage();
  }
  renderer.EndDocument();
}

}  // namespace zm::report
