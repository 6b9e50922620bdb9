/*
 * Binds the general controller to the DI form's specification and answers requests for address and
 * name tags with empty tags.
 */
#include "validation/DIFormValidation.h"

#include "returndata/DIFormSpecList.h"

namespace zm {

TDIFormValidation::TDIFormValidation() {
  // Built by the first controller and shared, read-only, by all later ones.
  static const std::shared_ptr<const TSpecTables> Tables = MakeSpecTables(TDIFormSpecList::Create());
  SetSpec(Tables);
}

void TDIFormValidation::GetAddressTags(const std::string &, std::string &AddressLine1, std::string &AddressLine2,
                                       std::string &Suburb, std::string &State, std::string &Postcode,
                                       std::string &Country) {
  AddressLine1.clear();
  AddressLine2.clear();
  Suburb.clear();
  State.clear();
  Postcode.clear();
  Country.clear();
}

void TDIFormValidation::GetNameTags(const std::string &, std::string &FamilyName, std::string &FirstName,
                                    std::string &OtherNames) {
  // Clearing removes whatever the caller's strings held; TNameTagValue::Get turns an empty tag
  // into an empty value.
  FamilyName.clear();
  FirstName.clear();
  OtherNames.clear();
}

}  // namespace zm
