// The rows of the rule catalogue V1203 to V1638B (without the DI form's
// codes of that range): client details, email addresses, correspondence
// preferences with their L and Z schedules, and PAYG withholding
// registration. One row per code; inputs in the rule's parameter order.
#include "validation/EditCodeDispatch.h"
#include "validation/rules/ClientDetailRules.h"
#include "validation/rules/EmailRules.h"
#include "validation/rules/PAYGRules.h"
#include "validation/rules/PreferenceRules.h"

namespace zm {

// Runs as one of the row sets that RegisterEditRowSets calls; the M table stays unnamed because
// this catalogue brings no M notes. Nothing is read from a return here: a row keeps descriptions
// of its inputs and asks the controller for the values at each call, so the same row serves the
// main form and its schedules.
void AddEditRowsV1203ToV1638B(TEditCodeTable &VTable, TEditCodeTable &) {
  using namespace EditInput;
  // V1624A to V1624C are MainOnly and read ScheduleNames; V1624D and V1624E also run inside a
  // schedule, so they take MainScheduleNames, which gives the parent's list there. V1628 mixes
  // both sides: GRU comes from the main form, GRW, GRX and GRY from the schedule itself, and
  // ScheduleOnly keeps it out of the main controller, where ParentVal would be empty. Inputs match
  // the rule's parameters by position alone, and two swapped Val tags still compile. Tags must be
  // literals, because an input keeps just the pointer.
  const TEditRow Rows[] = {
      // Named by schedules L, Z and BH.
      EditRow("V1203", RuleV1203, TestFlag, Value),
      EditRow("V1215", RuleV1215, Value),
      EditRow("V1216", RuleV1216, Value),
      EditRow("V1623", RuleV1623, All("GRW"), All("GRX")),
      EditRow("V1624A", MainOnly, RuleV1624A, Val("GRR"), Val("GRS"), Val("GRT"), Val("GRU"), ScheduleNames),
      EditRow("V1624B", MainOnly, RuleV1624B, Val("GRR"), ScheduleNames),
      EditRow("V1624C", MainOnly, RuleV1624C, Val("GRT"), Val("GRU"), ScheduleNames),
      EditRow("V1624D", RuleV1624D, MainScheduleNames),
      EditRow("V1624E", RuleV1624E, MainScheduleNames),
      EditRow("V1628", ScheduleOnly, RuleV1628, ParentVal("GRU"), All("GRW"), All("GRX"), All("GRY")),
      EditRow("V1629", ScheduleOnly, RuleV1629, ParentVal("GRT"), Val("GSI"), Val("GSK"), All("GRW"), All("GRX"),
              All("GRY")),
      EditRow("V1634", RuleV1634, Val("GSK"), Val("GSI")),
      EditRow("V1635A", RuleV1635A, Val("GSJ"), Val("GSI")),
      EditRow("V1635B", RuleV1635B, Val("GSK"), Val("GSL")),
      EditRow("V1636A", RuleV1636A, Val("GSN"), Val("GSR")),
      EditRow("V1636B", RuleV1636B, Val("GSN"), Val("GSR")),
      EditRow("V1637A", RuleV1637A, Val("GSM"), Val("GSN"), Val("GSP"), Val("GSQ"), Val("GSO")),
      EditRow("V1637B", RuleV1637B, Val("GSP"), Val("GSQ")),
      // Other forms.
      EditRow("V1212", RuleV1212, Value, Desc),
      EditRow("V1213", RuleV1213, AllOwnTag, Desc),
      EditRow("V1214", RuleV1214, AllOwnTag, Desc),
      EditRow("V1217", RuleV1217, Value, Desc),
      EditRow("V1572A", RuleV1572A, Value),
      EditRow("V1572B", RuleV1572B, Value),
      EditRow("V1572C", RuleV1572C, Value),
      EditRow("V1572D", RuleV1572D, Value),
      EditRow("V1572E", RuleV1572E, Value),
      EditRow("V1572F", RuleV1572F, Value),
      EditRow("V1572G", RuleV1572G, Value),
      EditRow("V1621", RuleV1621, Val("GRR"), Val("GRS"), Val("GRT"), Val("GRU")),
      EditRow("V1622A", RuleV1622A, Val("GRR"), Val("GRS")),
      EditRow("V1622B", RuleV1622B, Val("GRT"), Val("GRU")),
      EditRow("V1626A", RuleV1626A, Val("GSA"), Val("GSB"), Val("GSC"), Val("GSD"), Val("GSE"), Val("GSG"), Desc),
      EditRow("V1626B", RuleV1626B, Val("GSA"), Val("GSB"), Val("GSC"), Val("GSD"), Val("GSE"), Val("HFD"),
              Val("GSG"), Desc),
      EditRow("V1627", RuleV1627, Val("GSB"), Desc),
      EditRow("V1630", RuleV1630, Val("FTT"), Val("GSA")),
      EditRow("V1632", RuleV1632, Val("AWR"), Number(1)),
      EditRow("V1633A", RuleV1633A, Val("GSH"), Val("FHY"), Desc),
      EditRow("V1633B", RuleV1633B, Val("GSH"), Val("FHY"), Desc),
      EditRow("V1638A", RuleV1638A, Val("GSE"), Val("HFD"), Desc),
      EditRow("V1638B", RuleV1638B, Val("GSE"), Val("HFD"), Desc),
  };
  // Add raises when a code already has a row, here or in a set that ran earlier, so a code moved
  // into this list must leave its old one.
  for (const TEditRow &Row : Rows) VTable.Add(Row);
}

}  // namespace zm
