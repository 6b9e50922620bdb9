// Reading the ELS tag lines: splitting them into sections and parsing the
// text of a section into tag items.
#include <cstdint>
#include <cstring>

#include "returndata/ELSFormSpecList.h"
#include "base/Text.h"
#include "validation/ScheduleValidation.h"
#include "validation/TagKey.h"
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

// Whether Line holds "^" or a control character (CR and LF among them) after
// its first character: eight characters at a time, all bytes tested at once.
// A line of eight or more is read in words, the last one overlapping the
// one before (the first character made harmless); a line of four to seven in
// one word of its first four and last four.
bool HasBreakCharAfterFirst(std::string_view Line) {
  constexpr uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;
  // Whether some byte of W is below N (N at most 0x80).
  auto AnyBelow = [](uint64_t W, uint64_t N) { return ((W - N * Ones) & ~W & Highs) != 0; };
  auto AnyBreak = [&](uint64_t W) { return AnyBelow(W, 0x20) || AnyBelow(W ^ ('^' * Ones), 1); };
  const char *P = Line.data();
  const size_t n = Line.size();
  if (n < 4) {
    for (size_t i = 1; i < n; ++i)
      if (P[i] == '^' || static_cast<unsigned char>(P[i]) < 0x20) return true;
    return false;
  }
  if (n < 8) {  // the first four and the last four characters in one word
    char Head[4];
    std::memcpy(Head, P, 4);
    Head[0] = ' ';
    uint32_t Low, High;
    std::memcpy(&Low, Head, 4);
    if (n == 4)
      High = Low;
    else
      std::memcpy(&High, P + n - 4, 4);  // n > 4: the first character is not among these
    return AnyBreak(uint64_t{Low} | uint64_t{High} << 32);
  }
  char First[8];
  std::memcpy(First, P, 8);
  First[0] = ' ';
  uint64_t W;
  std::memcpy(&W, First, 8);
  if (AnyBreak(W)) return true;
  size_t i = 8;
  for (; i + 8 <= n; i += 8) {
    std::memcpy(&W, P + i, 8);
    if (AnyBreak(W)) return true;
  }
  if (i == n) return false;
  std::memcpy(&W, P + n - 8, 8);  // n > 8 here: the first character is not among these
  return AnyBreak(W);
}

}  // namespace

void TValidationControl::LoadTagFile(const TELSLines &Lines) {
  RefusedTags = Lines.Refused;
  FTagTextReady = false;
  FTagsPresent.Clear();
  Items.Clear();
  DiscardGroup();
  FSchedules.Clear();
  FSchedulesByName.Clear();
  // The lines of this section go into the texts of the last load where there
  // are any (their storage is used again); the list ends after the last line
  // given, also when a schedule section cannot be made.
  size_t Count = 0;
  struct TTrim {
    std::vector<std::string> &Lines;
    size_t &Count;
    ~TTrim() { Lines.resize(Count); }
  } Trim{TagLines, Count};
  TagLines.reserve(Lines.size());
  std::string ScheduleName;
  int ScheduleIndex = -1;
  for (const std::string &Line : Lines) {
    // Only a line whose second character is X or Z (either case) can open
    // or close a section.
    const char Second = Line.size() >= 4 ? static_cast<char>(Line[1] & ~0x20) : '\0';
    if (Second != 'X' && Second != 'Z') {
    } else if (StartsWithUpper(Line, "^XXX")) {
      ScheduleName = Line.substr(4);
      ScheduleIndex = AddSchedule(ScheduleName);
    } else if (StartsWithUpper(Line, "^ZZZ") && !ScheduleName.empty()) {
      ScheduleName.clear();
    }
    if (ScheduleName.empty()) {
      if (Count < TagLines.size())
        TTagItemDetail::SetText(TagLines[Count], Line);  // an unchanged line is not copied
      else
        TagLines.push_back(Line);
      ++Count;
    } else {
      FSchedules.Items(ScheduleIndex)->TagLines.push_back(Line);
    }
  }
  TagLines.resize(Count);
  ParseTagText();
  for (int i = 0; i < FSchedules.Count(); ++i) FSchedules.Items(i)->ParseTagText();
}

