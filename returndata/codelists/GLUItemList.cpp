/*
 * Supplies the codes and descriptions for tag GLU and has them compared with the valid values on
 * construction.
 */
#include "returndata/codelists/GLUItemList.h"

namespace zm {

namespace {

// Activity code, then its description.
constexpr TCodeRow kRows[] = {
    {"ROAD", "Road Transport"},
    {"AGRI", "Agriculture"},
    {"ELEC", "Generate Electricity"},
    {"FISH", "Fishing"},
    {"FSTY", "Forestry"},
    {"MARI", "Marine Transport"},
    {"MINE", "Mining operations"},
    {"NURS", "Nursing  & Medical"},
    {"SPEC", "Specified Industrial"},
    {"RAIL", "Rail transport"},
    {"BURN", "Burner Use"},
};

}  // namespace

// The check calls Populate, which resolves to this class only once its own constructor is running.
TGLUItemList::TGLUItemList() { CheckAgainstValidValues(); }

void TGLUItemList::Populate() {
  SetTag("GLU");
  Fill(kRows);
}

}  // namespace zm
