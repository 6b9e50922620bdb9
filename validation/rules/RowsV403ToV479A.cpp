// The edit-code rows of the registration and report-request rules (V403 to
// V479A). One row per code; inputs in the rule's parameter order. The codes
// that the shipped specifications name come first.
#include "validation/EditCodeDispatch.h"
#include "validation/rules/RegistrationRules.h"
#include "validation/rules/ReportRequestRules.h"

namespace zm {

void AddEditRowsV403ToV479A(TEditCodeTable &VTable, TEditCodeTable &) {
  using namespace EditInput;
  const TEditRow Rows[] = {
      // Named by schedule BH.
      EditRow("V403", RuleV403, Val("FEK"), Val("FEL"), Val("FEM"), Desc),
      EditRow("V404", RuleV404, Val("FDX"), Val("FDY"), Val("FDZ"), Val("FEA"), Val("FED"), Val("FEI"), Val("FEN"),
              Val("FEG"), Val("FEJ"), Desc),

      // ABN registration.
      EditRow("V405A", RuleV405A, Val("FFB"), Val("FFO"), Desc),
      EditRow("V405B", RuleV405B, Val("FFO"), Val("FFB"), Desc),
      EditRow("V406A", RuleV406A, Val("FTT"), Val("FFB"), Val("FLE"), Val("GSA")),
      EditRow("V409", RuleV409, Val("FFI"), Val("FFB"), Desc),
      EditRow("V410", RuleV410, Val("FFH"), Val("FFB"), Desc),
      EditRow("V416A", RuleV416A, Val("FFJ"), Desc),
      EditRow("V416B", RuleV416B, Val("FFJ"), Desc),
      // Trading names.
      EditRow("V430A", RuleV430A, All("DYP"), Val("FCJ"), Desc),
      EditRow("V430B", RuleV430B, Val("FCJ"), All("DYP"), Desc),
      // Report requests.
      EditRow("V452", RuleV452, Val("BGA"), Val("BKK"), Val("BKL")),
      EditRow("V453", RuleV453, Val("BKK"), Val("BKL")),
      // The controller is asked for the office first, then for the gateway.
      CustomRow("V456", {},
                [](TEditCall &C, std::string &Messages) {
                  const std::string Office = External("LodgementOffice").Get(C);
                  const std::string Gateway = External("CEGAddress").Get(C);
                  RuleV456(Val("BGA").Get(C), Val("BGD").Get(C), Gateway, Office, Messages, false);
                }),
      EditRow("V457A", RuleV457A, Val("BGA"), Val("BGB"), Val("BGC")),
      EditRow("V457B", RuleV457B, Val("BGA"), Val("BGB"), Val("BGC")),
      EditRow("V458A", RuleV458A, Val("BKK"), Val("BKM"), Val("BGD")),
      EditRow("V458B", RuleV458B, Val("BKK"), Val("BKM"), Val("BGD")),
      EditRow("V460A", RuleV460A, Val("BKL"), Val("BGE")),
      EditRow("V460B", RuleV460B, Val("BKL"), Val("BGE")),
      EditRow("V461", RuleV461, Val("BKL"), Val("BKM"), Val("BGD")),
      EditRow("V464", RuleV464, Val("BGE"), External("ELSRegNo")),
      // Personal details.
      EditRow("V471A", RuleV471A, Val("BFG"), Val("ABT")),
      EditRow("V471B", RuleV471B, Val("BFG"), Val("ABT")),
      EditRow("V479A", RuleV479A, Val("DZE"), Val("FGK"), Desc),
      // Codes the rule library cannot check; their rules never fail.
      EditRow("V450", RuleV450, Val("AWR"), Val("BGF"), Val("AAT")),
      EditRow("V454", RuleV454),
      EditRow("V455", RuleV455, Val("BKK"), Val("BKL")),
      EditRow("V459", RuleV459, Val("BGE")),
      EditRow("V463", RuleV463, Val("BGE")),
      EditRow("V468", RuleV468, Val("AAE")),
      EditRow("V469", RuleV469, Val("AAE")),
  };
  for (const TEditRow &Row : Rows) VTable.Add(Row);
}

}  // namespace zm
