// A band of a report: a strip of the printable width that holds texts,
// lines and boxes placed from its own top left corner. The paginator moves
// whole bands onto pages, so a band never breaks across a page, unless it is
// higher than a whole page: that one runs on over the following pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/PageModel.h"

namespace zm::report {

struct TBand {
  std::string Name;
  double Height = 0;
  // The band goes onto a page only together with the band after it (a
  // title never ends a page alone).
  bool KeepWithNext = false;
  std::vector<TPageItem> Items;  // relative to the band's top left corner
};

// Places items on a band, growing its height to hold them.
class TBandWriter {
 public:
  explicit TBandWriter(TBand &band) : Band(band) {}

  // Gap between a box's edge and its text.
  static constexpr double BoxPadding = 1.0;

  // A one-line label in the frame (control characters become blanks),
  // vertically centred; inside a box when
  // boxed (the text then keeps BoxPadding from the box's sides). Answers the
  // text item's index in the band, or -1 for an empty unboxed text.
  int Label(const TRectMM &frame, std::string_view text, const TFontSpec &font, TAlign align = TAlign::Left,
            bool boxed = false, TRgb colour = Black);
  // A text broken into lines to fit the frame's width, from the frame's top;
  // the frame grows downwards to hold every line. Answers the height used.
  double WrappedText(const TRectMM &frame, std::string_view text, const TFontSpec &font,
                     TAlign align = TAlign::Left, bool boxed = false, TRgb colour = Black);
  // The height WrappedText would give the frame.
  static double WrappedHeight(const TRectMM &frame, std::string_view text, const TFontSpec &font, bool boxed);
  void HLine(double left, double right, double y, double penWidth = 0.3);
  void Box(const TRectMM &rect, double penWidth = 0.2);
  // Makes the band at least this high.
  void GrowTo(double height);

  TBand &Band;

 private:
  void Text(const TRectMM &frame, std::string_view text, const TFontSpec &font, TAlign align, double baseline,
            double inset, TRgb colour);
};

}  // namespace zm::report
