// Reading the ELS tag lines: splitting them into sections and parsing the
// text of a section into tag items.
#include "returndata/ELSFormSpecList.h"
#include "returndata/Text.h"
#include "validation/ScheduleValidation.h"
#include "validation/ValidationControl.h"

namespace zm {

namespace {

// Whether the line begins with Head (upper case) without regard to case.
bool StartsWithUpper(const std::string &Line, std::string_view Head) {
  if (Line.size() < Head.size()) return false;
  for (size_t i = 0; i < Head.size(); ++i) {
    char C = Line[i];
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    if (C != Head[i]) return false;
  }
  return true;
}

}  // namespace

void TValidationControl::LoadTagFile(const TELSLines &Lines) {
  RefusedTags = Lines.Refused;
  TagLines.clear();
  FTagText.clear();
  FTagStarts.clear();
  Items.Clear();
  DiscardGroup();
  FSchedules.Clear();
  FSchedulesByName.Clear();
  TagLines.reserve(Lines.size());
  std::string ScheduleName;
  int ScheduleIndex = -1;
  for (const std::string &Line : Lines) {
    if (StartsWithUpper(Line, "^XXX")) {
      ScheduleName = Line.substr(4);
      ScheduleIndex = AddSchedule(ScheduleName);
    } else if (StartsWithUpper(Line, "^ZZZ") && !ScheduleName.empty()) {
      ScheduleName.clear();
    }
    if (ScheduleName.empty())
      TagLines.push_back(Line);
    else
      FSchedules.Items(ScheduleIndex)->TagLines.push_back(Line);
  }
  ParseTagText();
  for (int i = 0; i < FSchedules.Count(); ++i) FSchedules.Items(i)->ParseTagText();
}

void TValidationControl::ParseTagText() {
  Items.Clear();
  FTagText.clear();
  size_t Size = 0;
  for (const std::string &Line : TagLines) Size += Line.size() + 2;
  FTagText.reserve(Size);
  for (const std::string &Line : TagLines) {
    FTagText += Line;
    FTagText += "\r\n";
  }
  FTagStarts.clear();
  for (size_t p = FTagText.find('^'); p != std::string::npos; p = FTagText.find('^', p + 1)) FTagStarts.push_back(p);
  const std::string &Text = FTagText;
  if (Text.empty() || Text[0] != '^') throw Exception("Tag file is invalid");

  std::string Tag;
  std::string Value;
  // The item of the tag read so far; its description from the specification.
  auto Emit = [&](bool EndOfFile) {
    TTagItemDetail *Item = Items.New();
    const TELSFormSpecDetail *Entry = EndOfFile ? nullptr : SpecEntry(Tag);
    Item->Description.assign(EndOfFile ? "End of file" : Entry ? Entry->Description : "Invalid / unknown item");
    Item->Tag.assign(Tag);
    Item->Value.assign(Value);
    Tag.clear();
    Value.clear();
  };
  const size_t n = Text.size();
  size_t i = 0;
  while (i < n) {
    const char C = Text[i];
    if (C == '\n') {
      ++i;
    } else if (C == '\r') {
      if (Tag.size() < 3) throw Exception("Invalid tag value found. Tag is not 3 characters in length");
      // A continuation line joins its tag's value with one blank.
      if (!Value.empty() && i + 2 < n && Text[i + 2] != '^') Value += ' ';
      ++i;
    } else if (C == '^') {
      if (!Tag.empty()) Emit(false);
      ++i;
    } else {
      // A run of other characters: the first three of a tag make the tag,
      // the rest goes to the value.
      size_t End = i;
      while (End < n && Text[End] != '\n' && Text[End] != '\r' && Text[End] != '^') ++End;
      while (i < End && Tag.size() < 3) Tag += Text[i++];
      Value.append(Text, i, End - i);
      i = End;
    }
  }
  if (!Tag.empty()) Emit(Tag == "ZZZ");
}

std::string TValidationControl::TagDescription(std::string_view Tag) const {
  const TELSFormSpecDetail *Entry = SpecEntry(Tag);
  return Entry ? Entry->Description : std::string("Invalid / unknown item");
}

bool TValidationControl::TagPresent(std::string_view Tag) const {
  // The upper-cased tag, on the stack for the usual short tag.
  char Short[16];
  if (Tag.size() > sizeof Short) return FTagText.find("^" + UpperCase(Tag)) != std::string::npos;
  for (size_t i = 0; i < Tag.size(); ++i) {
    char C = Tag[i];
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    Short[i] = C;
  }
  // Every "^" of the text is known: compare what follows each.
  const std::string_view Text(FTagText), Key(Short, Tag.size());
  for (size_t p : FTagStarts)
    if (Text.substr(p + 1, Key.size()) == Key) return true;
  return false;
}

}  // namespace zm
