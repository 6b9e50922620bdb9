// The rows of the edit codes answered by the controller, the codes without
// effect, the address codes, the rules of the general rule catalogue (V7 to
// V145, V451) and of the DI form, and the M notes. One row per code; inputs
// in the rule's parameter order.
#include "validation/EditCodeDispatch.h"
#include "validation/rules/AddressRules.h"
#include "validation/rules/DIFormRules.h"
#include "validation/rules/DataTypeRules.h"
#include "validation/rules/IdentifierRules.h"
#include "validation/rules/NameFieldRules.h"
#include "validation/rules/NoteRules.h"
#include "validation/rules/ReturnRules.h"

namespace zm {

namespace {

using namespace EditInput;

// ---- The address check ---------------------------------------------------------
// The six tags of the item's address group, in GetAddressTags order.
enum TAddressPart { adLine1, adLine2, adSuburb, adState, adPostcode, adCountry };

// A row of an address code: the rule takes the values of the named parts of
// the item's address group, then the code and the item's description. A tag
// that names no address group gives "Unknown address group tag <tag>".
template <typename Rule, typename... Parts>
TEditRow AddressRow(std::string Code, Rule RuleFn, Parts... P) {
  return CustomRow(Code, {}, [Code, RuleFn, P...](TEditCall &Call, std::string &Messages) {
    std::string Tags[6];
    Call.Control.GetAddressTags(Call.Item.Tag, Tags[0], Tags[1], Tags[2], Tags[3], Tags[4], Tags[5]);
    if (Tags[adLine1].empty()) {
      Messages += "Unknown address group tag " + Call.Item.Tag;
      return;
    }
    RuleFn(Call.Control.TagValue(Tags[P])..., Code, Call.Control.TagDescription(Call.Item.Tag), Messages, false);
  });
}

// The codes whose row does nothing.
TEditRow NoEffectRow(std::string Code) {
  return CustomRow(std::move(Code), {}, [](TEditCall &, std::string &) {});
}

void AddGeneralRows(TEditCodeTable &V, TEditCodeTable &M) {
  const TEditRow VRows[] = {
      EditRow("V11", ValueNotEmpty, RuleV11, Value, Desc),
      EditRow("V19", RuleV19, Value, Desc),
      EditRow("V137A", RuleV137A, Value, Desc),
      EditRow("V137B", RuleV137B, Value, Desc),
      EditRow("V137C", RuleV137C, Value, Desc),
      EditRow("V137D", RuleV137D, Value, Desc),
      EditRow("V137E", RuleV137E, Value, Desc),
      EditRow("V138A", RuleV138A, Value, Desc),
      EditRow("V138B", RuleV138B, Value, Desc),
      EditRow("V138C", RuleV138C, Value, Desc),
      EditRow("V139", RuleV139, Value, Desc),
      EditRow("V140", RuleV140, Value, Desc),
      EditRow("V141", RuleV141, Value, Desc),
      EditRow("V20", RuleV20, Value),
      EditRow("V21", RuleV21, Value),
      EditRow("V253", RuleV253, Value),
      EditRow("V1200", RuleV1200, Value),
      EditRow("V1219", RuleV1219, Value),
      CustomRow("V35", {}, [](TEditCall &C, std::string &Msg) { C.Control.CheckValidValue(C.Item, Msg); }),
      EditRow("V39", RuleV39, Val("AAD"), Val("ABB"), Val("AWR")),
      EditRow("V41A", LineBreak, RuleV41A, Val("ABE"), Val("ABD")),
      EditRow("V41B", LineBreak, RuleV41B, Val("ABE"), Val("ABD")),
      CustomRow("V77", {}, [](TEditCall &C, std::string &Msg) { C.Control.CheckTagSequence("V77", Msg); }),
      CustomRow("V451", {}, [](TEditCall &C, std::string &Msg) { C.Control.CheckTagSequence("V451", Msg); }),
      NoEffectRow("V85"),
      NoEffectRow("V133"),
      NoEffectRow("V964"),
      EditRow("V112A", RuleV112A, Val("AAE")),
      EditRow("V112B", RuleV112B, Val("AAZ"), Val("AAE")),
      EditRow("V113", RuleV113),
      EditRow("V117J", MainOnly, RuleV117J, Val("BWU"), ScheduleNames),
      EditRow("V145", RuleV145, Val("AWR"), Val("ABB"), Val("BGF")),
      AddressRow("V210A", RuleV210A, adCountry, adSuburb),
      AddressRow("V210B", RuleV210B, adCountry, adSuburb),
      AddressRow("V210C", RuleV210C, adState, adPostcode, adLine1, adSuburb),
      AddressRow("V210D", RuleV210D, adCountry, adLine1, adSuburb),
      AddressRow("V210E", RuleV210E, adState, adPostcode, adCountry),
      AddressRow("V210F", RuleV210F, adLine1, adSuburb, adState, adPostcode, adCountry),
      AddressRow("V210G", RuleV210G, adState, adPostcode),
      AddressRow("V210H", RuleV210H, adPostcode, adState),
      AddressRow("V210I", RuleV210I, adState, adPostcode, adCountry),
      AddressRow("V210K", RuleV210K, adCountry),
      EditRow("V1204", RuleV1204, TestFlag, Value),
      EditRow("V1211", RuleV1211, TestFlag, Val("AAE")),
      EditRow("V1509", RuleV1509, Val("FQF"), Val("FQG")),
      EditRow("V1565B", RuleV1565B, Val("EBN"), Val("GLS")),
      EditRow("V1565C", RuleV1565C, Val("EBN"), Val("GLS")),
      EditRow("V1929", RuleV1929, Col("GLU"), Col("GLV")),
      EditRow("V1931", RuleV1931, Val("GLS"), Val("ECY")),
      EditRow("V1934A", RuleV1934A, Col("GLV"), Col("GLU")),
      EditRow("V1934B", RuleV1934B, Col("GLV"), Col("GLU")),
      EditRow("V1934C", RuleV1934C, Col("GLV"), Col("GLU")),
      EditRow("V1934D", RuleV1934D, Col("GLV"), Col("GLU")),
      EditRow("V1934E", RuleV1934E, Col("GLV"), Col("GLU")),
      EditRow("V1934F", RuleV1934F, Col("GLV"), Col("GLU")),
      EditRow("V1934G", RuleV1934G, Col("GLV"), Col("GLU")),
      EditRow("V1934H", RuleV1934H, Col("GLV"), Col("GLU")),
      EditRow("V1935", RuleV1935, Val("EBN"), Val("ECY")),
  };
  for (const TEditRow &Row : VRows) V.Add(Row);

  const TEditRow MRows[] = {
      EditRow("M501", RuleM501, Value, Desc),
      EditRow("M502", RuleM502, Value, Desc),
      EditRow("M503", RuleM503, Value, Desc),
      EditRow("M570", RuleM570, Value, Desc),
      EditRow("M505", RuleM505, NameTagValue(0), NameTagValue(1), Desc),
      // Only when the next item of the section carries exactly the same tag.
      CustomRow("M506", {},
                [](TEditCall &C, std::string &Msg) {
                  const TTagItemDetail *Next = C.Control.Items.NextAfter(&C.Item);
                  if (Next && Next->Tag == C.Item.Tag)
                    RuleM506(C.Item.Value, Next->Value, C.Item.Description, Msg, false);
                }),
      NoEffectRow("M517"),
      EditRow("M569", RuleM569, Val("ABV"), Val("BFE"), Val("ANH"), Desc),
      EditRow("M571", RuleM571, Val("FIG"), Val("FIH"), Desc),
  };
  for (const TEditRow &Row : MRows) M.Add(Row);
}

}  // namespace

void AddEditRowsGeneral(TEditCodeTable &VTable, TEditCodeTable &MTable) { AddGeneralRows(VTable, MTable); }

}  // namespace zm
