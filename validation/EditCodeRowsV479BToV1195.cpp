// The rows of the rule catalogue V479B to V1195: registrations (with the BH
// loops over the associates' schedules) and client-update requests. One row
// per code; inputs in the rule's parameter order.
#include "validation/EditCodeDispatch.h"
#include "validation/rules/AssociateRules.h"
#include "validation/rules/ClientRequestRules.h"
#include "validation/rules/RegistrationApplicationRules.h"

namespace zm {

// EditRow calls its rule once, while BHEditRow starts from the main form and calls its rule over
// the BH schedules, setting Call.BH for each turn. BHVal and BHAll therefore belong in BHEditRow
// rows: EditRow does not set Call.BH, and while it is null they read empty. The M table is unnamed
// because no M note is added.
void AddEditRowsV479BToV1195(TEditCodeTable &VTable, TEditCodeTable &) {
  using namespace EditInput;
  using enum TBHLoop;
  // With no BH schedule, V480B still calls its rule once, with empty FEJ and FEM lists, while
  // V480H makes no call. With three schedules of which the second fails, V480H calls its rule
  // three times and V480I twice. The loop relies on the rule returning true for a failure.
  // BHEditRow sets MainOnly, so these codes do nothing when a field inside a BH schedule names
  // them; V480A and V485B are ScheduleOnly and cover that side. V480A takes FEJ through Val, the
  // value in the current group row, but V485B through All, the values of all rows.
  const TEditRow Rows[] = {
      // Named by schedule BH.
      EditRow("V480A", ScheduleOnly, RuleV480A, ParentVal("FBH"), Val("FEJ"), Val("FEM")),
      BHEditRow("V480B", EveryOrOnceWithout, RuleV480B, Val("FBH"), ScheduleNames, BHAll("FEJ"), BHAll("FEM"), Desc),
      BHEditRow("V480D", EveryOrOnceWithout, RuleV480D, Val("FBH"), ScheduleNames, BHAll("FEJ"), BHAll("FEM"), Desc),
      BHEditRow("V480E", EveryOrOnceWithout, RuleV480E, Val("FBH"), ScheduleNames, BHAll("FEJ"), BHAll("FEM"), Desc),
      EditRow("V480G", MainOnly, RuleV480G, Val("FBH"), ScheduleNames, Desc),
      BHEditRow("V480H", Every, RuleV480H, Val("FBH"), BHVal("FIJ"), BHAll("FEJ"), Desc),
      BHEditRow("V480I", UntilFailure, RuleV480I, Val("FBH"), BHAll("FEJ"), Desc),
      BHEditRow("V480K", UntilFailure, RuleV480K, Val("FBH"), BHAll("FEJ"), BHAll("FEM"), Desc),
      BHEditRow("V480L", UntilFailure, RuleV480L, Val("FBH"), BHAll("FEJ"), Desc),
      EditRow("V481", RuleV481, Val("FDY"), Val("FEK"), Desc),
      EditRow("V482", RuleV482, Val("FED"), Val("FEA"), Desc),
      BHEditRow("V485A", UntilFailure, RuleV485A, Val("FBH"), BHAll("FEJ"), BHVal("FIJ"), Desc),
      EditRow("V485B", ScheduleOnly, RuleV485B, Val("FIJ"), All("FEJ"), Desc),
      // Named by schedule A.
      EditRow("V513", MainOnly, RuleV513, Val("AAD"), Val("APR"), ScheduleNames),
      EditRow("V802", RuleV802, Value, Desc),
      // Other forms.
      EditRow("V479B", RuleV479B, Val("FGK"), Val("DZE"), Desc),
      EditRow("V486", RuleV486, Val("FBH"), Val("DZL")),
      EditRow("V487", RuleV487, Val("FBH"), Val("FHY")),
      EditRow("V488A", RuleV488A, Val("FCJ"), All("DYP"), Desc),
      EditRow("V488B", RuleV488B, Val("FCJ"), All("DYP"), Desc),
      EditRow("V489A", RuleV489A, Val("FHZ"), Val("DZZ"), Val("DYW"), Desc),
      EditRow("V489B", RuleV489B, Val("FHZ"), Val("DZZ"), Val("DYW"), Desc),
      EditRow("V490", RuleV490, All("FIG"), Desc),
      EditRow("V491", RuleV491, Val("FIF"), Val("FIH"), Val("FIG"), Desc),
      EditRow("V492A", RuleV492A, Val("FIB"), All("FIG"), Desc),
      EditRow("V492B", RuleV492B, Val("FIB"), All("FIG"), Desc),
      EditRow("V493A", RuleV493A, Val("DZO"), Val("DZQ"), Desc),
      EditRow("V493B", RuleV493B, Val("DZO"), Val("DZQ"), Desc),
      EditRow("V494A", RuleV494A, Val("FGM"), Val("FAA"), Desc),
      EditRow("V494B", RuleV494B, Val("FGM"), Val("FAA"), Desc),
      EditRow("V495A", RuleV495A, Val("FGM"), Val("FAA"), Val("DZZ"), Desc),
      EditRow("V495B", RuleV495B, Val("FGM"), Val("FAA"), Val("DZZ"), Desc),
      EditRow("V498", RuleV498, Val("FIC"), Val("FFJ"), Desc),
      EditRow("V499A", RuleV499A, Val("FFK"), Val("FFJ"), Desc),
      EditRow("V499B", RuleV499B, Val("FFK"), Desc),
      EditRow("V571A", RuleV571A, Val("DJB"), Val("DJC"), Desc),
      EditRow("V571B", RuleV571B, Val("DJC"), Val("DJB"), Desc),
      EditRow("V1099A", RuleV1099A, Val("FJL"), Val("FFK"), Val("FGM"), Val("FAA")),
      EditRow("V1099B", RuleV1099B, Val("FJL"), Val("FFK"), Val("FGM"), Val("FAA")),
      EditRow("V1128C", RuleV1128C, Val("ECY"), Val("EBN")),
      EditRow("V1132", RuleV1132, Val("FPI"), Val("FPH"), Val("FPD")),
      EditRow("V1133", RuleV1133, Val("FPE"), Val("FPI"), Val("FPC"), Val("FPH")),
      EditRow("V1136", RuleV1136, Val("FPI"), Val("FPE")),
      EditRow("V1139", RuleV1139, Val("BGB"), Val("BGC")),
      EditRow("V1141", RuleV1141, Val("FPC"), Val("AAE")),
      EditRow("V1142", RuleV1142, Val("BGA"), Val("AAE")),
      EditRow("V1178", RuleV1178, Val("FTT"), Val("FLG")),
      EditRow("V1195", RuleV1195, Val("FTT"), Val("FAR"), Val("FCQ"), Val("FGM"), Val("IJA")),
  };
  // The table gets a copy of each row, so the array may go when the routine returns. Codes are
  // compared exactly: V571A and V571B are separate entries and a bare V571 finds neither. If Add
  // raises on a duplicate, the rows after it are not added.
  for (const TEditRow &Row : Rows) VTable.Add(Row);
}

}  // namespace zm
