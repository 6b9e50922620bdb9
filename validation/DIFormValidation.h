// The validation controller of the DI form: the controller bound to the DI
// form's ELS specification.
#pragma once

#include <string>

#include "validation/ValidationControl.h"

namespace zm {

class TDIFormValidation : public TValidationControl {
 public:
  TDIFormValidation();
  // The DI form names no address group and no name group.
  void GetAddressTags(const std::string &Tag, std::string &AddressLine1, std::string &AddressLine2,
                      std::string &Suburb, std::string &State, std::string &Postcode,
                      std::string &Country) override;
  void GetNameTags(const std::string &Tag, std::string &FamilyName, std::string &FirstName,
                   std::string &OtherNames) override;
  void ValidateFormSpecific() override {}
};

}  // namespace zm
