/*
 * Draws a checked report into a libharu document held in memory and returns its bytes.
 * RenderDocument drives the renderer: the document is set up with fonts and settings, the pages
 * and their items follow, and Result serializes it all at the end. Errors inside the C library are
 * only recorded; Check turns them into exceptions once control is back in C++. Memory blocks pass
 * through a per-thread cache that outlives the single document.
 */
#include "report/export/PdfExporter.h"

#include <hpdf.h>

#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "report/FontMetrics.h"
#include "report/PageRenderer.h"
#include "report/export/ExportLimits.h"

namespace zm::report {

namespace {

constexpr double PointsPerMillimetre = 72.0 / 25.4;

// libharu reports errors through this handler; the renderer checks the
// recorded code after each step instead of jumping through the C library.
void RecordError(HPDF_STATUS error, HPDF_STATUS detail, void *data) {
  // data points to the renderer's Error array, code first and detail second. The first error
  // stays, so that later failures do not hide their cause.
  auto *recorded = static_cast<HPDF_STATUS *>(data);
  if (*recorded == HPDF_OK) {
    recorded[0] = error;
    recorded[1] = detail;
  }
}

// libharu's memory comes in blocks of its pool. The blocks of one document
// are kept for the next one (up to a bound), so an export does not fault in
// fresh pages for every block: that halves the time of a small document.
constexpr HPDF_UINT PoolBlockSize = 64 * 1024;
constexpr size_t MaxCachedBytes = 16 << 20;
// Each block starts with its size. The header is as long as the strictest fundamental alignment,
// so the address after it keeps the alignment malloc gave.
constexpr size_t BlockHeader = alignof(std::max_align_t);

struct TBlockCache {
  std::map<size_t, std::vector<char *>> Free;
  size_t Bytes = 0;
  ~TBlockCache() {
    for (auto &[size, blocks] : Free)
      for (char *block : blocks) std::free(block);
  }
};
// One cache per thread, so taking and returning blocks needs no lock.
thread_local TBlockCache BlockCache;

void *HPDF_STDCALL AllocateBlock(HPDF_UINT size) {
  // Only a block of exactly the requested size is reused, so no block is ever shorter than its
  // caller expects.
  auto it = BlockCache.Free.find(size);
  if (it != BlockCache.Free.end() && !it->second.empty()) {
    char *block = it->second.back();
    it->second.pop_back();
    BlockCache.Bytes -= size;
    return block + BlockHeader;
  }
  auto *block = static_cast<char *>(std::malloc(size + BlockHeader));
  if (!block) return nullptr;
  *reinterpret_cast<size_t *>(block) = size;
  return block + BlockHeader;
}

void HPDF_STDCALL FreeBlock(void *memory) {
  if (!memory) return;
  char *block = static_cast<char *>(memory) - BlockHeader;
  const size_t size = *reinterpret_cast<size_t *>(block);
  // Bytes counts the idle blocks without their headers. A block that would take the sum over 16
  // MiB goes back to the system.
  if (BlockCache.Bytes + size > MaxCachedBytes) return std::free(block);
  BlockCache.Free[size].push_back(block);
  BlockCache.Bytes += size;
}

struct TDocCloser {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};

// The text as the PDF's WinAnsi encoding holds it: Latin-1 and WinAnsi agree
// except for the Latin-1 control codes 128 to 159, which print as blanks.
std::string WinAnsiText(const std::string &text) {
  std::string out = text;
  for (char &c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    // A zero byte becomes a blank too, so the C string handed to libharu does not end early.
    if (u < 32 || (u >= 128 && u < 160)) c = ' ';
  }
  return out;
}

class TPdfRenderer : public TPageRenderer {
 public:
  TPdfRenderer(const TExportSettings &settings) : Settings(settings) {
    // libharu keeps the address of Error for its handler, so the renderer must stay where it is
    // while the document lives.
    Doc.reset(HPDF_NewEx(RecordError, AllocateBlock, FreeBlock, PoolBlockSize, Error));
    if (!Doc) throw EExportError("The PDF document could not be created.");
  }

  std::string Result() {
    Check(HPDF_SaveToStream(Doc.get()));
    std::string bytes(HPDF_GetStreamSize(Doc.get()), '\0');
    HPDF_UINT32 size = HPDF_UINT32(bytes.size());
    Check(HPDF_ReadFromStream(Doc.get(), reinterpret_cast<HPDF_BYTE *>(bytes.data()), &size));
    bytes.resize(size);
    return bytes;
  }

  void BeginDocument(const TReportDocument &document) override {
    Paper = document.Paper;
    HPDF_Doc doc = Doc.get();
    Check(HPDF_SetCompressionMode(doc, HPDF_COMP_ALL));
    const TFontMetrics &metrics = TFontMetrics::Instance();
    for (bool bold : {false, true}) {
      const char *name = HPDF_LoadTTFontFromFile(doc, metrics.FontFile(bold).c_str(), HPDF_TRUE);
      // Passing HPDF_OK asks only whether the handler has recorded something. It must come before
      // HPDF_GetFont, which would otherwise get the name of a font that failed to load.
      Check(HPDF_OK);
      Fonts[bold] = HPDF_GetFont(doc, name, "WinAnsiEncoding");
      Check(HPDF_OK);
    }
    HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, document.JobName.c_str());
    HPDF_SetInfoAttr(doc, HPDF_INFO_CREATOR, "Tax Zemra 2008 (DI)");
    if (Settings.PdfEncrypted) {
      // An empty user password opens the file; the owner password guards the
      // permissions.
      Check(HPDF_SetPassword(doc, "owner", ""));
      // The key length is in bytes: level 128 gives R3 with 16, while level 40 or less gives R2
      // with 5.
      Check(HPDF_SetEncryptionMode(doc, Settings.PdfEncryptionLevel > 40 ? HPDF_ENCRYPT_R3 : HPDF_ENCRYPT_R2,
                                   Settings.PdfEncryptionLevel > 40 ? Settings.PdfEncryptionLevel / 8 : 5));
    }
    Check(HPDF_OK);
  }

