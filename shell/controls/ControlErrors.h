// The errors the edit controls raise: the conversion error of a text that
// does not form a number, and the date edit's reading errors.
#pragma once

#include "base/Errors.h"

#include <string>

namespace zm {

// A text that does not read as a floating-point number.
class EConvertError : public Exception {
 public:
  explicit EConvertError(const std::string &message) : Exception(message) {}
};

// A date text the date edit cannot read ("Invalid date ...", "Year is required", ...).
class EEssentialsError : public Exception {
 public:
  explicit EEssentialsError(const std::string &message) : Exception(message) {}
};

}  // namespace zm
