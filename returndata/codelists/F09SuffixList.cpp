#include "returndata/codelists/F09SuffixList.h"

namespace zm {

namespace {

// Name suffix code, then the suffix in words. Only the codes are looked up.
constexpr TItemRow kRows[] = {
    {"ESQ", "Esquire"},
    {"II", "The Second"},
    {"III", "The Third"},
    {"IV", "The Fourth"},
    {"JNR", "Junior"},
    {"JP", "Justice of the Peace"},
    {"MHA", "Member House of Assembly"},
    {"MHR", "Member House of Representatives"},
    {"MLA", "Member Legislative Assembly"},
    {"MLC", "Member Legislative Council"},
    {"MP", "Member of Parliament"},
    {"QC", "Queens Council"},
    {"SNR", "Senior"},
};

}  // namespace

TF09SuffixList::TF09SuffixList() { Populate(); }

void TF09SuffixList::Populate() { Fill(kRows); }

}  // namespace zm
