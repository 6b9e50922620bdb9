#include "report/export/XlsExporter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "report/FontMetrics.h"
#include "report/export/CompoundFile.h"
#include "report/export/ExportLimits.h"

namespace zm::report {

namespace {

constexpr uint32_t MaxRows = 65536;
constexpr uint32_t MaxColumns = 256;
constexpr size_t MaxRecordData = 8224;
constexpr size_t MaxStringLength = 32767;
constexpr uint16_t DefaultCellXF = 15;
constexpr uint16_t RedColourIndex = 0x000A;  // red in the default palette
constexpr uint16_t AutomaticColour = 0x7FFF;

class TBytes {
 public:
  std::string Data;
  void U8(uint8_t v) { Data += char(v); }
  void U16(uint16_t v) {
    const char bytes[2] = {char(v & 0xFF), char(v >> 8)};
    Data.append(bytes, 2);
  }
  void U32(uint32_t v) {
    const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    Data.append(bytes, 4);
  }
  void Raw(std::string_view s) { Data.append(s); }
  size_t Size() const { return Data.size(); }
};

// One BIFF record: type, length, data.
void Record(TBytes &out, uint16_t type, const TBytes &data) {
  out.U16(type);
  out.U16(uint16_t(data.Size()));
  out.Raw(data.Data);
}

void Bof(TBytes &out, uint16_t kind) {
  TBytes d;
  d.U16(0x0600);  // BIFF8
  d.U16(kind);
  d.U16(0x0DBB);  // build
  d.U16(0x07CC);  // year
  d.U32(0);       // file history
  d.U32(0x06);    // lowest version that reads every record
  Record(out, 0x0809, d);
}

void Eof(TBytes &out) { Record(out, 0x000A, TBytes{}); }

struct TCellFormat {
  uint16_t Height = 200;  // twips
  bool Bold = false;
  bool Red = false;
  uint8_t Align = 1;  // 1 left, 2 centre, 3 right
  auto operator<=>(const TCellFormat &) const = default;
};

// Shares out the fonts and cell formats the cells use.
class TFormats {
 public:
  // The index of the cell XF of the format.
  uint16_t XFOf(const TCellFormat &format) {
    auto it = XFs.find(format);
    if (it != XFs.end()) return it->second;
    const uint16_t index = uint16_t(DefaultCellXF + 1 + XFs.size());
    XFs.emplace(format, index);
    Order.push_back(format);
    return index;
  }

  void Write(TBytes &out) const {
    // Fonts: the four standard ones (index 4 is never written), then one
    // per distinct size, weight and colour.
    std::vector<std::tuple<uint16_t, bool, bool>> fonts;
    auto fontIndex = [&fonts](uint16_t height, bool bold, bool red) {
      const auto key = std::make_tuple(height, bold, red);
      auto it = std::find(fonts.begin(), fonts.end(), key);
      if (it == fonts.end()) it = fonts.insert(fonts.end(), key);
      const size_t n = size_t(it - fonts.begin()) + 4;
      return uint16_t(n >= 4 ? n + 1 : n);  // the record number skips 4
    };
    std::vector<uint16_t> xfFont;
    for (const TCellFormat &f : Order) xfFont.push_back(fontIndex(f.Height, f.Bold, f.Red));
    for (int i = 0; i < 4; ++i) Font(out, 200, false, false);
    for (const auto &[height, bold, red] : fonts) Font(out, height, bold, red);
    // Cell formats: 15 style XFs, the default cell XF, then ours.
    for (int i = 0; i < 15; ++i) XF(out, 0, true, 0, i == 0 ? 0x00 : 0xF4);
    XF(out, 0, false, 0, 0x00);
    for (size_t i = 0; i < Order.size(); ++i) XF(out, xfFont[i], false, Order[i].Align, 0x18);
    // The built-in style Normal.
    TBytes style;
    style.U16(0x8000);
    style.U8(0);
    style.U8(0xFF);
    Record(out, 0x0293, style);
  }

 private:
  static void Font(TBytes &out, uint16_t height, bool bold, bool red) {
    TBytes d;
    d.U16(height);
    d.U16(0);
    d.U16(red ? RedColourIndex : AutomaticColour);
    d.U16(bold ? 700 : 400);
    d.U16(0);  // super/subscript
    d.U8(0);   // underline
    d.U8(2);   // family: swiss
    d.U8(0);   // character set
    d.U8(0);
    const std::string name = "Arial";
    d.U8(uint8_t(name.size()));
    d.U8(0);  // 8-bit characters
    d.Raw(name);
    Record(out, 0x0031, d);
  }

