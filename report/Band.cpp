/*
 * Turns labels, wrapped texts, lines and boxes into items appended to one band, measured from its
 * top left corner. Label and WrappedText work out baselines from the font metrics and hand each
 * line to Text, which fixes its horizontal place but leaves the band's height to its callers. A
 * box is appended before the text inside it. The height only ever rises to hold what was added.
 */
#include "report/Band.h"

#include <algorithm>

#include "report/FontMetrics.h"

namespace zm::report {

void TBandWriter::GrowTo(double height) { Band.Height = std::max(Band.Height, height); }

void TBandWriter::Text(const TRectMM &frame, std::string_view text, const TFontSpec &font, TAlign align,
                       double baseline, double inset, TRgb colour) {
  TTextItem item;
  item.Text = std::string(text);
  // A label is one line: control characters (line breaks among them) print
  // as blanks on every output.
  for (char &c : item.Text)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  const double width = TFontMetrics::Instance().TextWidth(item.Text, font);
  item.Font = font;
  item.Colour = colour;
  item.Baseline = baseline;
  item.Width = width;
  item.Align = align;
  item.Frame = frame;
  // A text wider than its frame is not shortened: at width 30 in a frame 20 wide, Centre gives X =
  // Left - 5. The item carries its frame so that a renderer can clip it.
  switch (align) {
    case TAlign::Left: item.X = frame.Left + inset; break;
    case TAlign::Centre: item.X = frame.Left + (frame.Width - width) / 2; break;
    case TAlign::Right: item.X = frame.Right() - inset - width; break;
  }
  Band.Items.emplace_back(std::move(item));
}

int TBandWriter::Label(const TRectMM &frame, std::string_view text, const TFontSpec &font, TAlign align, bool boxed,
                       TRgb colour) {
  if (boxed) Box(frame);
  GrowTo(frame.Bottom());
  // The box and the height stay even when there is no text to add.
  if (text.empty()) return -1;
  const TFontMetrics &metrics = TFontMetrics::Instance();
  const double ascent = metrics.Ascent(font), descent = metrics.Descent(font);
  // Centres ascent plus descent: with Top 0, Height 10, ascent 3 and descent 1 the baseline is 6,
  // so the text runs from 3 to 7.
  const double baseline = frame.Top + (frame.Height - ascent - descent) / 2 + ascent;
  Text(frame, text, font, align, baseline, boxed ? BoxPadding : 0, colour);
  return int(Band.Items.size()) - 1;
}

namespace {

struct TWrapped {
  std::vector<std::string> Lines;
  double FirstBaseline = 0, LineHeight = 0, Height = 0;
};

// One line sits centred in the frame as a label would; more lines run down
// from the same first baseline and the frame grows to hold them with the
// same margin below as above.
TWrapped Wrap(const TRectMM &frame, std::string_view text, const TFontSpec &font, double inset) {
  const TFontMetrics &metrics = TFontMetrics::Instance();
  TWrapped w;
  w.Lines = metrics.WrapText(text, font, frame.Width - 2 * inset);
  w.LineHeight = metrics.LineHeight(font);
  const double ascent = metrics.Ascent(font), descent = metrics.Descent(font);
  const double above = (frame.Height - ascent - descent) / 2;
  w.FirstBaseline = frame.Top + above + ascent;
  const double textHeight = (double(w.Lines.size()) - 1) * w.LineHeight + ascent + descent;
  // Three lines with LineHeight 5, ascent 4 and descent 1 take 15; in a frame 9 high the margin is
  // 2, so the height is 19. A frame lower than one line makes above negative, which must not take
  // height away.
  w.Height = std::max(frame.Height, textHeight + 2 * std::max(above, 0.0));
  return w;
}

}  // namespace

double TBandWriter::WrappedHeight(const TRectMM &frame, std::string_view text, const TFontSpec &font, bool boxed) {
  return Wrap(frame, text, font, boxed ? BoxPadding : 0).Height;
}

double TBandWriter::WrappedText(const TRectMM &frame, std::string_view text, const TFontSpec &font, TAlign align,
                                bool boxed, TRgb colour) {
  const double inset = boxed ? BoxPadding : 0;
  const TWrapped w = Wrap(frame, text, font, inset);
  TRectMM grown = frame;
  grown.Height = w.Height;
  if (boxed) Box(grown);
  for (size_t i = 0; i < w.Lines.size(); ++i)
    if (!w.Lines[i].empty())
      Text(grown, w.Lines[i], font, align, w.FirstBaseline + double(i) * w.LineHeight, inset, colour);
  GrowTo(grown.Bottom());
  return grown.Height;
}

void TBandWriter::HLine(double left, double right, double y, double penWidth) {
  Band.Items.emplace_back(TLineItem{left, y, right, y, penWidth});
  // The pen is centred on y, so half of it lies below.
  GrowTo(y + penWidth / 2);
}

void TBandWriter::Box(const TRectMM &rect, double penWidth) {
  Band.Items.emplace_back(TBoxItem{rect, penWidth});
  GrowTo(rect.Bottom());
}

}  // namespace zm::report
