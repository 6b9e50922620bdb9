// Every row set of the edit-code tables. A rule file that brings codes of its
// own defines a row set beside its rules and lists it here.
#include "validation/EditCodeDispatch.h"

namespace zm {

void AddEditRowsGeneral(TEditCodeTable &VTable, TEditCodeTable &MTable);
void AddEditRowsV173ToV397A(TEditCodeTable &VTable, TEditCodeTable &MTable);  // rules/RowsV173ToV397A.cpp
void AddEditRowsV403ToV479A(TEditCodeTable &VTable, TEditCodeTable &MTable);  // rules/RowsV403ToV479A.cpp
void AddEditRowsV479BToV1195(TEditCodeTable &VTable, TEditCodeTable &MTable);
void AddEditRowsV1203ToV1638B(TEditCodeTable &VTable, TEditCodeTable &MTable);
void AddEditRowsClientRegistration(TEditCodeTable &VTable, TEditCodeTable &MTable);

namespace {

const TEditRowSet RowSets[] = {
    AddEditRowsGeneral,
    AddEditRowsV173ToV397A,
    AddEditRowsV403ToV479A,
    AddEditRowsV479BToV1195,
    AddEditRowsV1203ToV1638B,
    AddEditRowsClientRegistration,
};

}  // namespace

void RegisterEditRowSets(TEditCodeTable &VTable, TEditCodeTable &MTable) {
  for (TEditRowSet Set : RowSets) Set(VTable, MTable);
}

}  // namespace zm
