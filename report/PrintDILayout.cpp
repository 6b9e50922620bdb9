// The look of the printed DI form: its bands, labels, boxes and lines.
#include <algorithm>
#include <string>
#include <vector>

#include "report/FontMetrics.h"
#include "report/PrintDI.h"

namespace zm::report {

namespace {

constexpr TFontSpec Font8{8, false};
constexpr TFontSpec Font10{10, false};
constexpr TFontSpec Font10Bold{10, true};
constexpr TFontSpec Font11Bold{11, true};
constexpr TFontSpec Font12Bold{12, true};
constexpr TFontSpec Font14Bold{14, true};

// Columns of the fixed rows, from the left edge of the printable area.
constexpr double LabelLeft = 4.0;
constexpr double HeadingLeft = 1.0;
// The code column starts 0.2 mm before the value column ends (111.7 against 111.9), so the borders
// of neighbouring boxes run together instead of leaving a gap.
constexpr double ValueLeft = 57.7, ValueRight = 111.9;
constexpr double CodeLeft = 111.7, CodeRight = 138.1;
constexpr double DateRight = 90.0;
constexpr double WideRight = 190.0;
// Columns of the claim lines.
constexpr double ActivityLeft = ValueLeft, ActivityRight = ValueRight;
constexpr double FuelTypeLeft = CodeLeft, FuelTypeRight = 165.0;
// Overlaps the fuel type column by the same 0.2 mm, 164.8 against 165.0.
constexpr double QuantityLeft = 164.8, QuantityRight = WideRight;

constexpr double RowHeight = 5.6;     // a boxed value
// Leaves 1.4 mm between one boxed value and the next, as 7.0 - 5.6 shows.
constexpr double RowPitch = 7.0;      // from one fixed row to the next
constexpr double SignatureHeight = 10.0;
constexpr double TableRowHeight = 6.0;  // a claim line, before it grows
constexpr double BlockGap = 3.0;

constexpr double HeaderHeight = 15.346;
constexpr double FooterHeight = 12.7;

// Takes the right edge, not the width, because the columns are given by their edges: Rect(57.7, 0,
// 111.9, 5.6) is 54.2 wide.
TRectMM Rect(double left, double top, double right, double height) { return {left, top, right - left, height}; }

// Adds rows to a band one below the other.
class TBlock {
 public:
  // The writer adds its items to the caller's band, so the band must outlive the block.
  TBlock(TBand &band, double width) : W(band), Width(width) {}

  void Heading(const char *text, const TFontSpec &font, double height) {
    W.Label(Rect(HeadingLeft, Y, Width, height), text, font);
    Y += height + 0.8;
  }
  void Centred(const char *text, const TFontSpec &font) {
    // The height follows the font's own line height, so two centred lines in a row do not run into
    // each other.
    const double height = TFontMetrics::Instance().LineHeight(font) + 0.6;
    W.Label(Rect(0, Y, Width, height), text, font, TAlign::Centre);
    Y += height;
  }
  // Lines of running text, one label each, from the label column.
  void TextLines(const std::vector<const char *> &lines, const TFontSpec &font, double left = LabelLeft) {
    // Y moves down by one line height for each string, so a sentence that needs two printed lines
    // must be passed as two strings.
    const double height = TFontMetrics::Instance().LineHeight(font);
    for (const char *line : lines) {
      W.Label(Rect(left, Y, Width, height), line, font);
      Y += height;
    }
  }
  void Space(double mm) { Y += mm; }
  // A label with boxed values; each value is (left, right, text).
  struct TValue {
    double Left, Right;
    std::string Text;
    bool Boxed = true;
    TAlign Align = TAlign::Left;
  };
  void Row(const char *label, const std::vector<TValue> &values, double height = RowHeight,
           const TFontSpec &valueFont = Font10, TRgb valueColour = Black) {
    // The label keeps Font10 and its default colour whatever is chosen for the values, and its
    // frame ends 1 mm before the value column.
    W.Label(Rect(LabelLeft, Y, ValueLeft - 1, height), label, Font10);
    for (const TValue &v : values) {
      // An unboxed value lines up with the texts inside boxes.
      const TRectMM frame = v.Boxed ? Rect(v.Left, Y, v.Right, height)
                                    : Rect(v.Left + TBandWriter::BoxPadding, Y, v.Right, height);
      W.Label(frame, v.Text, valueFont, v.Align, v.Boxed, valueColour);
    }
    // Only the gap between rows is fixed, not the pitch: a normal row moves Y by 5.6 + 1.4 = 7.0,
    // a signature row by 10.0 + 1.4 = 11.4.
    Y += height + (RowPitch - RowHeight);
  }
  void Rule() {
    Y += 1.0;
    W.HLine(0, Width, Y);
    Y += 1.0;
  }
  // Call this last: it hands the final Y to the band, so that space left below the last row counts
  // towards the band's height.
  void Close() { W.GrowTo(Y); }

