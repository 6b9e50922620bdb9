// The ELS tag lines of a return as its file object builds them, with the
// tags whose values could not become lines: a value holding "^", a carriage
// return or a line feed would start or end tag lines of its own, so the
// builder never writes it and names its tag in Refused instead. Whoever
// validates the lines sees the refusals with them.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace zm {

class TELSLines : public std::vector<std::string> {
 public:
  TELSLines() = default;
  // Plain lines (no refusals), as tests and tools give them.
  TELSLines(std::vector<std::string> Lines) : std::vector<std::string>(std::move(Lines)) {}
  TELSLines(std::initializer_list<std::string> Lines) : std::vector<std::string>(Lines) {}

  // The tags whose values were refused, in the order met.
  std::vector<std::string> Refused;
};

}  // namespace zm
