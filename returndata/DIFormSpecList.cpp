/*
 * Holds the DI form's tag specification as a constant table of texts and turns it into a list of
 * typed entries. Create makes an empty list and runs Populate on it, which hands the table to the
 * base class's Fill for parsing. Shared does this once and gives every caller the same read-only
 * list.
 */
#include "returndata/DIFormSpecList.h"

namespace zm {

namespace {


// Columns follow TELSSpecRow: in the GLU row "20" is the occurrence limit, "GLU-GLW" the group and
// "4" the length. Row order becomes entry order. The mixed case of the types is harmless, as they
// are upper-cased before matching.
constexpr TELSSpecRow DIRows[] = {
    {"AWR", "Y", "TEXT", "", "", "Form type", "", "2", "V77 V133 V145", ""},
    {"ABB", "Y", "INTEGER", "", "", "Year of return", "", "4", "V77 V133 V145", ""},
    {"AAE", "Y", "Integer", "", "", "Tax agent number", "", "8", "V21 V77 V85 V112A V112B V113 V1211", ""},
    {"GLS", "", "Integer", "", "", "Excise Identification Number", "", "9", "V1219 V1565B V1565C V1931", "N417"},
    {"EBN", "", "Integer", "", "", "Australian Business Number", "", "11", "V1200 V1204 V1565B V1565C V1935", ""},
    {"ECY", "", "Integer", "", "", "Australian Business Number - Division Part", "", "3", "V35 V1931 V1935", "N420"},
    {"GLR", "Y", "Text", "", "", "Scheme", "", "4", "V35", "N309 N412 N419"},
    {"GMD", "Y", "Text", "", "", "Scheme Document Type", "", "4", "V35", "N309 N412"},
    {"IJI", "Y", "Text", "", "", "Scheme Document Sub Type", "", "3", "V35", "N309 N412"},
    {"IJO", "Y", "Text", "", "", "Claim application type", "", "4", "V35", "N418"},
    {"FQF", "Y", "Date8", "", "", "Earliest Fuel Purchase Date", "", "8", "V1509", ""},
    {"FQG", "Y", "Date8", "", "", "Latest Fuel Purchase Date", "", "8", "V1509", ""},
    {"GLU", "Y", "Text", "20", "GLU-GLW", "Activity", "", "4", "V35 V1929 V1934A V1934B V1934C V1934D V1934E V1934F V1934G V1934H", "N414 N415"},
    {"GLV", "Y", "Text", "20", "GLU-GLW", "Fuel type", "", "4", "V35 V1929 V1934A V1934B V1934C V1934D V1934E V1934F V1934G V1934H", "N413 N415"},
    {"GLW", "Y", "Integer", "20", "GLU-GLW", "Quantity", "", "11", "", ""},
    {"FGO", "Y", "DATE8", "", "", "Date declaration made", "", "8", "V253", ""},
    {"FCT", "Y", "Integer", "", "", "Time taken to complete form (minutes)", "", "3", "V35", "N190"},
};

}  // namespace

std::unique_ptr<TDIFormSpecList> TDIFormSpecList::Create() {
  return Populated(std::unique_ptr<TDIFormSpecList>(new TDIFormSpecList));
}

std::shared_ptr<const TDIFormSpecList> TDIFormSpecList::Shared() {
  // Built on the first call, which the language makes safe between threads; later calls only copy
  // the pointer.
  static const std::shared_ptr<const TDIFormSpecList> List = Create();
  return List;
}

void TDIFormSpecList::Populate() { Fill(DIRows); }

}  // namespace zm
