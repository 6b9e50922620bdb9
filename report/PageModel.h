// The device-independent page model of a printed report: pages of
// positioned texts, lines and boxes. Every length is in millimetres,
// measured from the top left corner of the paper; texts are single-byte
// (Latin-1). The preview, the printer and the file exporters all draw these
// same pages through a page renderer.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zm::report {

// The report's one type face, Liberation Sans (metric-compatible with Arial).
struct TFontSpec {
  double Size = 10;  // points
  bool Bold = false;
  bool operator==(const TFontSpec &) const = default;
};

// 0xRRGGBB.
using TRgb = uint32_t;
inline constexpr TRgb Black = 0x000000;
inline constexpr TRgb Red = 0xFF0000;

enum class TAlign { Left, Centre, Right };

struct TRectMM {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
};

// One line of text. It is drawn from (X, Baseline); Width is its advance
// width in the report's font. Frame is the label it belongs to: a renderer
// draws nothing of the text outside it.
struct TTextItem {
  std::string Text;
  TFontSpec Font;
  TRgb Colour = Black;
  double X = 0;
  double Baseline = 0;
  double Width = 0;
  TAlign Align = TAlign::Left;  // how X was found within Frame
  TRectMM Frame;
};

// A straight line of the given pen width.
struct TLineItem {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double PenWidth = 0.2;
};

// An unfilled rectangle.
struct TBoxItem {
  TRectMM Rect;
  double PenWidth = 0.2;
};

using TPageItem = std::variant<TTextItem, TLineItem, TBoxItem>;

struct TPage {
  std::vector<TPageItem> Items;
};

// A4 paper, 6.35 mm margins on every side.
struct TPaper {
  double Width = 210.0;
  double Height = 297.0;
  double Margin = 6.35;
  double BodyWidth() const { return Width - 2 * Margin; }
  double BodyHeight() const { return Height - 2 * Margin; }
};

struct TReportDocument {
  std::string JobName = "Report";  // the print job's name
  TPaper Paper;
  std::vector<TPage> Pages;
};

// The texts of a page in drawing order, for tests and searches.
std::vector<std::string> PageTexts(const TPage &page);

}  // namespace zm::report
