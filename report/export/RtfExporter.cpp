#include "report/export/RtfExporter.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "report/FontMetrics.h"
#include "report/PageRenderer.h"
#include "report/export/ExportLimits.h"

namespace zm::report {

namespace {

constexpr double TwipsPerMillimetre = 1440.0 / 25.4;
// Room a frame leaves beside its text, so that a word processor whose
// widths differ a little from ours does not wrap the line.
constexpr double FrameSlack = 3.0;  // mm

long Twips(double mm) { return std::lround(mm * TwipsPerMillimetre); }

// Appends the text as RTF writes it (see RtfEscape).
void AppendEscaped(std::string &out, const std::string &text) {
  static const char *Hex = "0123456789abcdef";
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
}

// The whole file is written into one string, in place: no piece is built
// apart and copied, and the string is sized for the document at the start,
// so the time grows with the document's items and no faster.
class TRtfWriter : public TPageRenderer {
 public:
  std::string Out;

  void BeginDocument(const TReportDocument &document) override {
    PageCount = int(document.Pages.size());
    Out.reserve(SizeEstimate(document));
    const TPaper &paper = document.Paper;
    Out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    Out += "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n";
    Out += "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n";
    Out += "{\\info{\\title ";
    AppendEscaped(Out, document.JobName);
    Out += "}}\n";
    Word("\\paperw", Twips(paper.Width));
    Word("\\paperh", Twips(paper.Height));
    for (const char *side : {"\\margl", "\\margr", "\\margt", "\\margb"}) Word(side, Twips(paper.Margin));
    Word("\\sectd\\pgwsxn", Twips(paper.Width));
    Word("\\pghsxn", Twips(paper.Height));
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
    Word("\\pard\\plain\\pvpg\\phpg\\posx", Twips(std::max(0.0, left)));
    Word("\\posy", Twips(std::max(0.0, top)));
    Word("\\absw", Twips(width));
    Word("\\absh-", Twips(height));
    Out += "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0\\nowrap";
    Out += align;
    Out += "\\sl0\\sa0\\sb0";
    Word("\\f0\\fs", std::lround(text.Font.Size * 2));
    if (text.Font.Bold) Out += "\\b";
    if (text.Colour == Red)
      Out += "\\cf2";
    else if (text.Colour != Black)
      Out += "\\cf1";
    Out += ' ';
    AppendEscaped(Out, text.Text);
    Out += "\\par\n";
  }

  void DrawLine(const TLineItem &line) override {
    Out += "{\\*\\do\\dobxpage\\dobypage\\dpline\\dpptx0\\dppty0";
    Word("\\dpptx", Twips(line.X2 - line.X1));
    Word("\\dppty", Twips(line.Y2 - line.Y1));
    Word("\\dpx", Twips(line.X1));
    Word("\\dpy", Twips(line.Y1));
    Word("\\dpxsize", Twips(std::abs(line.X2 - line.X1)));
    Word("\\dpysize", Twips(std::abs(line.Y2 - line.Y1)));
    Word("\\dplinew", Twips(line.PenWidth));
    Out += "\\dplinecor0\\dplinecog0\\dplinecob0}\n";
  }

  void DrawBox(const TBoxItem &box) override {
    Word("{\\*\\do\\dobxpage\\dobypage\\dprect\\dpx", Twips(box.Rect.Left));
    Word("\\dpy", Twips(box.Rect.Top));
    Word("\\dpxsize", Twips(box.Rect.Width));
    Word("\\dpysize", Twips(box.Rect.Height));
    Word("\\dplinew", Twips(box.PenWidth));
    Out += "\\dplinecor0\\dplinecog0\\dplinecob0\\dpfillpat0}\n";
  }

 private:
  // A control word with its number.
  void Word(const char *word, long value) {
    Out += word;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Out.append(digits, end);
  }

  // Room for the whole file: a frame's or a drawing's control words, and
  // each character of a text at most four times (as an escape).
  static size_t SizeEstimate(const TReportDocument &document) {
    size_t size = 1024 + document.JobName.size() * 4 + document.Pages.size() * 32;
    for (const TPage &page : document.Pages)
      for (const TPageItem &item : page.Items) {
        size += 256;
        if (const auto *text = std::get_if<TTextItem>(&item)) size += text->Text.size() * 4;
      }
    return size;
  }

  int PageCount = 0;
  int Index = 0;
};

}  // namespace

std::string RtfEscape(const std::string &text) {
  std::string out;
  out.reserve(text.size() + 8);
  AppendEscaped(out, text);
  return out;
}

std::string TRtfExporter::Render(const TReportDocument &document) const {
  CheckExportable(document);
  TRtfWriter writer;
  RenderDocument(document, writer);
  return std::move(writer.Out);
}

}  // namespace zm::report