  static void XF(TBytes &out, uint16_t font, bool style, uint8_t align, uint8_t used) {
    TBytes d;
    d.U16(font);
    d.U16(0);                         // number format: General
    d.U16(style ? 0xFFF5 : 0x0001);   // locked; style XFs have no parent
    d.U8(uint8_t(align | (2 << 4)));  // vertical: bottom
    d.U8(0);                          // rotation
    d.U8(0);                          // indent
    d.U8(used);                       // attributes this XF sets
    d.U32(0);                         // borders
    d.U32(0);
    d.U16(0x20C0);  // pattern colours
    Record(out, 0x00E0, d);
  }

  std::map<TCellFormat, uint16_t> XFs;
  std::vector<TCellFormat> Order;
};

// The shared string table with its CONTINUE records and the EXTSST index.
void WriteStrings(TBytes &out, const std::vector<std::string_view> &strings, uint32_t references) {
  constexpr uint16_t Continue = 0x003C;
  const size_t perBucket = std::max<size_t>(8, strings.size() / 128 + 1);
  std::vector<std::pair<uint32_t, uint16_t>> buckets;  // stream position, offset in its record

  size_t recordStart = out.Size();
  TBytes record;
  record.U32(references);
  record.U32(uint32_t(strings.size()));
  uint16_t recordType = 0x00FC;
  auto flush = [&](uint16_t next) {
    Record(out, recordType, record);
    record = TBytes{};
    recordType = next;
    recordStart = out.Size();
  };
  for (size_t i = 0; i < strings.size(); ++i) {
    const std::string_view s = strings[i];
    // A string's header (3 bytes) and first character stay in one record.
    if (record.Size() + 4 > MaxRecordData) flush(Continue);
    if (i % perBucket == 0)
      buckets.emplace_back(uint32_t(recordStart + 4 + record.Size()), uint16_t(4 + record.Size()));
    record.U16(uint16_t(s.size()));
    record.U8(0);  // 8-bit characters
    size_t done = 0;
    while (done < s.size()) {
      const size_t room = MaxRecordData - record.Size();
      const size_t n = std::min(room, s.size() - done);
      record.Raw(s.substr(done, n));
      done += n;
      if (done < s.size()) {
        flush(Continue);
        record.U8(0);  // the rest is 8-bit characters too
      }
    }
  }
  flush(0);

  TBytes ext;
  ext.U16(uint16_t(perBucket));
  for (const auto &[position, offset] : buckets) {
    ext.U32(position);
    ext.U16(offset);
    ext.U16(0);
  }
  Record(out, 0x00FF, ext);
}

// One text in its cell.
struct TCell {
  uint32_t Row;
  uint16_t Col;
  const TTextItem *Item;
};

// Places the texts of the pages on the grid, each in a cell of its own.
// A page starts at its own place in the sheet (the page's number times the
// rows of a page), or below the rows the pages before it took, where they
// took more. A text goes into the cell under its anchor and vertical
// middle; where that cell is taken, a text on the same printed line moves
// to the next column to its right, any other moves down a row. The texts
// of a page are placed top to bottom, and none goes above one placed
// before it, so the sheet keeps the reading order of the page.
class TGridPlacer {
 public:
  TGridPlacer(const TReportDocument &document, double gridH, double gridW)
      : Paper(document.Paper), GridH(gridH), GridW(gridW) {
    // The paper is at most MaxPaperSide high and a grid row at least a
    // micrometre: the count is exact in 64 bits.
    RowsPerPage = uint64_t(std::ceil(Paper.Height / GridH - 1e-9));
    if (std::floor(Paper.Width / GridW) >= MaxColumns)
      throw EExportError("The report is too wide for an Excel worksheet.");
  }