  TBandWriter W;
  double Width;
  // Top of the next row, measured from the top of the band. Each adding method draws at Y and then
  // moves it down.
  double Y = 0;
};

TBand Header(const TDIPrintLabels &l, double width) {
  TBand band{"Header", HeaderHeight, false, {}};
  TBandWriter w(band);
  const double top = 0.3, height = 3.6;
  // The values are references into the labels, which outlive this table. Each number has 8 mm for
  // its caption and 32 mm for its value, so the EIN ends at 40.0 and the ABN starts at 42.0.
  const struct {
    const char *Label;
    const std::string &Value;
    double Left;
  } ids[] = {{"EIN:", l.lblEIN, 0.0}, {"ABN:", l.lblABN, 42.0}, {"CAN:", l.lblCAN, 90.0}};
  for (const auto &id : ids) {
    w.Label(Rect(id.Left, top, id.Left + 8.0, height), id.Label, Font8);
    w.Label(Rect(id.Left + 8.0, top, id.Left + 40.0, height), id.Value, Font8);
  }
  w.Label(Rect(0, 5.2, width, 7.0), l.lblFormType, Font14Bold, TAlign::Centre);
  w.HLine(0, width, 14.0, 0.4);
  // Sets the height back to the constant, whatever the items drawn above did to it.
  band.Height = HeaderHeight;
  return band;
}

TBand Footer(const TDIPrintLabels &l, const std::string &printTime, double width) {
  TBand band{"Footer", FooterHeight, false, {}};
  TBandWriter w(band);
  // The mark has its own line at the top of the footer. The footer height is fixed, so the room
  // for it stays empty on a valid form and the body keeps the same space.
  if (l.lblIsInvalidVisible)
    w.Label(Rect(0, 1.0, width, 4.6), InvalidFormText, Font10Bold, TAlign::Centre, false, Red);
  w.Label(Rect(0, 6.2, width, 3.6),
          "THIS FORM CANNOT BE LODGED WITH THE ATO AS A PAPER REPRESENTATION OF THE FORM.", Font8, TAlign::Centre);
  w.Label(Rect(width - 32.0, 6.2, width, 3.6), printTime, Font8, TAlign::Right);
  band.Height = FooterHeight;
  return band;
}

// These rows are fixed texts, the same for each return, which is why the function takes no labels.
// Each row pairs a description with its code in the adjoining box.
TBand ClaimType(double width) {
  TBand band{"ClaimType", 0, false, {}};
  TBlock b(band, width);
  b.Space(1.0);
  b.Heading("CLAIM TYPE", Font11Bold, 5.5);
  b.Row("Scheme", {{ValueLeft, ValueRight, "Energy Grants Credit scheme"}, {CodeLeft, CodeRight, "EGCS"}});
  b.Row("Scheme Document Type", {{ValueLeft, ValueRight, "Claim Application"}, {CodeLeft, CodeRight, "CLAP"}});
  b.Row("Scheme Document Sub Type", {{ValueLeft, ValueRight, "Standard"}, {CodeLeft, CodeRight, "STD"}});
  b.Close();
  return band;
}

TBand ClaimInformation(double width) {
  TBand band{"ClaimInformation", 0, false, {}};
  TBlock b(band, width);
  b.Space(BlockGap);
  b.Heading("CLAIM INFORMATION", Font11Bold, 5.5);
  b.Row("Application Type", {{ValueLeft, ValueRight, "Claim"}, {CodeLeft, CodeRight, "CLM"}});
  b.Close();
  return band;
}

TBand FuelPurchase(const TDIPrintLabels &l, double width) {
  TBand band{"FuelPurchase", 0, false, {}};
  TBlock b(band, width);
  // The gap above a block belongs to the block's own band, so it moves with the block when the
  // pages are split.
  b.Space(BlockGap);
  b.Heading("Fuel Purchase", Font10Bold, 5.0);
  b.Row("A. Earliest Fuel Purchase Date", {{ValueLeft, DateRight, l.lblEarliestPurchaseDate}});
  b.Row("B. Latest Fuel Purchase Date", {{ValueLeft, DateRight, l.lblLatestPurchaseDate}});
  b.Close();
  return band;
}

// The claim lines' title: printed once, kept with the first claim line.
TBand ClaimLinesTitle(bool hasLines) {
  // Without claim lines the flag is false, so the title is not tied to the declaration band that
  // then follows it.
  TBand band{"ClaimLinesTitle", 0, hasLines, {}};
  TBandWriter w(band);
  const double top = BlockGap;
  w.Label(Rect(LabelLeft, top, ActivityLeft - 1, TableRowHeight), "Category", Font10Bold);
  w.Label(Rect(ActivityLeft, top, ActivityRight, TableRowHeight), "Activity", Font10Bold, TAlign::Left, true);
  w.Label(Rect(FuelTypeLeft, top, FuelTypeRight, TableRowHeight), "Fuel Type", Font10Bold, TAlign::Left, true);
  w.Label(Rect(QuantityLeft, top, QuantityRight, TableRowHeight), "Quantity", Font10Bold, TAlign::Left, true);
  return band;
}

// One claim line: activity, fuel type and quantity, each in a box; the row
// grows to hold a caption that needs more than one line.
TBand ClaimLine(const std::vector<std::string> &row, int index) {
  // The index starts from 0 and gives each row's band a name of its own.
  TBand band{"ClaimLine " + std::to_string(index), 0, false, {}};
  TBandWriter w(band);
  const double pad = TBandWriter::BoxPadding;
  const double lefts[3] = {ActivityLeft, FuelTypeLeft, QuantityLeft};
  const double rights[3] = {ActivityRight, FuelTypeRight, QuantityRight};
  const TAlign aligns[3] = {TAlign::Left, TAlign::Left, TAlign::Right};
  // Works in two passes: the first finds the tallest of the three cells, the second draws them.
  // The boxes need the row's final height, which is not known until each text has been measured.
  double height = TableRowHeight;
  // The row must hold three texts in the order activity, fuel type, quantity, matching the column
  // arrays above.
  for (int c = 0; c < 3; ++c)
    height = std::max(height, TBandWriter::WrappedHeight(Rect(lefts[c], 0, rights[c], TableRowHeight), row[c],
                                                         Font10, true));
  for (int c = 0; c < 3; ++c) {
    const TRectMM cell = Rect(lefts[c], 0, rights[c], height);
    w.Box(cell);
    // Marks where this cell's text begins among the band's items, so that the loop below leaves
    // the box and the earlier cells alone.
    const size_t before = band.Items.size();
    // The text is inset by the box padding on both sides, so the activity text has the column's
    // 54.2 mm less twice the padding.
    w.WrappedText(Rect(lefts[c] + pad, 0, rights[c] - pad, TableRowHeight), row[c], Font10, aligns[c]);
    // Every line of a wrapped text gets the whole cell as its frame, at the final row height, not
    // the one-row height it was written with.
    for (size_t i = before; i < band.Items.size(); ++i)
      if (auto *t = std::get_if<TTextItem>(&band.Items[i])) t->Frame = cell;
  }
  band.Height = height;
  return band;
}

TBand Declaration(const TDIPrintLabels &l, double width) {
  TBand band{"Declaration", 0, false, {}};
  TBlock b(band, width);
  b.Space(BlockGap + 1.0);
  b.Heading("Declaration", Font10Bold, 5.0);
  b.Row("Date declaration made", {{ValueLeft, DateRight, l.lblDeclarationDate}});
  // Row moves Y on, so the row's top is saved first to put "(minutes)" on the same line, 2 mm to
  // the right of the box that ends at 75.0.
  const double top = b.Y;
  b.Row("Time taken to complete the form", {{ValueLeft, 75.0, l.lblTimeTaken}});
  b.W.Label(Rect(77.0, top, 110.0, RowHeight), "(minutes)", Font10);
  b.Rule();
  b.Close();
  return band;
}

TBand EntityDeclaration(const TDIPrintLabels &l, double width) {
  TBand band{"EntityDeclaration", 0, false, {}};
  TBlock b(band, width);
  b.Space(BlockGap + 1.0);
  // Both title lines run across the full body width, unlike the headings, which start at
  // HeadingLeft.
  b.Centred("GENERIC PAYMENTS SYSTEM", Font12Bold);
  b.Centred("DECLARATIONS FOR ENERGY GRANT CREDITS SCHEME CLAIM", Font12Bold);
  b.Space(2.0);
  b.TextLines({"This declaration is to be used if an entity chooses to use a third party for returning an EGCS "
               "Claim to the Tax Office."},
              Font10, HeadingLeft);
  b.Space(2.0);
  b.Heading("Entity's Declaration", Font11Bold, 5.5);
  // A comma ends a printed line, while neighbouring literals without a comma are joined into one.
  // A missing comma would therefore merge two lines. The strings that begin with blanks continue
  // the numbered point above them and are indented to match its text.
  b.TextLines({"I declare that:",
               "1.   I am a person entitled to an energy grant under the Product Grants and Benefits Administration "
               "ACT 2000",
               "      (PGBAA), or a person duly authorised to make this claim on behalf of an eligible claimant.",
               "2.   I understand the obligations as a claimant for an energy grant under the PGBAA and that the "
               "consequences for failing to",
               "      meet these obligations include penalties and repayment of grants received.",
               "3.   All the information supplied in this claim is true and correct.",
               "4.   The claimant maintains records which substantiate purchase and usage of the fuel relating to this "
               "claim and will keep",
               "      these records for five years after the Tax Office receives this claim.",
               "5.   The fuel was purchased for use, or was used, by the claimant in eligible vehicle/s or equipment for "
               "an eligible purpose."},
              Font10, HeadingLeft);
  b.Space(3.0);
  b.Row("Name", {{ValueLeft, WideRight, l.lblEntityName}});
  // An invalid form has the warning printed in red inside the signature box. On a valid form the
  // text is empty and the box stays free for the signature.
  b.Row("Signature", {{ValueLeft, WideRight, l.lblEntitySignatureVisible ? DoNotSignText : ""}}, SignatureHeight,
        Font10, Red);
  // The empty text still draws a box, to be filled in by hand.
  b.Row("Date", {{ValueLeft, DateRight, ""}});
  b.Rule();
  b.Close();
  return band;
}

TBand AgentDeclaration(const TDIPrintLabels &l, double width) {
  TBand band{"AgentDeclaration", 0, false, {}};
  TBlock b(band, width);
  b.Space(BlockGap + 1.0);
  b.Heading("Tax Agent's Declaration", Font12Bold, 6.0);
  // The byte B0 is the Latin-1 degree sign, used here as a bullet. A hex escape swallows any hex
  // digits that follow it, so a blank must stay after it.
  b.TextLines({"I declare that:",
               "     \xB0     I have prepared this EGCS claim in accordance with the information supplied by the "
               "entity; and",
               "     \xB0     I am authorised by the entity to give the information in this EGCS claim to the "
               "Commissioner."},
              Font10, HeadingLeft);
  b.Space(3.0);
  // Works like the entity's signature row but has its own flag, so the two boxes can be marked
  // separately.
  b.Row("Agent's signature", {{ValueLeft, WideRight, l.lblAgentSignatureVisible ? DoNotSignText : ""}},
        SignatureHeight, Font10, Red);
  b.Row("Date", {{ValueLeft, DateRight, ""}});
  // The last value, false, turns the box off. Row then shifts the text right by the box padding,
  // so it lines up with the boxed values above.
  b.Row("Client Reference", {{ValueLeft, WideRight, l.lblClientReference, false}});
  b.Row("Contact Name", {{ValueLeft, WideRight, l.lblAgentContactName, false}});
  // Two boxes share one row, the area code from 57.7 to 72.0 and the number from 74.0 to 110.0.
  b.Row("Agent's Phone No.", {{ValueLeft, 72.0, l.lblAgentPhoneAreaCode}, {74.0, 110.0, l.lblAgentPhoneNumber}});
  b.Row("Agent's Reference No.", {{ValueLeft, WideRight, l.lblAgentReference, false}});
  b.Close();
  return band;
}

}  // namespace

// The order of the calls is the order on paper. The body width is taken from the paper once and
// handed to the bands that span it, while the claim line bands use fixed columns that end at
// 190.0.
TDIPrintBands LayoutDIPrint(const TDIPrintLabels &labels, const std::vector<std::vector<std::string>> &claimRows,
                            const std::string &printTime, const TPaper &paper) {
  const double width = paper.BodyWidth();
  TDIPrintBands bands;
  bands.Header = Header(labels, width);
  bands.Footer = Footer(labels, printTime, width);
  bands.Details.push_back(ClaimType(width));
  bands.Details.push_back(ClaimInformation(width));
  bands.Details.push_back(FuelPurchase(labels, width));
  // The title is added even when there are no claim lines, so the form then shows the column names
  // with no rows below.
  bands.Details.push_back(ClaimLinesTitle(!claimRows.empty()));
  for (size_t i = 0; i < claimRows.size(); ++i) bands.Details.push_back(ClaimLine(claimRows[i], int(i)));
  bands.Details.push_back(Declaration(labels, width));
  bands.Details.push_back(EntityDeclaration(labels, width));
  bands.Details.push_back(AgentDeclaration(labels, width));
  return bands;
}

}  // namespace zm::report