void TValidationControl::ParseTagText() {
  Items.Clear();
  FTagTextReady = false;
  // The text (every line followed by CR LF) must begin with "^".
  if (TagLines.empty() || TagLines[0].empty() || TagLines[0][0] != '^') {
    IndexPresentTags();
    throw Exception("Tag file is invalid");
  }
  // The keys of the usual lines are taken while they are parsed; a parse
  // that fails indexes every line all the same.
  FPresentKeys.clear();
  FLastParsedEntries.swap(FParsedEntries);
  FParsedEntries.clear();
  struct TIndexOnFailure {
    TValidationControl &C;
    bool Done = false;
    ~TIndexOnFailure() {
      if (Done) return;
      try {
        C.IndexPresentTags();
      } catch (...) {  // no room: the parse's own error passes on
      }
    }
  } IndexOnFailure{*this};

  // The text is read line by line: each line's characters, then its CR
  // (with a look at the first character of the next line) and its LF.
  // The tag and value read so far: in the two texts, or (for a usual line
  // taken whole) as views into the line, copied only into the item.
  std::string Tag;
  std::string Value;
  bool InLine = false;
  std::string_view LineTag, LineValue;
  auto Pending = [&] { return InLine || !Tag.empty(); };
  // Makes the texts hold what was read, for reading on character by character.
  auto Own = [&] {
    if (!InLine) return;
    Tag.assign(LineTag);
    Value.assign(LineValue);
    InLine = false;
  };
  // The item of the tag read so far; its description from the specification.
  auto Emit = [&](bool EndOfFile) {
    const std::string_view T = InLine ? LineTag : std::string_view(Tag);
    const std::string_view V = InLine ? LineValue : std::string_view(Value);
    // The item of the last parse at this place: the texts of an unchanged
    // line are already there.
    const size_t At = FParsedEntries.size();
    TTagItemDetail *Item = Items.NewToFill();
    // The entry of the same tag at this place in the last parse, else looked up.
    const uint32_t Key = EndOfFile || T.size() != 3 ? NoRunKey : PackTag(T);
    const TELSFormSpecDetail *Entry = nullptr;
    if (!EndOfFile)
      Entry = Key != NoRunKey && At < FLastParsedEntries.size() && FLastParsedEntries[At].first == Key
                  ? FLastParsedEntries[At].second
                  : SpecEntry(T);
    // The entry found is kept for the next run's index (by the tag it was
    // found for).
    FParsedEntries.push_back({Key, Entry});
    if (Entry)
      TTagItemDetail::SetText(Item->Description, Entry->Description);
    else
      TTagItemDetail::SetText(Item->Description, EndOfFile ? std::string_view("End of file")
                                                           : std::string_view("Invalid / unknown item"));
    TTagItemDetail::SetText(Item->Tag, T);
    TTagItemDetail::SetText(Item->Value, V);
    Tag.clear();
    Value.clear();
    InLine = false;
  };
  // A run of characters without CR.
  auto ReadChars = [&](std::string_view Chars) {
    size_t i = 0;
    const size_t n = Chars.size();
    while (i < n) {
      const char C = Chars[i];
      if (C == '\n') {
        ++i;
      } else if (C == '^') {
        if (!Tag.empty()) Emit(false);
        ++i;
      } else {
        // A run of other characters: the first three of a tag make the tag,
        // the rest goes to the value.
        size_t End = i;
        while (End < n && Chars[End] != '\n' && Chars[End] != '\r' && Chars[End] != '^') ++End;
        while (i < End && Tag.size() < 3) Tag += Chars[i++];
        Value.append(Chars, i, End - i);
        i = End;
      }
    }
  };
  const size_t Lines = TagLines.size();
  for (size_t L = 0; L < Lines; ++L) {
    const std::string &Line = TagLines[L];
    const std::string_view Chars(Line);
    // The usual line, "^", a three-character tag and a value without "^" or
    // control characters (CR, LF), is taken whole.
    if (Chars.size() >= 4 && Chars[0] == '^' && !HasBreakCharAfterFirst(Chars)) {
      if (Pending()) Emit(false);
      LineTag = Chars.substr(1, 3);
      LineValue = Chars.substr(4);
      InLine = true;
      FPresentKeys.push_back(PackTag(LineTag));
    } else if (Chars.find('\r') == std::string_view::npos) {
      PresentKeysOfLine(L);
      Own();
      ReadChars(Chars);
    } else {
      PresentKeysOfLine(L);
      Own();
      // A CR inside a line ends a line of the text as well.
      size_t Start = 0;
      for (size_t p = Chars.find('\r'); p != std::string_view::npos; p = Chars.find('\r', Start)) {
        ReadChars(Chars.substr(Start, p - Start));
        if (Tag.size() < 3) throw Exception("Invalid tag value found. Tag is not 3 characters in length");
        // The character two places after this CR: in the line, or the CR
        // or LF that end it.
        const size_t Two = p + 2;
        const char After = Two < Chars.size() ? Chars[Two] : Two == Chars.size() ? '\r' : '\n';
        if (!Value.empty() && After != '^') Value += ' ';
        Start = p + 1;
      }
      ReadChars(Chars.substr(Start));
    }
    // The CR that ends the line, and the LF after it.
    if (!InLine && Tag.size() < 3)
      throw Exception("Invalid tag value found. Tag is not 3 characters in length");
    // A continuation line joins its tag's value with one blank.
    const bool ValueRead = InLine ? !LineValue.empty() : !Value.empty();
    if (ValueRead && L + 1 < Lines && (TagLines[L + 1].empty() || TagLines[L + 1][0] != '^')) {
      Own();
      Value += ' ';
    }
  }
  if (Pending()) Emit((InLine ? LineTag : std::string_view(Tag)) == "ZZZ");
  IndexOnFailure.Done = true;
  FillPresentTags();
}

