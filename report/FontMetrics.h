// Real metrics of the report's type face, Liberation Sans regular and bold,
// read from the font files with FreeType (unhinted design metrics, no
// kerning; the painter renderer draws the same way). The files are found
// through fontconfig; a system without the face raises
// "Font Liberation Sans not found". Loaded once per process.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "report/PageModel.h"

namespace zm::report {

class TFontMetrics {
 public:
  // The process's metrics; loads the faces at the first call.
  static const TFontMetrics &Instance();

  // The font file of the face (regular or bold).
  const std::string &FontFile(bool bold) const { return Faces[bold].File; }

  // Advance width of a Latin-1 text, in millimetres.
  double TextWidth(std::string_view text, const TFontSpec &font) const;
  // Distance from the top of a line to its baseline, and below it.
  double Ascent(const TFontSpec &font) const;
  double Descent(const TFontSpec &font) const;
  // Distance from one baseline to the next.
  double LineHeight(const TFontSpec &font) const;

  // Breaks a text into lines no wider than width: at blanks where it can,
  // inside a word too long for a line otherwise. Always at least one line.
  std::vector<std::string> WrapText(std::string_view text, const TFontSpec &font, double width) const;

 private:
  TFontMetrics();
  struct TFace {
    std::string File;
    double UnitsPerEm = 2048;
    double Ascender = 0, Descender = 0, Height = 0;  // font units
    std::array<double, 256> Advance{};               // font units, per Latin-1 code
  };
  static TFace LoadFace(bool bold);
  double Scale(const TFontSpec &font) const;  // font units -> mm
  std::array<TFace, 2> Faces;
};

}  // namespace zm::report
