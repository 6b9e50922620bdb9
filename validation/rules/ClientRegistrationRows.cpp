// The edit-code rows of the client-update and registration rules
// (V1924A to V2069B). One row per code; inputs in the rule's parameter order.
// Only V1939 is named by a schedule of this system (BH); the other codes run
// for any specification that names them.
#include "validation/EditCodeDispatch.h"
#include "validation/rules/ClientUpdateRules.h"
#include "validation/rules/RegistrationFormRules.h"

namespace zm {

// Puts its rows into the first table only; the second one is unnamed and gets nothing. Each row
// pairs a code with the rule function that checks it and the sources of that rule's inputs.
// Messages and AddLineBreak are rule parameters too, but no row gives a source for them.
void AddEditRowsClientRegistration(TEditCodeTable &VTable, TEditCodeTable &) {
  using namespace EditInput;
  // The order of the inputs is the one thing that ties a field to its parameter: the client-update
  // rules take plain string_views, so two swapped tags would still compile and the rule would test
  // the wrong fields. The order differs between similar rules: V1925A takes ABD before ABF, V1925C
  // takes ABF before ABD; V1927A starts with BFM, V1927B with BFF. Copy it from the rule's
  // declaration, not from a neighbouring row. The array takes its size from the list, so a new row
  // needs no count changed.
  const TEditRow Rows[] = {
      // Inside a schedule only: the entity type is the main form's.
      EditRow("V1939", ScheduleOnly, RuleV1939, ParentVal("FBH"), Val("FEK"), Val("FEL"), Val("IJR")),

      EditRow("V1924A", RuleV1924A, Val("BFG"), Val("BFH"), Val("BFI"), Val("BFJ"), Val("BFK"), Val("BFL"),
              Val("BFM"), Val("FPE"), Val("FPH"), Val("FPC"), Val("FPD"), Val("FPI")),
      EditRow("V1924B", RuleV1924B, Val("BFJ"), Val("BFI"), Val("BFG"), Val("BFH")),
      EditRow("V1924C", RuleV1924C, Val("FPC"), Val("FPD"), Val("FPE"), Val("FPH"), Val("BFM")),
      EditRow("V1924D", RuleV1924D, Val("FPC"), Val("FPD"), Val("FPE"), Val("FPH")),
      EditRow("V1924E", RuleV1924E, Val("FPI"), Val("BFM")),
      EditRow("V1924F", RuleV1924F, Val("BFG"), Val("BFH"), Val("BFI"), Val("BFM"), Val("FPC"), Val("FPD"),
              Val("FPE"), Val("FPH"), Val("FPI")),
      EditRow("V1924G", RuleV1924G, Val("BFK"), Val("BFL")),
      EditRow("V1925A", RuleV1925A, Val("BFF"), Val("BFH"), Val("BFI"), Val("BFJ"), Val("AAD"), Val("ABD"),
              Val("ABF"), Val("ABH"), Val("ABQ")),
      EditRow("V1925B", RuleV1925B, Val("BFF"), Val("BFH"), Val("BFI"), Val("BFJ"), Val("AAD"), Val("ABH"),
              Val("AAU")),
      EditRow("V1925C", RuleV1925C, Val("FPC"), Val("FPD"), Val("FPE"), Val("FPH"), Val("FPI"), Val("BFF"),
              Val("ABF"), Val("ABD"), Val("ABQ"), Val("IJC"), Val("EBN"), Val("AAD")),
      EditRow("V1925D", RuleV1925D, Val("FPC"), Val("FPD"), Val("FPE"), Val("FPH"), Val("FPI"), Val("BFF"),
              Val("AAU"), Val("IJC"), Val("EBN"), Val("AAD")),
      EditRow("V1925E", RuleV1925E, Val("BFF"), Val("BFG"), Val("ABT")),
      EditRow("V1925F", RuleV1925F, Val("BFF"), Val("BFG"), Val("APP")),
      EditRow("V1926A", RuleV1926A, Val("BFF"), Val("AAU")),
      EditRow("V1926B", RuleV1926B, Val("BFF"), Val("ABF"), Val("ABD"), Val("ABQ")),
      EditRow("V1927A", RuleV1927A, Val("BFM"), Val("BFF"), Val("ABF"), Val("ABD"), Val("ABQ"), Val("AAD")),
      EditRow("V1927B", RuleV1927B, Val("BFF"), Val("BFM")),
      EditRow("V1928A", RuleV1928A, Val("BFL"), Val("BFK"), Val("BFF"), Val("IJB"), Val("BFY"), Val("ABF"),
              Val("ABD"), Val("ABQ"), Val("AAD")),
      EditRow("V1928B", RuleV1928B, Val("BFL"), Val("BFK"), Val("BFF"), Val("IJB"), Val("BFY"), Val("AAD"),
              Val("AAU")),
      EditRow("V1930", RuleV1930, Val("IJM"), Val("IJN")),
      EditRow("V1932", RuleV1932, Val("FPE"), Val("FPH"), Val("FPI"), Val("FPC"), Val("FPD"), Val("AAD"),
              Val("EBN")),
      EditRow("V1933A", RuleV1933A, Val("BFG"), Val("BFF"), Val("ABF"), Val("ABD"), Val("ABQ"), Val("AAD")),
      EditRow("V1933B", RuleV1933B, Val("BFG"), Val("BFF"), Val("AAU"), Val("AAD")),

      EditRow("V1936", RuleV1936, Col("IJK")),
      EditRow("V1938", RuleV1938, Col("IJL")),
      EditRow("V1956", RuleV1956, Val("DZC"), Desc),
      EditRow("V1957", RuleV1957, Val("DZF"), Val("FBH")),
      EditRow("V1958A", RuleV1958A, Val("FFB"), Val("HFB"), Desc),
      EditRow("V1958B", RuleV1958B, Val("FFB"), Val("HFB"), Desc),
      EditRow("V1959", RuleV1959, Val("HFA"), Val("FTT"), Val("FLG")),
      EditRow("V1963", RuleV1963, Val("FGM"), Val("IKL"), Desc),
      EditRow("V1964", RuleV1964, Val("IKL"), Val("DZZ"), Val("DZG"), Desc),
      EditRow("V1987", RuleV1987, Val("ILY"), Val("AAD")),
      EditRow("V2069B", RuleV2069B, Val("ABD"), Val("IMO")),
  };
  // Rows go in as listed, V1939 first. The array is a local that ends with this function, so Add
  // has to take what it needs from a row during the call; a pointer or reference kept to Row would
  // dangle afterwards.
  for (const TEditRow &Row : Rows) VTable.Add(Row);
}

}  // namespace zm