std::string TValidationControl::TagDescription(std::string_view Tag) const {
  const TELSFormSpecDetail *Entry = SpecEntry(Tag);
  return Entry ? Entry->Description : std::string("Invalid / unknown item");
}

// The three characters after each "^" of the text, packed, for TagPresent's
// usual tag; read from the lines as the text would hold them.
void TValidationControl::PresentKeysOfLine(size_t L) {
  const size_t Lines = TagLines.size();
  // The character at Offset of the text from the start of line L; false past
  // the end of the text.
  auto CharAt = [&](size_t L, size_t Offset, char &C) {
    while (L < Lines) {
      const std::string &Line = TagLines[L];
      if (Offset < Line.size()) {
        C = Line[Offset];
        return true;
      }
      if (Offset - Line.size() < 2) {
        C = Offset == Line.size() ? '\r' : '\n';
        return true;
      }
      Offset -= Line.size() + 2;
      ++L;
    }
    return false;
  };
  const std::string &Line = TagLines[L];
  for (size_t q = Line.find('^'); q != std::string::npos; q = Line.find('^', q + 1)) {
      char Key[3];
      if (q + 3 < Line.size()) {
        Key[0] = Line[q + 1], Key[1] = Line[q + 2], Key[2] = Line[q + 3];
      } else if (!CharAt(L, q + 1, Key[0]) || !CharAt(L, q + 2, Key[1]) || !CharAt(L, q + 3, Key[2])) {
        continue;
      }
      FPresentKeys.push_back(PackTag(std::string_view(Key, 3)));
  }
}

void TValidationControl::FillPresentTags() {
  FTagsPresent.Reset(FPresentKeys.size());
  for (uint32_t K : FPresentKeys) FTagsPresent.AddFirst(K, &FTagText);
}

void TValidationControl::IndexPresentTags() {
  FPresentKeys.clear();
  for (size_t L = 0; L < TagLines.size(); ++L) PresentKeysOfLine(L);
  FillPresentTags();
}

// The joined text and the positions of its "^", made when first asked.
void TValidationControl::JoinTagText() const {
  if (FTagTextReady) return;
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
  FTagTextReady = true;
}

bool TValidationControl::TagPresent(std::string_view Tag) const {
  // The upper-cased tag, on the stack for the usual short tag.
  char Short[16];
  if (Tag.size() > sizeof Short) {
    JoinTagText();
    return FTagText.find("^" + UpperCase(Tag)) != std::string::npos;
  }
  for (size_t i = 0; i < Tag.size(); ++i) {
    char C = Tag[i];
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    Short[i] = C;
  }
  const std::string_view Key(Short, Tag.size());
  if (Key.size() == 3) return FTagsPresent.Find(PackTag(Key)) != nullptr;
  // Every "^" of the text is known once it is joined (which may build it
  // anew): compare what follows each.
  JoinTagText();
  const std::string_view Text(FTagText);
  for (size_t p : FTagStarts)
    if (Text.substr(p + 1, Key.size()) == Key) return true;
  return false;
}

}  // namespace zm
