/*
 * Keeps the run's single set of start-up parameters behind copying accessors and parses a new set
 * from the command line without storing it.
 */
#include "shell/settings/StartupParameters.h"

#include "base/Text.h"

namespace zm {

namespace {
TStartupParameters &Global() {
  static TStartupParameters params;
  return params;
}
}  // namespace

TStartupParameters GetStartupParameters() { return Global(); }

void SetStartupParameters(const TStartupParameters &params) { Global() = params; }

TStartupParameters ParseStartupParameters(const std::vector<std::string> &args) {
  TStartupParameters p;
  for (const std::string &arg : args) {
    const std::string upper = UpperCase(arg);
    // "return=ab1" gives "AB1"; the DIR branch cuts from arg instead, which keeps the folder's
    // case.
    if (upper.compare(0, 7, "RETURN=") == 0)
      p.ReturnNo = upper.substr(7);
    else if (upper.compare(0, 4, "DIR=") == 0)
      p.DataDir = arg.substr(4);
    else if (upper == "READONLY")
      p.ReadOnly = true;
  }
  return p;
}

}  // namespace zm
