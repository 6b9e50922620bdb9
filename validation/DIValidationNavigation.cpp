#include "validation/DIValidationNavigation.h"

namespace zm {

namespace {

struct TEntryRow {
  const char *Code;
  const char *FieldText;
};

// The field texts of V21 and V35 are the ELS tags of the fields they concern,
// as the Validation screen looks entries up by a finding's tag; V20 keeps the
// name of a field the DI form does not have.
constexpr TEntryRow Entries[] = {
    {"V3", ""},      {"V4", ""},      {"V5", ""},      {"V7", ""},      {"V8", ""},
    {"V9", ""},      {"V10B", ""},    {"V11", ""},     {"V17", ""},     {"V20", "Tax File Number"},
    {"V21", "AAE"},  {"V35", "ECY"},  {"V35", "FCT"},  {"V35", "GLR"},  {"V35", "GLU"},
    {"V35", "GMD"},  {"V35", "IJI"},  {"V35", "IJO"},  {"V44", ""},     {"V55", ""},
    {"V76", ""},     {"V77", ""},     {"V85", ""},     {"V112A", ""},   {"V112B", ""},
    {"V113", ""},    {"V133", ""},    {"V145", ""},    {"V253", ""},    {"V1200", ""},
    {"V1204", ""},   {"V1211", ""},   {"V1219", ""},   {"V1509", ""},   {"V1565B", ""},
    {"V1565C", ""},  {"V1929", ""},   {"V1931", ""},   {"V1934A", ""},  {"V1934B", ""},
    {"V1934C", ""},  {"V1934D", ""},  {"V1934E", ""},  {"V1934F", ""},  {"V1934G", ""},
    {"V1934H", ""},  {"V1935", ""},
};
static_assert(std::size(Entries) == 47);

constexpr int32_t ClientDetailsScreen = 0;

}  // namespace

void TDIValidationNavigation::Populate() {
  Clear();
  for (const TEntryRow &Row : Entries) New().SetEntry(Row.Code, Row.FieldText, ClientDetailsScreen);
}

}  // namespace zm
