#include "report/export/RtfExporter.h"

#include <cmath>

#include "report/FontMetrics.h"
#include "report/PageRenderer.h"

namespace zm::report {

namespace {

constexpr double TwipsPerMillimetre = 1440.0 / 25.4;
// Room a frame leaves beside its text, so that a word processor whose
// widths differ a little from ours does not wrap the line.
constexpr double FrameSlack = 3.0;  // mm

long Twips(double mm) { return std::lround(mm * TwipsPerMillimetre); }

class TRtfWriter : public TPageRenderer {
 public:
  std::string Out;

  void BeginDocument(const TReportDocument &document) override {
    PageCount = int(document.Pages.size());
    const TPaper &paper = document.Paper;
    Out.reserve(64 * 1024);
    Out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    Out += "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n";
    Out += "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n";
    Out += "{\\info{\\title " + RtfEscape(document.JobName) + "}}\n";
    Out += "\\paperw" + std::to_string(Twips(paper.Width)) + "\\paperh" + std::to_string(Twips(paper.Height));
    const std::string margin = std::to_string(Twips(paper.Margin));
    Out += "\\margl" + margin + "\\margr" + margin + "\\margt" + margin + "\\margb" + margin;
    Out += "\\sectd\\pgwsxn" + std::to_string(Twips(paper.Width)) + "\\pghsxn" + std::to_string(Twips(paper.Height));
    Out += "\n";
  }

  void EndDocument() override { Out += "}\n"; }

  void BeginPage(const TPage &, int index) override { Index = index; }

  void EndPage() override {
    if (Index + 1 < PageCount) Out += "\\pard\\plain\\fs2\\page\n";
  }

  void DrawText(const TTextItem &text) override {
    const TFontMetrics &metrics = TFontMetrics::Instance();
    const double width = text.Width + FrameSlack;
    double left = text.X;
    const char *align = "\\ql";
    if (text.Align == TAlign::Right) {
      left = text.X + text.Width - width;
      align = "\\qr";
    } else if (text.Align == TAlign::Centre) {
      left = text.X + text.Width / 2 - width / 2;
      align = "\\qc";
    }
    const double top = text.Baseline - metrics.Ascent(text.Font);
    const double height = metrics.LineHeight(text.Font);
    const long halfPoints = std::lround(text.Font.Size * 2);
    Out += "\\pard\\plain\\pvpg\\phpg\\posx" + std::to_string(Twips(std::max(0.0, left))) + "\\posy" +
           std::to_string(Twips(std::max(0.0, top))) + "\\absw" + std::to_string(Twips(width)) + "\\absh-" +
           std::to_string(Twips(height)) + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0\\nowrap" + align + "\\sl0\\sa0\\sb0";
    Out += "\\f0\\fs" + std::to_string(halfPoints);
    if (text.Font.Bold) Out += "\\b";
    if (text.Colour == Red)
      Out += "\\cf2";
    else if (text.Colour != Black)
      Out += "\\cf1";
    Out += " " + RtfEscape(text.Text) + "\\par\n";
  }

  void DrawLine(const TLineItem &line) override {
    Out += "{\\*\\do\\dobxpage\\dobypage\\dpline\\dpptx0\\dppty0\\dpptx" + std::to_string(Twips(line.X2 - line.X1)) +
           "\\dppty" + std::to_string(Twips(line.Y2 - line.Y1)) + "\\dpx" + std::to_string(Twips(line.X1)) + "\\dpy" +
           std::to_string(Twips(line.Y1)) + "\\dpxsize" + std::to_string(Twips(std::abs(line.X2 - line.X1))) +
           "\\dpysize" + std::to_string(Twips(std::abs(line.Y2 - line.Y1))) + "\\dplinew" +
           std::to_string(Twips(line.PenWidth)) + "\\dplinecor0\\dplinecog0\\dplinecob0}\n";
  }

  void DrawBox(const TBoxItem &box) override {
    Out += "{\\*\\do\\dobxpage\\dobypage\\dprect\\dpx" + std::to_string(Twips(box.Rect.Left)) + "\\dpy" +
           std::to_string(Twips(box.Rect.Top)) + "\\dpxsize" + std::to_string(Twips(box.Rect.Width)) + "\\dpysize" +
           std::to_string(Twips(box.Rect.Height)) + "\\dplinew" + std::to_string(Twips(box.PenWidth)) +
           "\\dplinecor0\\dplinecog0\\dplinecob0\\dpfillpat0}\n";
  }

 private:
  int PageCount = 0;
  int Index = 0;
};

}  // namespace

std::string RtfEscape(const std::string &text) {
  static const char *Hex = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (u < 32 || u > 126) {
      out += "\\'";
      out += Hex[u >> 4];
      out += Hex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

std::string TRtfExporter::Render(const TReportDocument &document) const {
  TRtfWriter writer;
  RenderDocument(document, writer);
  return writer.Out;
}

}  // namespace zm::report
