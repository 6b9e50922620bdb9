// The data-type dispatch: picks the format rule of a field's ELS data type.
#pragma once

#include <string>
#include <string_view>

#include "returndata/ELSFormSpecList.h"
#include "base/Errors.h"

namespace zm {

// Raised for a data type outside the sixteen known ones.
class EUnknownATODataType : public Exception {
 public:
  EUnknownATODataType() : Exception("Unknown ATO data type") {}
};

// The edit code that reports a badly formed value of the data type (empty for
// FREE TEXT, which has none); raises EUnknownATODataType for any other value.
std::string DataTypeCode(TELSDataType DataType);

// True only where DataTypeRule surely finds nothing in Value: a quick test
// of the usual values of the common types (false says nothing).
bool DataTypeSurelyValid(TELSDataType DataType, std::string_view Value);

// True when a non-empty Value breaks its data type. Sets Code to the edit
// code and lets the type's rule append its message with a line break. For
// FREE TEXT, Code becomes empty and a failure replaces Messages with "Free
// text cannot contain the characters ^ and ~". An empty Value returns false
// and changes nothing, whatever the type. A type outside the sixteen raises
// EUnknownATODataType.
bool DataTypeRule(std::string_view Description, std::string_view Value, TELSDataType DataType, std::string &Code,
                  std::string &Messages);

// The same, with the edit code given as a fixed text (for the callers that
// need it only when there is a message).
bool DataTypeRule(std::string_view Description, std::string_view Value, TELSDataType DataType, const char *&Code,
                  std::string &Messages);

}  // namespace zm
