/*
 * Builds the validation controller for a schedule name and gives it its specification and name
 * groups. CreateScheduleValidation picks the class, whose constructor passes SetSpec the tables
 * shared by all instances of that class. Name queries on Z and BH then go through NameGroup, while
 * L and A keep the base answer of empty names; address queries get empty texts from all four.
 */
#include "validation/ScheduleValidation.h"

#include "base/Text.h"
#include "validation/ScheduleSpecLists.h"

namespace zm {

namespace {

void ClearTags(std::initializer_list<std::string *> Tags) {
  for (std::string *T : Tags) T->clear();
}

// The three tags of a name group when Tag is one of them, else empty names.
void NameGroup(const std::string &Tag, const char *Family, const char *First, const char *Other,
               std::string &FamilyName, std::string &FirstName, std::string &OtherNames) {
  // The match is exact, case included: for schedule Z, "GSP" yields GSN, GSP and GSQ, but "gsp"
  // yields three empty names.
  if (Tag == Family || Tag == First || Tag == Other) {
    FamilyName = Family;
    FirstName = First;
    OtherNames = Other;
  } else {
    // Clearing keeps names from a caller's earlier query from passing as this tag's group.
    ClearTags({&FamilyName, &FirstName, &OtherNames});
  }
}

}  // namespace

void TScheduleValidationBase::GetAddressTags(const std::string &, std::string &AddressLine1,
                                             std::string &AddressLine2, std::string &Suburb, std::string &State,
                                             std::string &Postcode, std::string &Country) {
  ClearTags({&AddressLine1, &AddressLine2, &Suburb, &State, &Postcode, &Country});
}

void TScheduleValidationBase::GetNameTags(const std::string &, std::string &FamilyName, std::string &FirstName,
                                          std::string &OtherNames) {
  ClearTags({&FamilyName, &FirstName, &OtherNames});
}

TLScheduleValidation::TLScheduleValidation() {
  // Built by the first controller of this class and kept for the program's life; later ones only
  // share the pointer. If building throws, the next construction tries again.
  static const std::shared_ptr<const TSpecTables> Tables = MakeSpecTables(TLScheduleSpecList::Create());
  SetSpec(Tables);
}

TZScheduleValidation::TZScheduleValidation() {
  static const std::shared_ptr<const TSpecTables> Tables = MakeSpecTables(TZScheduleSpecList::Create());
  SetSpec(Tables);
}

void TZScheduleValidation::GetNameTags(const std::string &Tag, std::string &FamilyName, std::string &FirstName,
                                       std::string &OtherNames) {
  NameGroup(Tag, "GSN", "GSP", "GSQ", FamilyName, FirstName, OtherNames);
}

TBHScheduleValidation::TBHScheduleValidation() {
  static const std::shared_ptr<const TSpecTables> Tables = MakeSpecTables(TBHScheduleSpecList::Create());
  SetSpec(Tables);
}

void TBHScheduleValidation::GetNameTags(const std::string &Tag, std::string &FamilyName, std::string &FirstName,
                                        std::string &OtherNames) {
  NameGroup(Tag, "FDY", "FEA", "FED", FamilyName, FirstName, OtherNames);
}

TAScheduleValidation::TAScheduleValidation() {
  static const std::shared_ptr<const TSpecTables> Tables = MakeSpecTables(TAScheduleSpecList::Create());
  SetSpec(Tables);
}

std::unique_ptr<TScheduleValidation> CreateScheduleValidation(const std::string &Name) {
  // So "bh" selects BH, and the error below shows the upper-cased name.
  const std::string Upper = UpperCase(Name);
  if (Upper == "L") return std::make_unique<TLScheduleValidation>();
  if (Upper == "Z") return std::make_unique<TZScheduleValidation>();
  if (Upper == "BH") return std::make_unique<TBHScheduleValidation>();
  if (Upper == "A") return std::make_unique<TAScheduleValidation>();
  // An empty name ends here too, so the caller never receives a null controller.
  throw EUnknownSchedule("Unknown schedule \"" + Upper + "\" found in ELS file.");
}

}  // namespace zm
