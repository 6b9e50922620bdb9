// The base of every exception the system raises. Exceptions carry the
// system's fixed English texts; what() returns the text exactly.
#pragma once

#include <stdexcept>
#include <string>

namespace zm {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string &message) : std::runtime_error(message) {}
};

}  // namespace zm
