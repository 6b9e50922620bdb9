// The start-up parameters the hub hands the module: return number, data
// folder and read-only flag. One instance for the whole run; readers take a
// copy through GetStartupParameters whenever they need a value.
#pragma once

#include <string>
#include <vector>

namespace zm {

struct TStartupParameters {
  std::string ReturnNo;   // the hub's job number; empty when none was given
  std::string DataDir;    // folder of the return's data file; may be empty
  bool ReadOnly = false;  // cannot be saved; closing does not ask to save
};

// A copy of the one set of start-up parameters.
TStartupParameters GetStartupParameters();

// Replaces the one set (the setup dialog and the command-line reader fill it
// once, before the main window reads it).
void SetStartupParameters(const TStartupParameters &params);

// Reads the hub's parameters "RETURN=<number>", "DIR=<folder>" and
// "READONLY", from the first to the last; a later one overrides an earlier
// one and anything else is ignored. Parameter names are matched without
// regard to case. The return number is upper-cased; the folder keeps its case
// (file names are case-sensitive here).
TStartupParameters ParseStartupParameters(const std::vector<std::string> &args);

}  // namespace zm
