// The DI form's printout: its values, its claim-line records and its pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/tests/TestEnvironment.h"
#include "report/FontMetrics.h"
#include "report/PrintDI.h"
#include "report/tests/DIReturn.h"

namespace zm::report {
namespace {

using test::MakeDIReturn;

// Checks the DI printout from the single value up to the whole document. The first tests read
// TdmPrintDI's captions, claim-line cursor and labels directly; the later ones call Print and
// search the texts of its pages, using the helpers AllTexts, Count and PageOf. A printer holds a
// plain pointer to the return, so in each test the return is created first and outlives it. Layout
// checks work in millimetres and allow 1e-9 for rounding.
TEST(PrintDI, CaptionsOfActivityAndFuelTypeCodes) {
  const struct {
    std::string Activity, Fuel;  // as stored
    std::string ActivityText, FuelText;
  } cases[] = {
      {"ROAD", "DSL", "ROAD - Road Transport", "DSL - Diesel"},
      {"MINE", "CNG", "MINE - Mining Operations", "CNG - Compressed Natural Gas"},
      {"NURS", "LNG", "NURS - Nursing & Medical", "LNG - Liquefied Natural Gas"},
      {"RAIL", "BIOD", "RAIL - Rail Transport", "BIOD - Biodiesel"},
      {"road", "DSL ", "road - Unknown Code", "DSL - Diesel"},  // small letters stay; the blank goes
      {"R0AD", "dsl", "RAD - Unknown Code", "dsl - Unknown"},    // the digit is dropped
      {"", "", " - Unknown Code", " - Unknown"},
      {"A_[z]", "X-1", "A_[z] - Unknown Code", "X - Unknown"},  // "A" to "z" in code order
  };
  // The code is cut down to its letters before it is looked up. In "X-1" both "-" and "1" sort
  // below "A", so "X" is left, while "[" and "_" lie between "Z" and "a" and stay.
  for (const auto &c : cases) {
    auto form = MakeDIReturn(0);
    // A claim line is three items in a row: activity, fuel type, quantity.
    form->SetMultiValue(diClaimLines, {c.Activity, c.Fuel, "001500"});
    TdmPrintDI print;
    print.FormFile = form.get();
    print.GotoFirstRecord();
    EXPECT_EQ(print.GetFieldValue("ACTIVITY"), c.ActivityText) << c.Activity;
    EXPECT_EQ(print.GetFieldValue("FUEL TYPE"), c.FuelText) << c.Fuel;
    EXPECT_EQ(print.GetFieldValue("QUANTITY"), "001500");
    EXPECT_EQ(print.GetFieldValue("activity"), std::nullopt);  // names compare exactly
  }
}

// The cursor works on whole groups of three items, and a read with no line under it gives nullopt,
// which differs from an empty text.
TEST(PrintDI, ClaimLineRecordsAreTheWholeLinesOfField11) {
  auto form = MakeDIReturn(0);
  TdmPrintDI print;
  print.FormFile = form.get();
  print.GotoFirstRecord();
  EXPECT_TRUE(print.CheckEOF());
  EXPECT_EQ(print.GetFieldValue("QUANTITY"), std::nullopt);  // no items: Null

  // Four items make 4 / 3 = 1 whole line. The printer sees the new items through its pointer once
  // the cursor is put back to the start.
  form->SetMultiValue(diClaimLines, {"ROAD", "DSL", "1", "AGRI"});  // the fourth item is ignored
  print.GotoFirstRecord();
  EXPECT_FALSE(print.CheckEOF());
  EXPECT_EQ(print.GetFieldValue("QUANTITY"), "1");
  print.TraverseBy(1);
  EXPECT_TRUE(print.CheckEOF());
  EXPECT_EQ(print.GetFieldValue("ACTIVITY"), std::nullopt);  // past the last line reads nothing

  // The cursor stands past the last line at this point, yet Print must still bring out the one
  // line, so it may not depend on where the cursor was left.
  const TReportDocument document = print.Print();
  int rows = 0;
  for (const TPage &page : document.Pages)
    for (const std::string &text : PageTexts(page)) rows += text == "ROAD - Road Transport";
  EXPECT_EQ(rows, 1);
}

TEST(PrintDI, ValueLabelsComeFromTheReturnsFields) {
  auto form = MakeDIReturn(1);
  // Eight digits are filled up with zeros on the left to eleven, 00004085616, and then grouped
  // 2-3-3-3.
  form->SetFieldValue(diABN, "4085616");
  // A date is cut after its second and fourth characters whatever its length, so "1" leaves the
  // month and year empty but keeps both slashes. Only a wholly empty date, as in the next field,
  // prints without slashes.
  form->SetFieldValue(diDeclarationDate, "1");
  form->SetFieldValue(diLatestPurchase, "");
  TdmPrintDI print;
  print.FormFile = form.get();
  print.FormValid = true;
  TDIPrintLabels l = print.rptPrintDIBeforePrint();
  EXPECT_EQ(l.lblEIN, "123 456 782");
  EXPECT_EQ(l.lblABN, "00 004 085 616");
  EXPECT_EQ(l.lblCAN, "001");
  EXPECT_EQ(l.lblEarliestPurchaseDate, "01/07/2007");
  EXPECT_EQ(l.lblLatestPurchaseDate, "");
  EXPECT_EQ(l.lblDeclarationDate, "1//");
  EXPECT_EQ(l.lblTimeTaken, "30");
  EXPECT_EQ(l.lblFormType, "Tax Zemra 2008 DI Form - Energy Grants Credit Scheme");
  EXPECT_EQ(l.lblEntityName, "Kestrel Haulage Pty Ltd");
  EXPECT_EQ(l.lblAgentContactName, "Jo Example");
  EXPECT_EQ(l.lblAgentPhoneAreaCode, "02");
  EXPECT_EQ(l.lblAgentPhoneNumber, "55501234");
  EXPECT_EQ(l.lblClientReference, "KESTREL01");
  EXPECT_EQ(l.lblAgentReference, "13000");
  // Joined by "or" under EXPECT_FALSE, this demands that none of the three marks shows; the "and"
  // further down demands that all of them do.
  EXPECT_FALSE(l.lblIsInvalidVisible || l.lblEntitySignatureVisible || l.lblAgentSignatureVisible);
  print.FormValid = false;
  // The labels are a copy made by the call, so they have to be fetched again after FormValid
  // changes.
  l = print.rptPrintDIBeforePrint();
  EXPECT_TRUE(l.lblIsInvalidVisible && l.lblEntitySignatureVisible && l.lblAgentSignatureVisible);
  // A short year is kept as it is: the pieces are "01", "07" and "200".
  EXPECT_EQ(PrintDate("0107200"), "01/07/200");
  EXPECT_EQ(PrintDate("0107"), "01/07/");
}

// Binary mode keeps line ends from being translated, so the comparison is byte for byte. A file
// that can't be opened reads as an empty text, so the caller asserts its saves first.
std::string FileBytes(const std::string &name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PrintDI, PrintingLeavesTheReturnAsItWas) {
  const zm::testing::TTempFolder dir;
  // Covers both a return whose claim-line field was never set and one that has lines.
  for (int lines : {0, 2}) {
    auto form = MakeDIReturn(lines);
    // SaveToFile writes to the name in FileName, so one return is saved under two names with
    // nothing but a Print between them.
    form->FileName = dir / "before.FRM";
    ASSERT_TRUE(form->SaveToFile());
    TdmPrintDI print;
    print.FormFile = form.get();
    print.Print();
    form->FileName = dir / "after.FRM";
    ASSERT_TRUE(form->SaveToFile());
    EXPECT_EQ(FileBytes(dir / "before.FRM"), FileBytes(dir / "after.FRM")) << lines;
  }
}

// All texts of the document, page by page, with the page of each.
struct TPlacedText {
  int Page;
  // Points into the document's pages, so it is valid only while that document lives and its items
  // stay put.
  const TTextItem *Item;
};
// Keeps the pages' own item order, which the tests take as reading order. Lines and boxes are left
// out. Call it on a named document, since the result points into it.
std::vector<TPlacedText> AllTexts(const TReportDocument &document) {
  std::vector<TPlacedText> texts;
  for (size_t p = 0; p < document.Pages.size(); ++p)
    for (const TPageItem &item : document.Pages[p].Items)
      if (const auto *t = std::get_if<TTextItem>(&item)) texts.push_back({int(p), t});
  return texts;
}

// Compares whole texts, so "Declaration" does not count "Entity's Declaration".
int Count(const TReportDocument &document, const std::string &text) {
  int n = 0;
  for (const TPlacedText &t : AllTexts(document)) n += t.Item->Text == text;
  return n;
}

// Gives the first page, counted from 0, that has exactly this text, or -1 if there is none. For a
// text that repeats, such as an activity caption, later places are not seen.
int PageOf(const TReportDocument &document, const std::string &text) {
  for (const TPlacedText &t : AllTexts(document))
    if (t.Item->Text == text) return t.Page;
  return -1;
}

// The form's texts in the order they must read, front to back.
const std::vector<std::string> FormOrder = {
    "CLAIM TYPE", "Scheme", "Energy Grants Credit scheme", "EGCS", "Scheme Document Type", "Claim Application",
    "CLAP", "Scheme Document Sub Type", "Standard", "STD", "CLAIM INFORMATION", "Application Type", "Claim", "CLM",
    "Fuel Purchase", "A. Earliest Fuel Purchase Date", "01/07/2007", "B. Latest Fuel Purchase Date", "30/06/2008",
    "Category", "Activity", "Fuel Type", "Quantity",
    // claim lines go here
    "Declaration", "Date declaration made", "15/07/2008", "Time taken to complete the form", "30", "(minutes)",
    "GENERIC PAYMENTS SYSTEM", "DECLARATIONS FOR ENERGY GRANT CREDITS SCHEME CLAIM",
    "This declaration is to be used if an entity chooses to use a third party for returning an EGCS Claim to the "
    "Tax Office.",
    "Entity's Declaration", "I declare that:",
    "1.   I am a person entitled to an energy grant under the Product Grants and Benefits Administration ACT 2000",
    "      (PGBAA), or a person duly authorised to make this claim on behalf of an eligible claimant.",
    "2.   I understand the obligations as a claimant for an energy grant under the PGBAA and that the consequences "
    "for failing to",
    "      meet these obligations include penalties and repayment of grants received.",
    "3.   All the information supplied in this claim is true and correct.",
    "4.   The claimant maintains records which substantiate purchase and usage of the fuel relating to this claim "
    "and will keep",
    "      these records for five years after the Tax Office receives this claim.",
    "5.   The fuel was purchased for use, or was used, by the claimant in eligible vehicle/s or equipment for an "
    "eligible purpose.",
    "Name", "Kestrel Haulage Pty Ltd", "Signature", "Date", "Tax Agent's Declaration", "I declare that:",
    "     \xB0     I have prepared this EGCS claim in accordance with the information supplied by the entity; and",
    "     \xB0     I am authorised by the entity to give the information in this EGCS claim to the Commissioner.",
    "Agent's signature", "Date", "Client Reference", "KESTREL01", "Contact Name", "Jo Example", "Agent's Phone No.",
    "02", "55501234", "Agent's Reference No.", "13000"};

// The parameters are the number of claim lines and whether the form is valid.
class PrintDIPages : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// Prints one return and checks it from several sides: what repeats on each page, the order of the
// body's texts, where the pages break, and that no two texts touch each other's area.
TEST_P(PrintDIPages, EveryBandInOrderOnPagesThatBreakCleanly) {
  const auto [lines, valid] = GetParam();
  auto form = MakeDIReturn(lines);
  TdmPrintDI print;
  print.FormFile = form.get();
  print.FormValid = valid;
  // A fixed clock makes the footer's time predictable. The month, day and time parts have one
  // digit each to show that they are padded: 5 July, 9:03:07 prints as "05/07/2008 09:03:07".
  print.Clock = [] { return TPrintTime{2008, 7, 5, 9, 3, 7}; };
  std::vector<TBandPlacement> placed;
  const TReportDocument document = print.Print(&placed);
  const TPaper &paper = document.Paper;
  EXPECT_EQ(document.JobName, "Report");
  EXPECT_EQ(paper.Width, 210.0);
  EXPECT_EQ(paper.Height, 297.0);
  EXPECT_EQ(paper.Margin, 6.35);

  // Header and footer on every page; the red marks only when invalid.
  const int pages = int(document.Pages.size());
  for (const char *text : {"EIN:", "123 456 782", "ABN:", "53 004 085 616", "CAN:", "001",
                           "Tax Zemra 2008 DI Form - Energy Grants Credit Scheme",
                           "THIS FORM CANNOT BE LODGED WITH THE ATO AS A PAPER REPRESENTATION OF THE FORM.",
                           "05/07/2008 09:03:07"})
    EXPECT_EQ(Count(document, text), pages) << text;
  EXPECT_EQ(Count(document, InvalidFormText), valid ? 0 : pages);
  // One mark for each of the two signature places, however many pages there are.
  EXPECT_EQ(Count(document, DoNotSignText), valid ? 0 : 2);
  for (const TPlacedText &t : AllTexts(document))
    EXPECT_EQ(t.Item->Colour, t.Item->Text == InvalidFormText || t.Item->Text == DoNotSignText ? Red : Black);

  // The body's texts in the form's order, the claim lines after the column
  // heads, which print once.
  std::vector<std::string> expected = FormOrder;
  // Finds the section title just after the column heads, since whole texts are compared. The
  // position holds only until expected is changed, so the rows are collected first and inserted in
  // one go.
  const auto at = std::find(expected.begin(), expected.end(), "Declaration");
  std::vector<std::string> rows;
  for (int i = 0; i < lines; ++i) {
    // Moves the printer's cursor by hand. The document is already made, so this can't alter it.
    print.ClaimLineIndex = i;
    rows.push_back(*print.GetFieldValue("ACTIVITY"));
    rows.push_back(*print.GetFieldValue("FUEL TYPE"));
    rows.push_back(std::to_string(1000 + i));
  }
  expected.insert(at, rows.begin(), rows.end());
  if (!valid) {
    // Searched afresh because the insertion above made earlier iterators invalid. The mark belongs
    // right behind its caption, hence the + 1.
    expected.insert(std::find(expected.begin(), expected.end(), "Signature") + 1, DoNotSignText);
    expected.insert(std::find(expected.begin(), expected.end(), "Agent's signature") + 1, DoNotSignText);
  }
  std::vector<std::string> body;
  // The body lies between the header band, 15.346 high, and the footer band, 12.7 high, inside the
  // margins: from 6.35 + 15.346 = 21.696 to 297 - 6.35 - 12.7 = 277.95. Change these with the
  // bands' heights, or header and footer texts slip into the body list.
  const double bodyTop = paper.Margin + 15.346, footerTop = paper.Height - paper.Margin - 12.7;
  for (const TPlacedText &t : AllTexts(document))
    if (t.Item->Frame.Top >= bodyTop - 1e-9 && t.Item->Frame.Bottom() <= footerTop + 1e-9)
      body.push_back(t.Item->Text);
  EXPECT_EQ(body, expected);

  // Page breaks: the column heads stay with the first claim line; the
  // declaration blocks are single bands, so each stays on one page.
  if (lines > 0) {
    EXPECT_EQ(PageOf(document, "Category"), PageOf(document, rows[0]));
  }
  EXPECT_EQ(PageOf(document, "GENERIC PAYMENTS SYSTEM"), PageOf(document, "Kestrel Haulage Pty Ltd"));
  EXPECT_EQ(PageOf(document, "Tax Agent's Declaration"), PageOf(document, "Agent's Reference No."));
  const int expectedPages = lines == 45 ? 3 : 2;
  EXPECT_EQ(pages, expectedPages);
  if (lines == 45) {
    // rows.back() is the last quantity, 1044, which no other text equals. The table must therefore
    // run over exactly one page break.
    EXPECT_EQ(PageOf(document, rows[0]) + 1, PageOf(document, rows.back()));
  }

  // Nothing overlaps, nothing is cut by its label or by the page.
  const TFontMetrics &m = TFontMetrics::Instance();
  for (int p = 0; p < pages; ++p) {
    std::vector<const TTextItem *> texts;
    for (const TPlacedText &t : AllTexts(document))
      if (t.Page == p) texts.push_back(t.Item);
    for (size_t i = 0; i < texts.size(); ++i) {
      const TTextItem &a = *texts[i];
      // The height of the letters is taken from the baseline and the font, not from the frame,
      // which may be taller than its text.
      const double aTop = a.Baseline - m.Ascent(a.Font), aBottom = a.Baseline + m.Descent(a.Font);
      EXPECT_GE(a.X, a.Frame.Left - 1e-9) << a.Text;
      EXPECT_LE(a.X + a.Width, a.Frame.Right() + 1e-9) << a.Text;
      EXPECT_GE(a.X, paper.Margin) << a.Text;
      EXPECT_LE(a.X + a.Width, paper.Width - paper.Margin) << a.Text;
      EXPECT_GE(aTop, paper.Margin) << a.Text;
      EXPECT_LE(aBottom, paper.Height - paper.Margin) << a.Text;
      // Starting at i + 1 compares each pair once and never a text with itself.
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const TTextItem &b = *texts[j];
        const double bTop = b.Baseline - m.Ascent(b.Font), bBottom = b.Baseline + m.Descent(b.Font);
        // Two rectangles are apart if one ends before the other begins, either across or down.
        // Sharing an edge is allowed.
        const bool apart = a.X + a.Width <= b.X || b.X + b.Width <= a.X || aBottom <= bTop || bBottom <= aTop;
        EXPECT_TRUE(apart) << "page " << p << ": \"" << a.Text << "\" overlaps \"" << b.Text << "\"";
      }
    }
  }
}

// Eight runs: no lines, one line, 20 lines that add no page, and 45 that need a third, each with a
// valid and an invalid form.
INSTANTIATE_TEST_SUITE_P(ValidAndInvalid, PrintDIPages,
                         ::testing::Combine(::testing::Values(0, 1, 20, 45), ::testing::Bool()));

TEST(PrintDI, ALongCaptionGrowsItsRowInsteadOfBeingCut) {
  auto form = MakeDIReturn(0);
  // Sixty letters without a blank can only be wrapped inside the word. The second, ordinary line
  // gives the first row a neighbour to be measured against.
  form->SetMultiValue(diClaimLines, {std::string(60, 'Q'), "DSL", "1", "ROAD", "DSL", "2"});
  TdmPrintDI print;
  print.FormFile = form.get();
  std::vector<TBandPlacement> placed;
  const TReportDocument document = print.Print(&placed);
  // The caption's lines run from the column heads to the fuel type's cell.
  const std::vector<TPlacedText> texts = AllTexts(document);
  // "Quantity" is the last column head, so the text after it is the first line of the first row's
  // activity.
  auto it = std::find_if(texts.begin(), texts.end(), [](auto &t) { return t.Item->Text == "Quantity"; });
  std::string activity;
  int captionLines = 0;
  // The leading ++it steps over "Quantity" itself. Each text up to the fuel type is one wrapped
  // line of the caption.
  for (++it; it != texts.end() && it->Item->Text != "DSL - Diesel"; ++it, ++captionLines) activity += it->Item->Text;
  std::string expected = std::string(60, 'Q') + " - Unknown Code";
  // Wrapping drops the blank at which a line breaks, so both sides are compared without blanks.
  expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
  activity.erase(std::remove(activity.begin(), activity.end(), ' '), activity.end());
  EXPECT_EQ(activity, expected);
  EXPECT_GT(captionLines, 1);
  const auto row = std::find_if(placed.begin(), placed.end(), [](auto &p) { return p.Band == "ClaimLine 0"; });
  ASSERT_NE(row, placed.end());
  // With both rows on one page, the distance between their tops is the height of the first.
  EXPECT_GT(std::next(row)->Top - row->Top, 6.0 + 1e-9);  // the first row grew
}

// A quantity text of numbered words, "Q0001 Q0002 ...", and the numbers of
// the words found in the texts given, in order.
std::string NumberedWords(int count) {
  std::string text;
  char word[16];
  for (int i = 1; i <= count; ++i) {
    // Four padded digits make every word five characters long, so 140 words with their blanks come
    // to 140 * 5 + 139 = 839.
    std::snprintf(word, sizeof word, "Q%04d", i);
    text += (i > 1 ? " " : "") + std::string(word);
  }
  return text;
}
// Reads the digits behind each "Q" up to the first other character: "Q0012 Q0013" gives 12, 13. A
// word that was lost, repeated, moved or split between its digits shows up as a different list.
std::vector<int> WordNumbers(const std::string &texts) {
  std::vector<int> numbers;
  for (size_t at = texts.find('Q'); at != std::string::npos; at = texts.find('Q', at + 1))
    numbers.push_back(std::atoi(texts.c_str() + at + 1));
  return numbers;
}

// The two sizes run the row over page ends by different amounts. The numbered words then prove
// that nothing is lost, doubled or out of order where it is cut.
TEST(PrintDI, AClaimLineHigherThanAPageRunsOnOverTheNextPagesWhole) {
  for (int words : {140, 400}) {  // some 840 and 2,400 characters
    auto form = MakeDIReturn(2);
    std::vector<std::string> items = form->ReadMultiValue(diClaimLines);
    // Index 5 is 1 * 3 + 2, the third item of the line with index 1.
    items[5] = NumberedWords(words);  // the second line's quantity
    form->SetMultiValue(diClaimLines, items);
    TdmPrintDI print;
    print.FormFile = form.get();
    print.FormValid = true;
    std::vector<TBandPlacement> placed;
    const TReportDocument document = print.Print(&placed);
    const TPaper &paper = document.Paper;
    const double bodyTop = paper.Margin + 15.346, footerTop = paper.Height - paper.Margin - 12.7;
    const TFontMetrics &m = TFontMetrics::Instance();
    std::string quantity;
    int firstPage = -1, lastPage = -1;
    for (const TPlacedText &t : AllTexts(document)) {
      const std::string &text = t.Item->Text;
      // The digit test keeps the column head "Quantity" out. The cast is needed because isdigit is
      // undefined for negative char values.
      if (text.size() < 2 || text[0] != 'Q' || !std::isdigit(static_cast<unsigned char>(text[1]))) continue;
      // The blank stands in for the one dropped where the line was wrapped.
      quantity += t.Item->Text + " ";
      // Texts come in page order, so the first match fixes firstPage and the last match leaves
      // lastPage.
      firstPage = firstPage < 0 ? t.Page : firstPage;
      lastPage = t.Page;
      // Every line whole on its page, inside the body and its box.
      EXPECT_GE(t.Item->Baseline - m.Ascent(t.Item->Font), bodyTop - 1e-9) << t.Item->Text;
      EXPECT_LE(t.Item->Baseline + m.Descent(t.Item->Font), footerTop + 1e-9) << t.Item->Text;
      EXPECT_GE(t.Item->Baseline - m.Ascent(t.Item->Font), t.Item->Frame.Top - 1e-9) << t.Item->Text;
      EXPECT_LE(t.Item->Baseline + m.Descent(t.Item->Font), t.Item->Frame.Bottom() + 1e-9) << t.Item->Text;
    }
    std::vector<int> expected;
    for (int i = 1; i <= words; ++i) expected.push_back(i);
    EXPECT_EQ(WordNumbers(quantity), expected) << words;
    EXPECT_GT(lastPage, firstPage) << words;  // it does run on
    // Its activity and fuel type print with it, and the form goes on after.
    EXPECT_EQ(Count(document, "AGRI - Agriculture"), 1);
    // MakeDIReturn gives its second line AGRI and LIKE. A count of one shows that these short
    // cells are not repeated on the pages the row runs on to.
    EXPECT_EQ(Count(document, "LIKE - Like Fuels"), 1);
    EXPECT_EQ(PageOf(document, "AGRI - Agriculture"), firstPage);
    // The next section starts on the page where the long row ends, not on a fresh one.
    EXPECT_EQ(PageOf(document, "Declaration"), lastPage);
    EXPECT_EQ(PageOf(document, "Tax Agent's Declaration") >= lastPage, true);
    const auto row = std::find_if(placed.begin(), placed.end(), [](auto &p) { return p.Band == "ClaimLine 1"; });
    ASSERT_NE(row, placed.end());
    // For a band that runs on, the placement names the page where it begins.
    EXPECT_EQ(row->Page, firstPage);
  }
}

}  // namespace
}  // namespace zm::report
