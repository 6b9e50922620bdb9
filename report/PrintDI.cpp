/*
 * Turns one return's stored fields into the printout: labels with formatted numbers and dates, and
 * claim rows with captions for their codes, laid out as bands and then split into pages. The claim
 * field is a flat list in which three items in a row make one claim line, and both the record
 * access and Print decode it through ClaimLineValue. ClaimLineIndex is the shared cursor: CheckEOF
 * and GetFieldValue look at it, and Print moves it over the lines. FormFile must be set before the
 * return is read.
 */
#include "report/PrintDI.h"

#include <algorithm>
#include <string_view>

#include "returndata/DIFormFileObject.h"
#include "base/Text.h"
#include "returndata/identifiers/TaxIdentifiers.h"

namespace zm::report {

namespace {

struct TCaption {
  const char *Code;
  const char *Description;
};

// The printout keeps its own captions; three differ from the choices of the
// Client Details screen.
constexpr TCaption ActivityCaptions[] = {
    {"ROAD", "Road Transport"},     {"AGRI", "Agriculture"},          {"ELEC", "Generate Electricity"},
    {"FISH", "Fishing"},            {"FSTY", "Forestry"},             {"MARI", "Marine Transport"},
    {"MINE", "Mining Operations"},  {"NURS", "Nursing & Medical"},    {"SPEC", "Specified Industrial"},
    {"RAIL", "Rail Transport"},     {"BURN", "Burner Use"},
};
constexpr const char *UnknownActivity = "Unknown Code";

constexpr TCaption FuelTypeCaptions[] = {
    {"DSL", "Diesel"},  {"LIKE", "Like Fuels"},       {"ETL", "Ethanol"},          {"LPG", "Liquid Petroleum Gas"},
    {"LNG", "Liquefied Natural Gas"}, {"BIOD", "Biodiesel"}, {"SPDI", "Specified Diesel"},
    {"CNG", "Compressed Natural Gas"},
};
constexpr const char *UnknownFuelType = "Unknown";

template <size_t N>
std::string Caption(const std::string &code, const TCaption (&table)[N], const char *fallback) {
  // The comparison is exact, so "road" becomes "road - Unknown Code" among the activities, and an
  // empty code prints as just " - Unknown Code".
  for (const TCaption &row : table)
    if (code == row.Code) return code + " - " + row.Description;
  return code + " - " + fallback;
}

// The characters from "A" to "z" in code order.
constexpr TCharSet CodeChars = TCharSet::Range('A', 'z');

// The value of a pipeline field of claim line `line` of field 11's items.
std::optional<std::string> ClaimLineValue(const std::vector<std::string> &items, int32_t line,
                                          const std::string &fieldName) {
  if (items.empty()) return std::nullopt;
  // Only whole claim lines are records.
  if (line < 0 || line >= int32_t(items.size() / 3)) return std::nullopt;
  const size_t first = size_t(line) * 3;
  // Digits and blanks fall outside the kept range, so "ROAD " still finds its caption.
  if (fieldName == "ACTIVITY") return TdmPrintDI::ActivityText(KeepChars(items[first], CodeChars));
  if (fieldName == "FUEL TYPE") return TdmPrintDI::FuelTypeText(KeepChars(items[first + 1], CodeChars));
  // The quantity is passed on as stored, with no filtering.
  if (fieldName == "QUANTITY") return items[first + 2];
  return std::nullopt;
}

constexpr const char *FormTitleStart = "Tax Zemra ";
constexpr const char *FormTitleEnd = " DI Form - Energy Grants Credit Scheme";

}  // namespace

std::string TdmPrintDI::ActivityText(const std::string &code) {
  return Caption(code, ActivityCaptions, UnknownActivity);
}

std::string TdmPrintDI::FuelTypeText(const std::string &code) {
  return Caption(code, FuelTypeCaptions, UnknownFuelType);
}

int32_t TdmPrintDI::ClaimLineCount() const {
  // The division drops an incomplete last line: 7 items count as 2 lines.
  return int32_t(FormFile->ReadMultiValue(diClaimLines).size() / 3);
}

bool TdmPrintDI::CheckEOF() const { return ClaimLineIndex >= ClaimLineCount(); }

std::optional<std::string> TdmPrintDI::GetFieldValue(const std::string &fieldName) const {
  return ClaimLineValue(FormFile->ReadMultiValue(diClaimLines), ClaimLineIndex, fieldName);
}

std::string PrintDate(const std::string &stored) {
  if (stored.empty()) return stored;
  std::string text = stored;
  // The first "/" moves the rest by one place, so the second goes in at 5: "01072005" becomes
  // "01/072005", then "01/07/2005". The min keeps insert within the text, where a larger position
  // would throw; "5" becomes "5//".
  text.insert(std::min<size_t>(2, text.size()), "/");
  text.insert(std::min<size_t>(5, text.size()), "/");
  return text;
}

TDIPrintLabels TdmPrintDI::rptPrintDIBeforePrint() const {
  TDIPrintLabels l;
  const TBaseFormFileObject &form = *FormFile;
  l.lblEIN = FormatTFN(form.GetFieldValue(diEIN));
  l.lblABN = FormatABN(form.GetFieldValue(diABN));
  l.lblCAN = form.GetFieldValue(diABNDivision);
  l.lblEarliestPurchaseDate = PrintDate(form.GetFieldValue(diEarliestPurchase));
  l.lblLatestPurchaseDate = PrintDate(form.GetFieldValue(diLatestPurchase));
  l.lblDeclarationDate = PrintDate(form.GetFieldValue(diDeclarationDate));
  l.lblTimeTaken = form.GetFieldValue(diMinutesTaken);
  l.lblFormType = FormTitleStart + IntToStr(DIFormYear) + FormTitleEnd;
  // One flag drives all three marks. FormValid starts as false, so a return is printed as invalid
  // until the caller says otherwise.
  l.lblIsInvalidVisible = !FormValid;
  l.lblEntitySignatureVisible = l.lblIsInvalidVisible;
  l.lblAgentSignatureVisible = l.lblIsInvalidVisible;
  l.lblEntityName = form.GetFieldValue(diEntityName);
  l.lblAgentContactName = form.GetFieldValue(diAgentContactName);
  l.lblAgentPhoneAreaCode = form.GetFieldValue(diAgentPhoneArea);
  l.lblAgentPhoneNumber = form.GetFieldValue(diAgentPhoneNumber);
  l.lblClientReference = form.GetFieldValue(diClientReference);
  l.lblAgentReference = form.GetFieldValue(diTaxAgentNumber);
  return l;
}

TReportDocument TdmPrintDI::Print(std::vector<TBandPlacement> *placements) {
  const TDIPrintLabels labels = rptPrintDIBeforePrint();
  // The claim lines are read once for the whole print; the records are the
  // same the pipeline's events give one at a time.
  const std::vector<std::string> items = FormFile->ReadMultiValue(diClaimLines);
  const int32_t count = int32_t(items.size() / 3);
  std::vector<std::vector<std::string>> rows;
  rows.reserve(size_t(count));
  // The loop uses the object's own cursor, so a position set by the caller is lost and the cursor
  // ends at count.
  for (GotoFirstRecord(); ClaimLineIndex < count; TraverseBy(1))
    rows.push_back({ClaimLineValue(items, ClaimLineIndex, "ACTIVITY").value_or(""),
                    ClaimLineValue(items, ClaimLineIndex, "FUEL TYPE").value_or(""),
                    ClaimLineValue(items, ClaimLineIndex, "QUANTITY").value_or("")});
  TReportDocument document;
  const TDIPrintBands bands =
      LayoutDIPrint(labels, rows, FormatPrintTime(Clock ? Clock() : SystemPrintTime()), document.Paper);
  // Pagination gets the same paper that the bands were laid out for. The print time was taken
  // once, before this step, so it cannot differ between pages.
  document.Pages = Paginate(document.Paper, bands.Header, bands.Footer, bands.Details, placements);
  return document;
}

}  // namespace zm::report
