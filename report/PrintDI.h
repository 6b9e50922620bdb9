// The DI form's printout: reads one return (never changing it) and lays the
// form out as pages: the header with the claimant's identifiers and the
// form title, the fixed claim-type rows, the fuel purchase dates, one row
// per claim line, the declaration details, the entity's and the tax agent's
// declarations with their signature boxes, and a footer that marks an
// invalid return.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/Band.h"
#include "report/PageModel.h"
#include "report/Paginator.h"
#include "report/PrintClock.h"

namespace zm {
class TBaseFormFileObject;
}

namespace zm::report {

// The value labels of the form, as the printout fills them before it lays
// the pages out.
struct TDIPrintLabels {
  std::string lblEIN, lblABN, lblCAN;
  std::string lblFormType;
  std::string lblEarliestPurchaseDate, lblLatestPurchaseDate, lblDeclarationDate;
  std::string lblTimeTaken;
  std::string lblEntityName, lblAgentContactName, lblAgentPhoneAreaCode, lblAgentPhoneNumber;
  std::string lblClientReference, lblAgentReference;
  bool lblIsInvalidVisible = false;
  bool lblEntitySignatureVisible = false;
  bool lblAgentSignatureVisible = false;
};

// The texts of the form.
inline constexpr const char *InvalidFormText = "FORM CONTAINS V-ERRORS AND IS NOT VALID";
inline constexpr const char *DoNotSignText = "This form is not valid. Do not sign.";

class TdmPrintDI {
 public:
  const TBaseFormFileObject *FormFile = nullptr;  // not owned; set before printing
  bool FormValid = false;                         // the last validation found no V-code
  int32_t ClaimLineIndex = 0;                     // the claim line being printed, from 0
  TPrintClock Clock = SystemPrintTime;            // the footer's date and time

  // A code (already reduced to "A".."z") followed by its caption.
  static std::string ActivityText(const std::string &code);
  static std::string FuelTypeText(const std::string &code);

  // The claim lines' data, one record per whole claim line of field 11.
  void GotoFirstRecord() { ClaimLineIndex = 0; }
  void TraverseBy(int32_t step) { ClaimLineIndex += step; }
  bool CheckEOF() const;
  // The value of "ACTIVITY", "FUEL TYPE" or "QUANTITY" (compared exactly)
  // of the current claim line; nothing (Null) when field 11 holds no item
  // or for any other name.
  std::optional<std::string> GetFieldValue(const std::string &fieldName) const;

  // Fills the value labels and the invalid marks from the return.
  TDIPrintLabels rptPrintDIBeforePrint() const;

  // The form laid out on A4 pages, named for the print job "Report".
  // Placements, when given, receive the page of every detail band.
  TReportDocument Print(std::vector<TBandPlacement> *placements = nullptr);

 private:
  int32_t ClaimLineCount() const;
};

// The stored ddmmyyyy date text with "/" put before its third and sixth
// characters (at the end when the text is shorter); empty stays empty.
std::string PrintDate(const std::string &stored);

// The bands of the form: the header, the footer, and the detail bands in
// order (the fixed blocks, the claim-line title and one row per claim line,
// the declaration and the two declaration blocks).
struct TDIPrintBands {
  TBand Header, Footer;
  std::vector<TBand> Details;
};
TDIPrintBands LayoutDIPrint(const TDIPrintLabels &labels, const std::vector<std::vector<std::string>> &claimRows,
                            const std::string &printTime, const TPaper &paper);

}  // namespace zm::report
