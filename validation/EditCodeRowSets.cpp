// Every row set of the edit-code tables. A rule file that brings codes of its
// own defines a row set beside its rules and lists it here.
#include "validation/EditCodeDispatch.h"

namespace zm {

void AddEditRowsGeneral(TEditCodeTable &VTable, TEditCodeTable &MTable);
void AddEditRowsClientRegistration(TEditCodeTable &VTable, TEditCodeTable &MTable);

namespace {

const TEditRowSet RowSets[] = {
    AddEditRowsGeneral,
    AddEditRowsClientRegistration,
};

}  // namespace

void RegisterEditRowSets(TEditCodeTable &VTable, TEditCodeTable &MTable) {
  for (TEditRowSet Set : RowSets) Set(VTable, MTable);
}

}  // namespace zm
