// Every row set of the edit-code tables. A rule file that brings codes of its
// own defines a row set beside its rules and lists it here.
#include "validation/EditCodeDispatch.h"

namespace zm {

void AddEditRowsGeneral(TEditCodeTable &VTable, TEditCodeTable &MTable);
void AddEditRowsV479BToV1195(TEditCodeTable &VTable, TEditCodeTable &MTable);
void AddEditRowsV1203ToV1638B(TEditCodeTable &VTable, TEditCodeTable &MTable);

namespace {

const TEditRowSet RowSets[] = {
    AddEditRowsGeneral,
    AddEditRowsV479BToV1195,
    AddEditRowsV1203ToV1638B,
};

}  // namespace

void RegisterEditRowSets(TEditCodeTable &VTable, TEditCodeTable &MTable) {
  for (TEditRowSet Set : RowSets) Set(VTable, MTable);
}

}  // namespace zm
