// The edit-code rows of the client-detail, schedule, business and
// application rules (V173A to V397A). One row per code; inputs in the rule's
// parameter order. The codes that the shipped specifications name come first.
#include "validation/EditCodeDispatch.h"
#include "validation/rules/ApplicationRules.h"
#include "validation/rules/BusinessRules.h"
#include "validation/rules/ContactRules.h"
#include "validation/rules/ScheduleRules.h"

namespace zm {

// Fills VTable with one row per edit code, tying the code's text to its rule function and to the
// inputs that supply the rule's arguments. The second table parameter is unnamed because nothing
// here goes into it. The rules are only referred to while the table is being filled; their inputs
// are described, not read. A further code in this range needs its rule declared in one of the
// included rule headers and a row of its own in the array below.
void AddEditRowsV173ToV397A(TEditCodeTable &VTable, TEditCodeTable &) {
  using namespace EditInput;
  // Inputs meet the rule's parameters by position, and each Val has the same type, so two swapped
  // tags would still compile and feed the wrong values to the check. The order can't be copied
  // from a similar row: V173A takes BOC then BOD, V173B the reverse, and V394A lists DZG before
  // DZF where V322 and V325 list DZF first. Where Desc is used it comes last. MainOnly and
  // GroupHasRow are not rule inputs; they stand between the code and the rule in V360, V364 and
  // V344.
  const TEditRow Rows[] = {
      // Named by schedules BH (V237, V243A, V243B), A (V360, V364) and all four (V368).
      EditRow("V237", RuleV237, Val("FEN"), Desc),
      EditRow("V243A", RuleV243A, Val("FDX"), Val("FEG"), Desc),
      EditRow("V243B", RuleV243B, Val("FDX"), Val("FEG"), Desc),
      EditRow("V360", MainOnly, RuleV360, Val("AGS"), ScheduleNames),
      EditRow("V364", MainOnly, RuleV364, Val("AQM"), Val("AQO"), Val("AQN"), ScheduleNames),
      EditRow("V368", RuleV368, ParentVal("AWR"), Val("XXX")),

      // Phone numbers.
      EditRow("V173A", RuleV173A, Val("BOC"), Val("BOD")),
      EditRow("V173B", RuleV173B, Val("BOD"), Val("BOC")),
      EditRow("V238", RuleV238, Val("DYX"), Val("DYY"), Desc),
      EditRow("V239", RuleV239, Val("DYZ"), Val("DZA"), Desc),
      EditRow("V344", GroupHasRow, RuleV344, Val("DYX"), Val("DYY"), Val("DYZ"), Val("DZA"), Val("DZC"), Desc),
      // Bank accounts.
      EditRow("V176", RuleV176, Val("ABV")),
      EditRow("V197", RuleV197, Val("ANH")),
      EditRow("V199", RuleV199, Val("BFE")),
      EditRow("V235A", RuleV235A, Val("BGD"), Val("BKM"), Val("ABV"), Val("BFE"), Val("ANH")),
      EditRow("V235B", RuleV235B, Val("BGD"), Val("BKM"), Val("ABV"), Val("BFE"), Val("ANH")),
      EditRow("V382", RuleV382, Val("ABV"), Val("BFE"), Val("ANH"), Val("HFC"), Desc),
      // Street addresses.
      EditRow("V210M", RuleV210M, Value, Desc),
      EditRow("V342", RuleV342, Value),
      // Dates of birth.
      EditRow("V222A", RuleV222A, Value, Desc),
      EditRow("V312", RuleV312, Val("BNG"), Desc),
      // Names.
      EditRow("V301D", RuleV301D, Val("ABG"), Val("BBB")),
      // State codes, lodgment period, turnover range.
      EditRow("V375A", RuleV375A, All("DZQ"), Desc),
      EditRow("V375B", RuleV375B, All("DZQ"), Desc),
      EditRow("V380A", RuleV380A, Val("DZZ"), Val("IKL"), Desc),
      EditRow("V380B", RuleV380B, Val("DZZ"), Val("IKL"), Desc),
      EditRow("V383A", RuleV383A, Val("DZZ"), Val("FAC"), Val("FAJ"), Desc),
      EditRow("V383B", RuleV383B, Val("FAC"), Val("FAJ"), Val("DZZ"), Desc),
      // Applications for a TFN or an ABN.
      EditRow("V322", RuleV322, Val("FBH"), Val("DZF"), Val("DZG"), Val("DZH"), Val("FLF"), Val("FCV"), Val("DZL"),
              Val("GSH"), Val("FHY"), Val("FII")),
      EditRow("V325", RuleV325, Val("FTT"), Val("FBH"), Val("DZF"), Val("DZG"), Val("DZH"), Val("FHZ"), Val("FLF"),
              Val("DZO"), Val("FII"), Val("DZU"), Val("FCV")),
      EditRow("V389", RuleV389, Val("FTT"), Val("FBH"), Val("ABE"), Val("ABF"), Val("BAW"), Val("ABG"), Val("BBB"),
              Val("ABQ"), Val("ABD")),
      EditRow("V390", RuleV390, Val("FJL"), Val("FBH"), Val("AAD")),
      EditRow("V391", RuleV391, Val("FJL"), Val("FBH"), Val("FLA")),
      EditRow("V392", RuleV392, Val("FBH"), Val("ABD"), Val("ABF"), Val("ABG"), Val("ABQ")),
      EditRow("V394A", RuleV394A, Val("FTT"), Val("FLG"), Val("AAD"), Val("ABD"), Val("ABE"), Val("ABF"), Val("ABG"),
              Val("BAW"), Val("BBB"), Val("ABQ"), Val("DZG"), Val("DZF"), Val("DZH"), Val("FHZ"), Val("DYW")),
      EditRow("V394B", RuleV394B, Val("FTT"), Val("FLG"), Val("FFB"), Val("FFO"), Val("FFI"), Val("FFH"), Val("FIC"),
              Val("FLE"), Val("ABV"), Val("BFE"), Val("ANH"), Val("HFC")),
      EditRow("V394C", RuleV394C, Val("FTT"), Val("FLG"), Val("DZO"), Val("DZQ"), Val("FII"), Val("DZU"), Val("FAR"),
              Val("FCQ"), Val("FGM"), Val("FAA"), Val("FFK"), Val("DZZ"), Val("IKL"), Val("FAC"), Val("FAJ"),
              Val("IJA")),
      EditRow("V395", RuleV395, Val("FTT"), Val("FLG"), Val("FLF"), Val("FCV")),
      EditRow("V396B", RuleV396B, Val("FJL"), Val("FBH"), Val("FLA"), Val("AAD")),
      EditRow("V396D", RuleV396D, Val("FJL"), Val("FBH"), Val("FLA"), Val("FLG")),
      EditRow("V397A", RuleV397A, Val("FBH"), Val("FLA"), Val("FLG")),
  };
  // Rows are added in array order, V237 first and V397A last. A row left out of the array is not
  // added here, even if its rule exists.
  for (const TEditRow &Row : Rows) VTable.Add(Row);
}

}  // namespace zm