  // Adds the cells of the page, sorted by row, then column, to cells.
  void Place(const TPage &page, size_t pageIndex, std::vector<TCell> &cells) {
    const uint64_t base = std::max<uint64_t>(uint64_t(pageIndex) * RowsPerPage, NextRow);
    if (base >= MaxRows) throw TooLong();
    const TFontMetrics &metrics = TFontMetrics::Instance();
    Texts.clear();
    for (const TPageItem &item : page.Items) {
      const auto *text = std::get_if<TTextItem>(&item);
      if (!text || text->Text.find_first_not_of(' ') == std::string::npos) continue;
      double anchor = text->X;
      if (text->Align == TAlign::Centre) anchor = text->X + text->Width / 2;
      if (text->Align == TAlign::Right) anchor = text->X + text->Width;
      const double middle = text->Baseline - (metrics.Ascent(text->Font) - metrics.Descent(text->Font)) / 2;
      // Both on the paper (a text wider than its frame is cut at it), so
      // the cell lies within the page's rows and the sheet's columns.
      const double x = std::clamp(anchor, 0.0, Paper.Width), y = std::clamp(middle, 0.0, Paper.Height);
      const uint32_t row = uint32_t(std::min<uint64_t>(uint64_t(y / GridH), RowsPerPage - 1));
      const uint16_t col = uint16_t(std::min<double>(std::floor(x / GridW), MaxColumns - 1));
      Texts.push_back({text, middle, metrics.LineHeight(text->Font) / 2, row, col});
    }
    std::stable_sort(Texts.begin(), Texts.end(), [](const TText &a, const TText &b) {
      return a.Middle < b.Middle || (a.Middle == b.Middle && a.Item->X < b.Item->X);
    });

    Taken.clear();
    const size_t first = cells.size();
    uint64_t row = 0;
    for (size_t i = 0; i < Texts.size(); ++i) {
      const TText &text = Texts[i];
      row = std::max<uint64_t>(row, text.Row);
      for (;; ++row) {
        if (base + row >= MaxRows) throw TooLong();
        if (Taken.size() <= row) Taken.resize(row + 1);
        const auto col = FreeColumn(Taken[row], text);
        if (!col) continue;
        Taken[row].push_back({*col, i});
        cells.push_back({uint32_t(base + row), *col, text.Item});
        break;
      }
    }
    NextRow = std::max(NextRow, base + Taken.size());
    std::sort(cells.begin() + std::ptrdiff_t(first), cells.end(),
              [](const TCell &a, const TCell &b) { return a.Row < b.Row || (a.Row == b.Row && a.Col < b.Col); });
  }

 private:
  struct TText {
    const TTextItem *Item;
    double Middle;
    double HalfLine;  // texts nearer than this stand on one printed line
    uint32_t Row;
    uint16_t Col;
  };
  // The columns taken in one row of the page, with the text in each.
  using TRow = std::vector<std::pair<uint16_t, size_t>>;

  // The column the text takes in the row: its own, or the first free one
  // right of it past texts of its printed line; none where another line's
  // text or the sheet's edge is in the way.
  std::optional<uint16_t> FreeColumn(const TRow &row, const TText &text) const {
    for (uint32_t col = text.Col; col < MaxColumns; ++col) {
      const auto taken = std::find_if(row.begin(), row.end(), [col](const auto &c) { return c.first == col; });
      if (taken == row.end()) return uint16_t(col);
      const TText &other = Texts[taken->second];
      if (std::abs(other.Middle - text.Middle) >= std::min(other.HalfLine, text.HalfLine)) return std::nullopt;
    }
    return std::nullopt;
  }

  static EExportError TooLong() { return EExportError("The report has too many pages for an Excel worksheet."); }

  const TPaper &Paper;
  const double GridH, GridW;
  uint64_t RowsPerPage = 1;
  uint64_t NextRow = 0;
  std::vector<TText> Texts;
  std::vector<TRow> Taken;
};

class TXlsWriter {
 public:
  explicit TXlsWriter(const TExportSettings &settings) : Settings(settings) {}

