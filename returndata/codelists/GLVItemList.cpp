/*
 * Supplies the fuel codes and descriptions for tag GLV; constructing the list also checks them.
 */
#include "returndata/codelists/GLVItemList.h"

namespace zm {

namespace {

// Fuel type code, then its description.
constexpr TCodeRow kRows[] = {
    {"DSL", "Diesel"},
    {"LIKE", "Like Fuels"},
    {"ETL", "Ethanol"},
    {"LPG", "Liquid Petroleum Gas"},
    {"LNG", "Liquefied Natural Gas"},
    {"BIOD", "Biodiesel"},
    {"SPDI", "Specified Diesel"},
    {"CNG", "Compressed Natural Gas"},
};

}  // namespace

TGLVItemList::TGLVItemList() { CheckAgainstValidValues(); }

void TGLVItemList::Populate() {
  // The check looks up the valid values by this tag, so Populate must set it.
  SetTag("GLV");
  Fill(kRows);
}

}  // namespace zm
