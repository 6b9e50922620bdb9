/*
 * Keeps a form's navigation entries, finds the one for an edit code and field, and turns edit
 * codes into help-context numbers. A look-up first sorts the list in place, then scans it for an
 * exact match, with an entry without field text as fallback. The help number is computed from the
 * code's text alone and needs no list.
 */
#include "validation/ValidationNavigationList.h"

#include <algorithm>
#include <limits>

namespace zm {

namespace {

char UpperAscii(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }

// Compares without regard to the case of a-z; a prefix sorts first.
int CompareText(std::string_view A, std::string_view B) {
  const size_t N = std::min(A.size(), B.size());
  for (size_t I = 0; I < N; ++I) {
    // Compared as unsigned, so bytes above 127 sort after ASCII even where char is signed.
    const unsigned char X = static_cast<unsigned char>(UpperAscii(A[I]));
    const unsigned char Y = static_cast<unsigned char>(UpperAscii(B[I]));
    if (X != Y) return X < Y ? -1 : 1;
  }
  if (A.size() == B.size()) return 0;
  return A.size() < B.size() ? -1 : 1;
}

int32_t Checked(int64_t Value) {
  if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max())
    throw EIntOverflow();
  return static_cast<int32_t>(Value);
}

}  // namespace

// Each entry has its own heap allocation, so the reference survives later growth and sorting,
// until Clear or the list's end.
TValidationNavigationDetail &TValidationNavigationList::New() {
  FItems.push_back(std::make_unique<TValidationNavigationDetail>());
  return *FItems.back();
}

TValidationNavigationDetail &TValidationNavigationList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexError(Index);
  return *FItems[static_cast<size_t>(Index)];
}

bool CompareNavigationEntries(const TValidationNavigationDetail &A, const TValidationNavigationDetail &B) {
  const int ByCode = CompareText(A.Code, B.Code);
  if (ByCode != 0) return ByCode < 0;
  return CompareText(A.FieldText, B.FieldText) < 0;
}

TValidationNavigationDetail *TValidationNavigationList::FindEntry(std::string_view Code, std::string_view Tag) {
  // Moves the owning pointers, so an index used with Items before this call may afterwards give
  // another entry.
  std::sort(FItems.begin(), FItems.end(),
            [](const auto &A, const auto &B) { return CompareNavigationEntries(*A, *B); });
  TValidationNavigationDetail *General = nullptr;
  for (const auto &Item : FItems) {
    if (Item->Code != Code) continue;
    if (Item->FieldText == Tag) return Item.get();
    // The scan goes on after a fallback is found, since an entry for the exact field sorts behind
    // it.
    if (Item->FieldText.empty() && !General) General = Item.get();
  }
  return General;
}

int32_t HelpContextOfCode(const TValidationNavigationDetail &Entry) { return HelpContextOfCode(Entry.Code); }

int32_t HelpContextOfCode(std::string_view Code) {
  if (Code.empty()) return 0;
  const int64_t Base = Code[0] == 'V' ? 99000000 : Code[0] == 'M' ? 98000000 : 97000000;
  std::string Digits;
  std::string Suffix;
  for (char C : Code.substr(1)) {
    if (C >= '0' && C <= '9')
      Digits += C;
    else
      Suffix += UpperAscii(C);
  }
  // The digit text as a 32-bit integer; 0 when it is empty or too large to be one.
  int64_t Number = 0;
  if (!Digits.empty()) {
    const size_t First = Digits.find_first_not_of('0');
    const std::string Significant = First == std::string::npos ? "0" : Digits.substr(First);
    // The length test keeps std::stoll from throwing; ten digits can still exceed 32 bits, hence
    // the second test.
    if (Significant.size() <= 10) Number = std::stoll(Significant);
    if (Significant.size() > 10 || Number > std::numeric_limits<int32_t>::max()) Number = 0;
  }
  int32_t Result = Checked(Base + Checked(100 * Number));
  // Only the first suffix character counts: "V17A" gives 99000000 + 1700 + 1 = 99001701.
  if (!Suffix.empty()) Result = Checked(static_cast<int64_t>(Result) + (static_cast<unsigned char>(Suffix[0]) - 64));
  return Result;
}

}  // namespace zm