  std::string Write(const TReportDocument &document) {
    CheckExportable(document);
    const double gridH = std::max(1, Settings.ExcelGridHeight) / 1000.0;
    const double gridW = std::max(1, Settings.ExcelGridWidth) / 1000.0;

    std::vector<TCell> cellRecords;
    TGridPlacer placer(document, gridH, gridW);
    for (size_t p = 0; p < document.Pages.size(); ++p) placer.Place(document.Pages[p], p, cellRecords);

    // The cells' strings, shared, and their formats.
    std::vector<std::string_view> strings;
    std::unordered_map<std::string_view, uint32_t> stringIndex;
    stringIndex.reserve(cellRecords.size());
    std::vector<uint16_t> cellXF;
    std::vector<uint32_t> cellString;
    cellXF.reserve(cellRecords.size());
    cellString.reserve(cellRecords.size());
    for (const TCell &cell : cellRecords) {
      const TTextItem &text = *cell.Item;
      std::string_view value(text.Text);
      if (value.size() > MaxStringLength) value = value.substr(0, MaxStringLength);
      TCellFormat format;
      format.Height = uint16_t(std::lround(text.Font.Size * 20));
      format.Bold = text.Font.Bold;
      format.Red = text.Colour == Red;
      format.Align = text.Align == TAlign::Right ? 3 : text.Align == TAlign::Centre ? 2 : 1;
      auto [it, added] = stringIndex.emplace(value, uint32_t(strings.size()));
      if (added) strings.push_back(value);
      cellXF.push_back(Formats.XFOf(format));
      cellString.push_back(it->second);
    }

    // The worksheet. Its rows keep the grid's height, up to Excel's
    // highest row (409 points).
    const uint16_t rowHeight = uint16_t(std::min(8180L, std::lround(gridH / 25.4 * 1440)));
    TBytes sheet;
    sheet.Data.reserve(cellRecords.size() * 14 + cellRecords.size() / 2 * 20 + 1024);
    Bof(sheet, 0x0010);
    {
      TBytes d;
      d.U16(1);  // row heights do not follow the font
      d.U16(rowHeight);
      Record(sheet, 0x0225, d);
    }
    {
      TBytes d;
      const uint16_t width = uint16_t(std::min(65535L, std::lround(ColumnWidthUnits(gridW))));
      d.U16(0);
      d.U16(uint16_t(MaxColumns - 1));
      d.U16(width);
      d.U16(DefaultCellXF);
      d.U16(0);
      d.U16(0);
      Record(sheet, 0x007D, d);
    }
    {
      uint32_t lastRow = 0, lastCol = 0;
      for (const TCell &c : cellRecords) {
        lastRow = std::max(lastRow, c.Row + 1);
        lastCol = std::max<uint32_t>(lastCol, c.Col + 1u);
      }
      TBytes d;
      d.U32(0);
      d.U32(lastRow);
      d.U16(0);
      d.U16(uint16_t(lastCol));
      d.U16(0);
      Record(sheet, 0x0200, d);
    }
    // The cells come sorted by row, then column: a row's cells stand
    // together, its first and last cell at its ends.
    for (size_t first = 0; first < cellRecords.size();) {
      size_t end = first;
      while (end < cellRecords.size() && cellRecords[end].Row == cellRecords[first].Row) ++end;
      sheet.U16(0x0208);  // ROW, written in place
      sheet.U16(16);
      sheet.U16(uint16_t(cellRecords[first].Row));
      sheet.U16(cellRecords[first].Col);
      sheet.U16(uint16_t(cellRecords[end - 1].Col + 1));
      sheet.U16(rowHeight);
      sheet.U16(0);
      sheet.U16(0);
      sheet.U16(0x0140);  // custom height
      sheet.U16(DefaultCellXF);
      first = end;
    }
    for (size_t i = 0; i < cellRecords.size(); ++i) {
      sheet.U16(0x00FD);  // LABELSST, written in place
      sheet.U16(10);
      sheet.U16(uint16_t(cellRecords[i].Row));
      sheet.U16(cellRecords[i].Col);
      sheet.U16(cellXF[i]);
      sheet.U32(cellString[i]);
    }
    {
      TBytes d;
      d.U16(0x06B6);
      d.U16(0);
      d.U16(0);
      d.U16(0x40);
      d.U16(0);
      d.U16(0);
      d.U16(0);
      d.U32(0);
      Record(sheet, 0x023E, d);
    }
    Eof(sheet);

    // The workbook globals, with the sheet's position filled in last.
    TBytes globals;
    Bof(globals, 0x0005);
    {
      TBytes d;
      d.U16(1200);  // code page: UTF-16
      Record(globals, 0x0042, d);
    }
    {
      TBytes d;
      d.U16(0);
      d.U16(0);
      d.U16(0x3A5C);
      d.U16(0x23BE);
      d.U16(0x0038);
      d.U16(0);
      d.U16(0);
      d.U16(1);
      d.U16(0x0258);
      Record(globals, 0x003D, d);
    }
    Formats.Write(globals);
    const size_t boundSheetAt = globals.Size() + 4;
    {
      TBytes d;
      d.U32(0);  // filled in below
      d.U8(0);   // visible
      d.U8(0);   // worksheet
      const std::string name = "Report";
      d.U8(uint8_t(name.size()));
      d.U8(0);
      d.Raw(name);
      Record(globals, 0x0085, d);
    }
    WriteStrings(globals, strings, uint32_t(cellRecords.size()));
    Eof(globals);
    const uint32_t sheetAt = uint32_t(globals.Size());
    for (int i = 0; i < 4; ++i) globals.Data[boundSheetAt + i] = char((sheetAt >> (8 * i)) & 0xFF);

    globals.Raw(sheet.Data);
    TCompoundFileWriter file;
    file.AddStream("Workbook", std::move(globals.Data));
    return file.Build();
  }

 private:
  // A column width in 1/256 of the width of the digit zero of Arial 10
  // (seven pixels at 96 dots per inch, with five pixels of padding).
  static double ColumnWidthUnits(double mm) {
    const double pixels = mm / 25.4 * 96;
    return std::max(0.0, (pixels - 5) / 7) * 256;
  }

  const TExportSettings &Settings;
  TFormats Formats;
};

}  // namespace

std::string TXlsExporter::Render(const TReportDocument &document) const { return TXlsWriter(Settings).Write(document); }

}  // namespace zm::report
