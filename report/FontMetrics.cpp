/*
 * Reads the regular and bold font files into plain tables and answers measurements by scaling font
 * units to millimetres. FindFontFile asks fontconfig for a path, LoadFace copies what is needed
 * through FreeType, and no FreeType handle outlives loading. Faces is indexed by the bold flag, so
 * the constructor must load regular first. Widths are plain sums of advances, which lets WrapText
 * measure a line and its next piece apart.
 */
#include "report/FontMetrics.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "base/Errors.h"

namespace zm::report {

namespace {

constexpr const char *FaceFamily = "Liberation Sans";
constexpr double MillimetresPerPoint = 25.4 / 72.0;

// The file of the face, or empty when fontconfig knows none of that family.
std::string FindFontFile(bool bold) {
  FcConfig *config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string file;
  FcPattern *pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(FaceFamily));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern *match = FcFontMatch(config, pattern, &result)) {
    FcChar8 *family = nullptr, *path = nullptr;
    int weight = 0;
    // FcFontMatch answers the nearest font it has, perhaps of another family or weight, so both
    // are compared before the file is accepted. The strings belong to match, so the path is copied
    // before match is destroyed.
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char *>(family)) == FaceFamily &&
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
        (weight >= FC_WEIGHT_BOLD) == bold && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char *>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return file;
}

struct TLibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct TFaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

}  // namespace

TFontMetrics::TFace TFontMetrics::LoadFace(bool bold) {
  TFace face;
  face.File = FindFontFile(bold);
  if (face.File.empty()) throw Exception("Font Liberation Sans not found");
  FT_Library rawLibrary = nullptr;
  if (FT_Init_FreeType(&rawLibrary)) throw Exception("Font Liberation Sans not found");
  // Declared before the face's owner so that it is destroyed after it: a face must be released
  // while its library still exists.
  std::unique_ptr<FT_LibraryRec_, TLibraryCloser> library(rawLibrary);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(rawLibrary, face.File.c_str(), 0, &rawFace)) throw Exception("Font Liberation Sans not found");
  std::unique_ptr<FT_FaceRec_, TFaceCloser> ftFace(rawFace);
  face.UnitsPerEm = rawFace->units_per_EM;
  face.Ascender = rawFace->ascender;
  // FreeType gives the descender as negative below the baseline; it is kept here as a positive
  // distance.
  face.Descender = -rawFace->descender;
  face.Height = rawFace->height;
  for (int code = 0; code < 256; ++code) {
    // Latin-1 codes are the Unicode code points of the same number.
    const FT_UInt glyph = FT_Get_Char_Index(rawFace, code < 32 ? 32 : code);
    // Unscaled loading needs no character size and gives advances in font units. A glyph that
    // fails to load keeps advance 0, and codes below 32 take the blank's advance.
    if (FT_Load_Glyph(rawFace, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING)) continue;
    face.Advance[code] = rawFace->glyph->advance.x;
  }
  return face;
}

TFontMetrics::TFontMetrics() : Faces{LoadFace(false), LoadFace(true)} {}

const TFontMetrics &TFontMetrics::Instance() {
  // If loading throws, the static stays uninitialised and the next call tries again.
  static const TFontMetrics metrics;
  return metrics;
}

double TFontMetrics::Scale(const TFontSpec &font) const {
  // At 10 points and 2048 units per em, the em is 3.528 mm, so an advance of 1024 units comes to
  // 1.764 mm.
  return font.Size * MillimetresPerPoint / Faces[font.Bold].UnitsPerEm;
}

double TFontMetrics::TextWidth(std::string_view text, const TFontSpec &font) const {
  const TFace &face = Faces[font.Bold];
  double units = 0;
  for (unsigned char c : text) units += face.Advance[c];
  return units * Scale(font);
}

double TFontMetrics::Ascent(const TFontSpec &font) const { return Faces[font.Bold].Ascender * Scale(font); }

double TFontMetrics::Descent(const TFontSpec &font) const { return Faces[font.Bold].Descender * Scale(font); }

double TFontMetrics::LineHeight(const TFontSpec &font) const { return Faces[font.Bold].Height * Scale(font); }

std::vector<std::string> TFontMetrics::WrapText(std::string_view text, const TFontSpec &font, double width) const {
  std::vector<std::string> lines;
  std::string line;
  size_t pos = 0;
  // Each pass either moves pos on or empties line, so the loop ends. With equal characters and
  // room for four, "aa bbb" takes "aa", finds " bbb" too wide, stores "aa", skips the blank and
  // then takes "bbb". Only blanks separate words here.
  while (pos < text.size()) {
    // The next word with the blanks before it.
    size_t end = pos;
    while (end < text.size() && text[end] == ' ') ++end;
    while (end < text.size() && text[end] != ' ') ++end;
    const std::string_view piece = text.substr(pos, end - pos);
    if (TextWidth(line, font) + TextWidth(piece, font) <= width) {
      line += piece;
      pos = end;
      continue;
    }
    if (!line.empty()) {
      lines.push_back(line);
      line.clear();
      while (pos < text.size() && text[pos] == ' ') ++pos;  // no blanks at a line's start
      continue;
    }
    // A word wider than a whole line: as many characters as fit, at least one.
    size_t n = 1;
    while (pos + n < end && TextWidth(text.substr(pos, n + 1), font) <= width) ++n;
    lines.emplace_back(text.substr(pos, n));
    pos += n;
  }
  // An empty text gives one empty line, while trailing blanks that did not fit add none.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace zm::report
