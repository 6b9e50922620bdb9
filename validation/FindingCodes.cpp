/*
 * Gathers the edit codes that a specification and a navigation table can raise, each with the tags
 * it can concern. The controller's own codes go in first without tags, then each specification
 * entry adds its codes under its tag, and the navigation codes follow, again without tags. The
 * collector merges repeated codes into one entry, and its ordered map yields the result sorted by
 * code.
 */
#include "validation/FindingCodes.h"

#include <algorithm>
#include <map>

#include "returndata/DIFormSpecList.h"
#include "validation/ControllerCodes.h"
#include "validation/DIValidationNavigation.h"
#include "validation/rules/DataTypeRule.h"

namespace zm {

namespace {

class TCodeCollector {
 public:
  void Add(std::string_view Code, const std::string &Tag = {}) {
    if (Code.empty()) return;
    // The entry is made before the tag is looked at, so a code added without a tag is still
    // listed.
    TFindingCode &Entry = Find(Code);
    // A linear search instead of a set keeps the tags in the order they were added.
    if (!Tag.empty() && std::find(Entry.Tags.begin(), Entry.Tags.end(), Tag) == Entry.Tags.end())
      Entry.Tags.push_back(Tag);
  }
  std::vector<TFindingCode> Result() const {
    std::vector<TFindingCode> Codes;
    for (const auto &[Code, Entry] : FCodes) Codes.push_back(Entry);
    return Codes;
  }

 private:
  TFindingCode &Find(std::string_view Code) {
    TFindingCode &Entry = FCodes[std::string(Code)];
    Entry.Code = Code;
    return Entry;
  }
  std::map<std::string, TFindingCode, std::less<>> FCodes;
};

}  // namespace

std::vector<TFindingCode> FindingCodes(const TELSFormSpecList &Spec, const TValidationNavigationList &Navigation) {
  TCodeCollector Codes;
  for (std::string_view Code : ControllerCode::All) Codes.Add(Code);
  for (int i = 0; i < Spec.Count(); ++i) {
    const TELSFormSpecDetail &Entry = *Spec.Items(i);
    // The fields each controller code can concern.
    Codes.Add(ControllerCode::TooLong, Entry.MaxLength > 0 ? Entry.Tag : std::string());
    if (Entry.Mandatory) Codes.Add(ControllerCode::Mandatory, Entry.Tag);
    // Exactly one of this and the next test holds: MaxOccurs 0 without a group gives DuplicateTag,
    // while MaxOccurs 2, or a group range with any MaxOccurs, gives TooManyRepeats.
    if (Entry.MaxOccurs == 0 && Entry.GroupRange.empty()) Codes.Add(ControllerCode::DuplicateTag, Entry.Tag);
    if (Entry.MaxOccurs > 0 || !Entry.GroupRange.empty()) Codes.Add(ControllerCode::TooManyRepeats, Entry.Tag);
    if (!Entry.GroupRange.empty()) Codes.Add(ControllerCode::GroupSequence, Entry.Tag);
    Codes.Add(DataTypeCode(Entry.DataType), Entry.Tag);
    for (const std::string &Code : Entry.VRules) Codes.Add(Code, Entry.Tag);
    for (const std::string &Code : Entry.NRules)
      if (!Code.empty() && Code[0] == 'M') Codes.Add(Code, Entry.Tag);  // N notes never run
  }
  for (int i = 0; i < Navigation.Count(); ++i) Codes.Add(Navigation.Items(i).Code);
  return Codes.Result();
}

// The result holds its own strings, so both lists can be freed on return.
std::vector<TFindingCode> DIFindingCodes() {
  const std::unique_ptr<TDIFormSpecList> Spec = TDIFormSpecList::Create();
  const std::unique_ptr<TValidationNavigationList> Navigation = TDIValidationNavigation::Create();
  return FindingCodes(*Spec, *Navigation);
}

}  // namespace zm
