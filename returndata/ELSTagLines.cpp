// ELS tag lines of a return: "^", the three-letter tag and the trimmed value.
#include <algorithm>
#include <cstring>
#include <utility>

#include "returndata/FormFileObject.h"
#include "base/Text.h"

namespace zm {

namespace {

// AddELSSpec keeps at most this many characters of a spec's name, and SelectELSSpec compares with
// the kept form.
constexpr size_t MaxSpecName = 10;
constexpr std::string_view ScheduleOpenTag = "XXX";
constexpr std::string_view SectionCloseTag = "ZZZ";

// Only the first "%s" is replaced; a pattern without one comes back unchanged.
std::string Format(std::string_view pattern, std::string_view value) {
  std::string text(pattern);
  size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}

}  // namespace

// Clearing the vector does not touch Refused, so it is cleared on its own. The first spec is
// selected again for each build, because an "XXX" tag of the last build may have left another one
// current.
void TBaseFormFileObject::BuildELSData() {
  BeforeBuildELS();
  ELSLines.clear();
  ELSLines.Refused.clear();
  SelectFirstSpec();
  AddELSTags();
}

// The order of the calls matters: the first spec added is the one a build starts with. The entry
// shares ownership of the list, while CurrentSpec only points at it.
void TBaseFormFileObject::AddELSSpec(std::string_view Name,
                                     std::shared_ptr<const TELSFormSpecList> SpecList) {
  ELSSpecs.push_back(TELSSpecEntry{std::string(Name.substr(0, MaxSpecName)), std::move(SpecList)});
}

void TBaseFormFileObject::SelectFirstSpec() {
  if (ELSSpecs.empty()) throw Exception("No ELS specs have been provided");
  CurrentSpec = ELSSpecs.front().SpecList.get();
}

// With duplicate names the first added wins. An unknown name throws and leaves CurrentSpec as it
// was.
void TBaseFormFileObject::SelectELSSpec(std::string_view Name) {
  for (const TELSSpecEntry &entry : ELSSpecs) {
    if (entry.Name == Name) {
      CurrentSpec = entry.SpecList.get();
      return;
    }
  }
  throw Exception(Format("Unknown spec (%s) passed to SelectELSSpec", Name));
}

bool TBaseFormFileObject::IsTagMandatory(std::string_view Tag) const {
  // These two tags are answered before the lookup, so a spec need not list them.
  if (Tag == ScheduleOpenTag || Tag == SectionCloseTag) return true;
  const TELSFormSpecDetail *detail = CurrentSpec ? CurrentSpec->FindTag(Tag) : nullptr;
  if (!detail) throw Exception(Format("Invalid ELS tag (%s) in IsTagMandatory", Tag));
  return detail->Mandatory;
}

bool TBaseFormFileObject::IsTagInAssociatedGroup(std::string_view Tag) const {
  const TELSFormSpecDetail *detail = CurrentSpec ? CurrentSpec->FindTag(Tag) : nullptr;
  if (!detail) throw Exception(Format("Invalid ELS tag (%s) in IsTagInAssociatedGroup", Tag));
  return !detail->GroupRange.empty();
}

// Appends at most one line: tag "ABC" with value " 12 " gives "^ABC12". A refused value counts as
// empty from then on, so a mandatory tag still gets its bare line and an optional one gets none.
void TBaseFormFileObject::AddTag(std::string_view Tag, std::string_view Value) {
  std::string_view value = TrimView(Value);
  // A caret starts a tag and a line break ends a line: such a value would add
  // or change tags of the return's lines.
  if (std::any_of(value.begin(), value.end(), [](char C) { return C == '^' || C == '\r' || C == '\n'; })) {
    ELSLines.Refused.emplace_back(Tag);
    value = {};
  }
  // The switch comes first, so that this tag and those after it are judged by the new spec.
  if (Tag == ScheduleOpenTag) SelectELSSpec(value);
  if (!value.empty() || IsTagMandatory(Tag) || IsTagInAssociatedGroup(Tag)) {
    // The line is made at its full length, filled with carets; the copies then overwrite all but
    // the first.
    std::string &line = ELSLines.emplace_back(1 + Tag.size() + value.size(), '^');
    if (!Tag.empty()) std::memcpy(line.data() + 1, Tag.data(), Tag.size());
    if (!value.empty()) std::memcpy(line.data() + 1 + Tag.size(), value.data(), value.size());
  }
}

}  // namespace zm
