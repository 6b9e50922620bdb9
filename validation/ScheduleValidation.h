// The schedule controllers (schedules L, Z, BH and A) and the builder that
// makes one for a schedule name.
#pragma once

#include <memory>
#include <string>

#include "base/Errors.h"
#include "validation/ValidationControl.h"

namespace zm {

// A schedule name that the builder does not know.
class EUnknownSchedule : public Exception {
 public:
  explicit EUnknownSchedule(const std::string &message) : Exception(message) {}
};

// Shared answers of the four schedule controllers: no address group, no
// name group, nothing form-specific.
class TScheduleValidationBase : public TScheduleValidation {
 public:
  void GetAddressTags(const std::string &Tag, std::string &AddressLine1, std::string &AddressLine2,
                      std::string &Suburb, std::string &State, std::string &Postcode,
                      std::string &Country) override;
  void GetNameTags(const std::string &Tag, std::string &FamilyName, std::string &FirstName,
                   std::string &OtherNames) override;
  void ValidateFormSpecific() override {}
};

class TLScheduleValidation : public TScheduleValidationBase {
 public:
  TLScheduleValidation();
};

class TZScheduleValidation : public TScheduleValidationBase {
 public:
  TZScheduleValidation();
  // GSN, GSP, GSQ for any of those tags.
  void GetNameTags(const std::string &Tag, std::string &FamilyName, std::string &FirstName,
                   std::string &OtherNames) override;
};

class TBHScheduleValidation : public TScheduleValidationBase {
 public:
  TBHScheduleValidation();
  // FDY, FEA, FED for any of those tags.
  void GetNameTags(const std::string &Tag, std::string &FamilyName, std::string &FirstName,
                   std::string &OtherNames) override;
};

class TAScheduleValidation : public TScheduleValidationBase {
 public:
  TAScheduleValidation();
};

// The controller for a schedule name ("L", "Z", "BH", "A", upper-cased first,
// nothing trimmed); raises EUnknownSchedule for any other name.
std::unique_ptr<TScheduleValidation> CreateScheduleValidation(const std::string &Name);

}  // namespace zm