  void EndDocument() override {}

  void BeginPage(const TPage &, int) override {
    Page = HPDF_AddPage(Doc.get());
    Check(HPDF_OK);
    HPDF_Page_SetWidth(Page, HPDF_REAL(Paper.Width * PointsPerMillimetre));
    HPDF_Page_SetHeight(Page, HPDF_REAL(Paper.Height * PointsPerMillimetre));
    // Every page has a graphics state of its own, so the remembered colour is reset together with
    // the page's. Strokes stay black from here on, as only the fill colour changes later.
    Colour = Black;
    HPDF_Page_SetRGBFill(Page, 0, 0, 0);
    HPDF_Page_SetRGBStroke(Page, 0, 0, 0);
  }

  void EndPage() override { Check(HPDF_OK); }

  void DrawText(const TTextItem &text) override {
    if (text.Text.empty()) return;
    // Nothing of the text outside its label's frame: clip only where the
    // text reaches beyond it.
    const bool clip = text.X < text.Frame.Left - 1e-6 || text.X + text.Width > text.Frame.Right() + 1e-6;
    // The save must be paired with the restore below, or the clip would also cut the items drawn
    // after this text.
    if (clip) {
      HPDF_Page_GSave(Page);
      HPDF_Page_Rectangle(Page, X(text.Frame.Left), Y(text.Frame.Bottom()), Len(text.Frame.Width),
                          Len(text.Frame.Height));
      HPDF_Page_Clip(Page);
      HPDF_Page_EndPath(Page);
    }
    // The fill colour is written only when it changes. The value is split as 0xRRGGBB: 0xFF0000
    // gives 1, 0, 0.
    if (text.Colour != Colour) {
      Colour = text.Colour;
      HPDF_Page_SetRGBFill(Page, ((Colour >> 16) & 0xFF) / 255.0f, ((Colour >> 8) & 0xFF) / 255.0f,
                           (Colour & 0xFF) / 255.0f);
    }
    HPDF_Page_BeginText(Page);
    HPDF_Page_SetFontAndSize(Page, Fonts[text.Font.Bold], HPDF_REAL(text.Font.Size));
    HPDF_Page_TextOut(Page, X(text.X), Y(text.Baseline), WinAnsiText(text.Text).c_str());
    HPDF_Page_EndText(Page);
    if (clip) {
      HPDF_Page_GRestore(Page);
      Colour = Black;  // the restore brings back the colour before the clip
      HPDF_Page_SetRGBFill(Page, 0, 0, 0);
    }
  }

  void DrawLine(const TLineItem &line) override {
    HPDF_Page_SetLineWidth(Page, Len(line.PenWidth));
    HPDF_Page_MoveTo(Page, X(line.X1), Y(line.Y1));
    HPDF_Page_LineTo(Page, X(line.X2), Y(line.Y2));
    HPDF_Page_Stroke(Page);
  }

  void DrawBox(const TBoxItem &box) override {
    HPDF_Page_SetLineWidth(Page, Len(box.PenWidth));
    // A PDF rectangle is given by its lower left corner, hence Bottom and not Top.
    HPDF_Page_Rectangle(Page, X(box.Rect.Left), Y(box.Rect.Bottom()), Len(box.Rect.Width), Len(box.Rect.Height));
    HPDF_Page_Stroke(Page);
  }

 private:
  HPDF_REAL X(double mm) const { return HPDF_REAL(mm * PointsPerMillimetre); }
  // PDF measures upwards from the bottom edge, the page model downwards from the top: on paper 297
  // mm high, 0 becomes about 841.9 points and 297 becomes 0.
  HPDF_REAL Y(double mm) const { return HPDF_REAL((Paper.Height - mm) * PointsPerMillimetre); }
  static HPDF_REAL Len(double mm) { return HPDF_REAL(mm * PointsPerMillimetre); }

  void Check(HPDF_STATUS status) {
    // A returned status counts only if the handler recorded none, which keeps the recorded code
    // together with its detail.
    if (status != HPDF_OK && Error[0] == HPDF_OK) Error[0] = status;
    if (Error[0] != HPDF_OK) {
      char code[64];
      std::snprintf(code, sizeof code, "0x%04X, detail %u", unsigned(Error[0]), unsigned(Error[1]));
      throw EExportError(std::string("The PDF document could not be written (libharu error ") + code + ").");
    }
  }

  const TExportSettings &Settings;
  HPDF_STATUS Error[2] = {HPDF_OK, 0};
  // Declared after Error, so it is destroyed first and the handler's target still exists while
  // libharu frees the document.
  std::unique_ptr<HPDF_Doc_Rec, TDocCloser> Doc;
  HPDF_Font Fonts[2] = {nullptr, nullptr};
  HPDF_Page Page = nullptr;
  TPaper Paper;
  TRgb Colour = Black;
};

}  // namespace

std::string TPdfExporter::Render(const TReportDocument &document) const {
  // The check runs before the renderer exists, so the conversions to HPDF_REAL get only finite
  // values within the limits.
  CheckExportable(document);
  TPdfRenderer renderer(Settings);
  RenderDocument(document, renderer);
  return renderer.Result();
}

}  // namespace zm::report
