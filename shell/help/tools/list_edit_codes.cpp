// Prints what the help file's pages are made from, one record a line, fields
// separated by tabs:
//   field  <tag> <description>                    each field of the DI form
//   di     <code> <tags> <navigation>             each code a DI return can raise
//   table  <code>                                 each other code the rule library answers
// <tags> is a comma list of the fields the code can concern; <navigation> a
// comma list of "<tag>=<screen index>" for the findings the Validation screen
// leads to a screen, "*" standing for every finding of the code.
#include <algorithm>
#include <cstdio>
#include <set>

#include "returndata/DIFormSpecList.h"
#include "validation/DIValidationNavigation.h"
#include "validation/EditCodeDispatch.h"
#include "validation/FindingCodes.h"

namespace {

std::string Joined(const std::vector<std::string> &Texts) {
  std::string Result;
  for (const std::string &Text : Texts) Result += (Result.empty() ? "" : ",") + Text;
  return Result;
}

}  // namespace

int main() {
  const std::unique_ptr<zm::TDIFormSpecList> Spec = zm::TDIFormSpecList::Create();
  for (int i = 0; i < Spec->Count(); ++i)
    std::printf("field\t%s\t%s\n", Spec->Items(i)->Tag.c_str(), Spec->Items(i)->Description.c_str());

  const std::unique_ptr<zm::TValidationNavigationList> Navigation = zm::TDIValidationNavigation::Create();
  std::set<std::string> DICodes;
  for (const zm::TFindingCode &Code : zm::DIFindingCodes()) {
    DICodes.insert(Code.Code);
    std::vector<std::string> Leads;
    if (const auto *Entry = Navigation->FindEntry(Code.Code, ""); Entry && Entry->FieldText.empty())
      Leads.push_back("*=" + std::to_string(Entry->ScreenIndex));
    for (const std::string &Tag : Code.Tags)
      if (const auto *Entry = Navigation->FindEntry(Code.Code, Tag); Entry && !Entry->FieldText.empty())
        Leads.push_back(Tag + "=" + std::to_string(Entry->ScreenIndex));
    std::printf("di\t%s\t%s\t%s\n", Code.Code.c_str(), Joined(Code.Tags).c_str(), Joined(Leads).c_str());
  }

  std::vector<std::string> Others = zm::VEditTable().Codes();
  const std::vector<std::string> Notes = zm::MEditTable().Codes();
  Others.insert(Others.end(), Notes.begin(), Notes.end());
  std::sort(Others.begin(), Others.end());
  for (const std::string &Code : Others)
    if (!DICodes.count(Code)) std::printf("table\t%s\n", Code.c_str());
  return 0;
}
