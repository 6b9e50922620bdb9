// Prints every edit code and note that the rule library answers, one a line,
// for the help file's pages.
#include <algorithm>
#include <cstdio>

#include "validation/EditCodeDispatch.h"

int main() {
  std::vector<std::string> Codes = zm::VEditTable().Codes();
  const std::vector<std::string> Notes = zm::MEditTable().Codes();
  Codes.insert(Codes.end(), Notes.begin(), Notes.end());
  std::sort(Codes.begin(), Codes.end());
  for (const std::string &Code : Codes) std::printf("%s\n", Code.c_str());
  return 0;
}
