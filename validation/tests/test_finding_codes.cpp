// The list of codes a DI return can raise (the help file's pages are made
// from it) holds every code that faulty DI returns actually raise.
#include <gtest/gtest.h>

#include <algorithm>

#include "validation/DIFormValidation.h"
#include "validation/FindingCodes.h"

namespace zm {
namespace {

using Lines = std::vector<std::string>;

const Lines Valid = {"^AWRDI",       "^ABB2008",     "^AAE12345676", "^EBN53004085616", "^ECY001",
                     "^GLREGCS",     "^GMDCLAP",     "^IJISTD",      "^IJOCLM",         "^FQF01072007",
                     "^FQG30062008", "^GLUROAD",     "^GLVDSL",      "^GLW1500",        "^FGO15072008",
                     "^FCT30",       "^ZZZ"};

Lines With(Lines L, const std::string &From, const Lines &To) {
  const auto At = std::find(L.begin(), L.end(), From);
  if (At == L.end()) return L;
  const auto Pos = L.erase(At);
  L.insert(Pos, To.begin(), To.end());
  return L;
}

TEST(FindingCodes, EveryCodeAFaultyDIReturnRaisesIsListed) {
  Lines ManyLines;
  for (int i = 0; i < 21; ++i) ManyLines.insert(ManyLines.end(), {"^GLUROAD", "^GLVDSL", "^GLW1"});
  const Lines Faulty[] = {
      With(Valid, "^ZZZ", {}),                                           // no end tag
      With(Valid, "^ZZZ", {"^ZZZ", "^FCT1"}),                           // data after the end
      With(Valid, "^FCT30", {"^FCT30", "^FCT31", "^XYZ1"}),             // duplicate, unknown tag
      With(Valid, "^GLVDSL", {"^GLW1", "^GLVDSL"}),                     // group out of order
      With(Valid, "^GLUROAD", ManyLines),                               // too many claim lines
      With(Valid, "^AAE12345676", {"^AAE1234567890", "^FCTx"}),         // length, integer
      With(Valid, "^GLVDSL", {"^GLVD$L"}),                              // text characters
      With(Valid, "^FQF01072007", {"^FQF31022007"}),                    // no date
      With(Valid, "^FGO15072008", {"^FGO"}),                            // mandatory
      With(Valid, "^ECY001", {"^ECY000", "^GLS12345678"}),              // invalid code, EIN and ABN
      With(Valid, "^GLVDSL", {"^GLVLIKE"}),                             // activity and fuel
      With(Valid, "^EBN53004085616", {"^EBN53004085617"}),              // bad ABN
  };
  const std::vector<TFindingCode> Listed = DIFindingCodes();
  TDIFormValidation Validation;
  std::vector<std::string> Raised;
  Validation.SetOnError([&](const std::string &Code, const std::string &, const std::string &) {
    Raised.push_back(Code);
  });
  for (const Lines &Return : Faulty) {
    Validation.LoadTagFile(TELSLines(Return));
    Validation.StopOnFirstError = false;
    Validation.Validate();
  }
  ASSERT_GE(Raised.size(), 12u);
  for (const std::string &Code : Raised)
    EXPECT_TRUE(std::any_of(Listed.begin(), Listed.end(), [&](const TFindingCode &C) { return C.Code == Code; }))
        << Code;
  // The fields of a code come from the specification.
  const auto V17 = std::find_if(Listed.begin(), Listed.end(), [](const TFindingCode &C) { return C.Code == "V17"; });
  ASSERT_NE(V17, Listed.end());
  EXPECT_NE(std::find(V17->Tags.begin(), V17->Tags.end(), "FGO"), V17->Tags.end());
  EXPECT_EQ(std::find(V17->Tags.begin(), V17->Tags.end(), "GLS"), V17->Tags.end());  // optional
}

}  // namespace
}  // namespace zm
