/*
 * Holds a fixed table of return types with their permitted codes and loads it into the row list on
 * construction. Rows keep their codes as one comma-separated text, which is split when a row's
 * value list is first asked for; Shared does that for all rows before it hands the list out.
 */
#include "returndata/codelists/F06ValidReturnsList.h"

namespace zm {

namespace {

// Return type, then the years (or other codes) a return of that type may carry.
constexpr TItemRow kRows[] = {
    {"AI", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"CP", "01"},
    {"CR", "2006,2007"},
    {"CU", "2004,2005,2006,2007,2008"},
    {"DI", "2004,2005,2006,2007,2008"},
    {"DJ", "2004,2005,2006,2007,2008"},
    {"EB", "2002,2003,2004,2005,2006,2007,2008"},
    {"EC", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"EF", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"EI", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"EM", "2006,2007,2008"},
    {"EP", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"ER", "01"},
    {"ES", "06"},
    {"ET", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"EX", "01"},
    {"FX", "2002,2003,2004,2005,2006,2007,2008"},
    {"GA", "04"},
    {"GB", "04"},
    {"GI", "02"},
    {"GR", "03"},
    {"MC", "2008"},
    {"MS", "2008"},
    {"RR", "03"},
    {"SI", "2008"},
    {"SP", "04"},
    {"SR", "04"},
    {"SS", "2008"},
    {"TR", "08"},
    {"XX", "2005,2006,2007,2008"},
    {"YY", "2005,2006,2007,2008"},
};

}  // namespace

TF06ValidReturnsList::TF06ValidReturnsList() { Populate(); }

void TF06ValidReturnsList::Populate() { Fill(kRows); }

const TF06ValidReturnsList &TF06ValidReturnsList::Shared() {
  static const TF06ValidReturnsList List;
  // This static is initialised once, after List, and concurrent callers wait for it. Without it
  // the first lookup of a row would write that row's cached value list, and two threads could do
  // so at the same time.
  static const bool Ready = (List.PrepareValueLists(), true);
  (void)Ready;
  return List;
}

}  // namespace zm
