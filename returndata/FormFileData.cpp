// The return's data file: load and save of the field store.
//
// Layout: the signature's bytes; one entry per field; then one block per
// existing worksheet page. An entry is either a text (u16 length, bytes) or
// a multi-value list (u16 0xEEEE, u16 0xEEEE, u16 count, count entries); a
// page block is u16 0xFFFF, u16 0xFFFF, u8 worksheet, u16 page, u16 count and
// count entries. Numbers are little-endian.
#include <algorithm>
#include <cstring>
#include <utility>

#include "returndata/DataFile.h"
#include "returndata/FormFileObject.h"
#include "returndata/WalkStack.h"
#include "base/Text.h"

namespace zm {

namespace {

constexpr uint16_t MultiValueMarker = 0xEEEE;
constexpr uint16_t WorksheetMarker = 0xFFFF;
constexpr size_t MaxSignature = 101;
constexpr size_t MaxText = 65535;

// Clears the data file on every way out of a load or save.
struct DataFileScope {
  std::unique_ptr<TDataFile> &file;
  ~DataFileScope() { file.reset(); }
};

std::string FieldName(int Worksheet, int Page, int Index) {
  if (Worksheet < 0) return "field " + std::to_string(Index);
  return "field " + std::to_string(500 + Index) + " of page " + std::to_string(Page) +
         " of worksheet " + std::to_string(Worksheet);
}

[[noreturn]] void Refuse(const std::string &what) {
  throw EFormFileLimit("The return cannot be saved: " + what);
}

bool StartsWith2(const std::string &text, char c) {
  return text.size() >= 2 && text[0] == c && text[1] == c;
}

}  // namespace

void TFormFileObject::WriteHeader() {
  if (Signature.size() > MaxSignature)
    Refuse("the form's signature is longer than 101 characters");
  DataFile->Write(Signature);
}

void TFormFileObject::ReadHeader() {
  std::string_view read = DataFile->Read(Signature.size());
  HeaderRead.assign(read.data(), strnlen(read.data(), read.size()));
  if (HeaderRead != Signature) {
    ForeignLoad = true;
    HeaderMismatch();
  }
}

namespace {

// Calls Visit for every entry of List and of the lists nested in it, to any
// depth without recursion: a list's own entries first, then its nested
// lists, the last met first.
template <class F>
void VisitEntries(const TFieldList &List, F &&Visit) {
  TWalkStack<const TFieldList *> pending;
  pending.push_back(&List);
  while (!pending.empty()) {
    const TFieldList *list = pending.back();
    pending.pop_back();
    for (const TFieldEntry &entry : *list) {
      Visit(entry);
      if (entry.Values) pending.push_back(entry.Values.get());
    }
  }
}

}  // namespace

// The bytes the entries of List take in the file.
size_t TFormFileObject::EntriesSize(const TFieldList &List) {
  size_t size = 0;
  VisitEntries(List, [&size](const TFieldEntry &entry) { size += entry.Values ? 6 : 2 + entry.Text.size(); });
  return size;
}

// Multi-value lists nested to any depth are written without recursion.
void TFormFileObject::WriteEntries(const TFieldList &List, size_t Size, int Worksheet, int Page) {
  struct Frame {
    const TFieldList *list;
    size_t next;
  };
  TWalkStack<Frame> stack;
  stack.push_back(Frame{&List, 0});
  // The entries' room is made at once and written in place.
  std::string &bytes = DataFile->Bytes;
  const size_t start = bytes.size();
  bytes.resize(start + Size);
  char *out = bytes.data() + start;
  auto putWord = [&out](uint16_t Value) {
    out[0] = static_cast<char>(Value & 0xFF);
    out[1] = static_cast<char>(Value >> 8);
    out += 2;
  };
  while (!stack.empty()) {
    // The entries of the list on top, up to its end or its next nested list.
    Frame &top = stack.back();
    const auto entries = top.list->begin();
    const size_t count = static_cast<size_t>(top.list->Count());
    bool nested = false;
    while (top.next < count) {
      const TFieldEntry &entry = entries[static_cast<ptrdiff_t>(top.next++)];
      const int field = static_cast<int>(stack.front().next) - 1;
      if (entry.Values) {
        if (entry.Values->Count() > TFieldList::MaxEntries)
          Refuse("the list of " + FieldName(Worksheet, Page, field) + " has more than 65535 entries");
        putWord(MultiValueMarker);
        putWord(MultiValueMarker);
        putWord(static_cast<uint16_t>(entry.Values->Count()));
        stack.push_back(Frame{entry.Values.get(), 0});  // top is not used again
        nested = true;
        break;
      }
      const std::string &text = entry.Text;
      if (text.size() > MaxText)
        Refuse("the text of " + FieldName(Worksheet, Page, field) + " is longer than 65535 bytes");
      // A reader keeps a text only up to its first zero byte.
      if (std::memchr(text.data(), '\0', text.size()))
        Refuse("the text of " + FieldName(Worksheet, Page, field) + " holds a zero byte and would read back cut");
      // A reader tells entries apart by their first four bytes: a text must not
      // look like a list marker, nor (among the return's own fields) like a
      // worksheet page marker.
      if (text.size() == MultiValueMarker && StartsWith2(text, '\xEE'))
        Refuse("the text of " + FieldName(Worksheet, Page, field) + " would read back as a list");
      if (text.size() == WorksheetMarker && Worksheet < 0 && stack.size() == 1 &&
          StartsWith2(text, '\xFF'))
        Refuse("the text of " + FieldName(Worksheet, Page, field) +
               " would read back as a worksheet page");
      putWord(static_cast<uint16_t>(text.size()));
      std::memcpy(out, text.data(), text.size());
      out += text.size();
    }
    if (!nested) stack.pop_back();
  }
}

namespace {

// A key is a row of items, each led by one byte: below ShortTextKinds the
// length of a short text that follows, else a kind with a number of eight
// bytes (in the machine's own byte order: keys are only ever compared within
// one process). So an empty text takes one byte, as in no wider a form than
// the data file's own.
enum : unsigned char { ShortTextKinds = 0xF0, LongTextKind = 0xF0, ListKind, WorksheetKind, LengthKind, PageKind };
constexpr size_t KeyNumberSize = 1 + sizeof(uint64_t);

char *PutKeyNumber(char *Out, unsigned char Kind, uint64_t Value) {
  *Out = static_cast<char>(Kind);
  std::memcpy(Out + 1, &Value, sizeof Value);
  return Out + KeyNumberSize;
}

size_t KeyTextSize(const std::string &Text) {
  return (Text.size() < ShortTextKinds ? 1 : KeyNumberSize) + Text.size();
}

char *PutKeyText(char *Out, const std::string &Text) {
  if (Text.size() < ShortTextKinds)
    *Out++ = static_cast<char>(Text.size());
  else
    Out = PutKeyNumber(Out, LongTextKind, Text.size());
  std::memcpy(Out, Text.data(), Text.size());
  return Out + Text.size();
}

// The entries of List (nested lists without recursion) into Key: every list
// with its count, every text with its length.
void AppendListKey(const TFieldList &List, std::string &Key) {
  size_t size = KeyNumberSize;
  VisitEntries(List, [&size](const TFieldEntry &entry) {
    size += KeyTextSize(entry.Text) + (entry.Values ? KeyNumberSize : 0);
  });
  const size_t start = Key.size();
  Key.resize(start + size);
  char *out = PutKeyNumber(Key.data() + start, ListKind, static_cast<uint64_t>(List.Count()));
  VisitEntries(List, [&out](const TFieldEntry &entry) {
    // An entry with a list may hold a text too (the data file keeps only
    // the list, but the text is what the field reads).
    out = PutKeyText(out, entry.Text);
    if (entry.Values) out = PutKeyNumber(out, ListKind, static_cast<uint64_t>(entry.Values->Count()));
  });
}

}  // namespace

void TFormFileObject::AppendContentKey(std::string &Key) const {
  AppendListKey(Fields, Key);
  for (size_t w = 0; w < Worksheets.size(); ++w) {
    if (!Worksheets[w]) continue;
    char head[2 * KeyNumberSize];
    PutKeyNumber(PutKeyNumber(head, WorksheetKind, w), LengthKind, Worksheets[w]->size());
    Key.append(head, sizeof head);
    for (const auto &[p, page] : Worksheets[w]->Existing()) {
      PutKeyNumber(head, PageKind, static_cast<uint64_t>(p));
      Key.append(head, KeyNumberSize);
      AppendListKey(*page, Key);
    }
  }
}

void TFormFileObject::WriteWorksheets() {
  for (size_t w = 0; w < Worksheets.size(); ++w) {
    if (!Worksheets[w]) continue;
    for (const auto &[p, pagePtr] : Worksheets[w]->Existing()) {
      // Selection refuses numbers beyond the file's fields.
      if (w > 255 || p > 65535)
        Refuse("page " + std::to_string(p) + " of worksheet " + std::to_string(w) +
               " lies beyond the data file's numbers");
      const TFieldList &page = *pagePtr;
      if (page.Count() > TFieldList::MaxEntries)
        Refuse("page " + std::to_string(p) + " of worksheet " + std::to_string(w) +
               " has more than 65535 entries");
      DataFile->WriteWord(WorksheetMarker);
      DataFile->WriteWord(WorksheetMarker);
      DataFile->WriteByte(static_cast<uint8_t>(w));
      DataFile->WriteWord(static_cast<uint16_t>(p));
      DataFile->WriteWord(static_cast<uint16_t>(page.Count()));
      WriteEntries(page, EntriesSize(page), static_cast<int>(w), static_cast<int>(p));
    }
  }
}

bool TFormFileObject::SaveToFile() {
  ErrorText.clear();
  if (TrimView(FileName).empty()) {
    ErrorText = "No filename selected";
    return false;
  }
  if (IncompleteLoad) throw EIncompleteReturn();
  if (ForeignLoad) throw EForeignDataFile();
  DataFileScope scope{DataFile};
  // The whole file is assembled (and every limit checked) before the file on
  // disk is touched.
  DataFile = std::make_unique<TDataFile>();
  const size_t fieldsSize = EntriesSize(Fields);
  size_t size = Signature.size() + fieldsSize;
  for (const auto &worksheet : Worksheets)
    if (worksheet)
      for (const auto &[p, page] : worksheet->Existing()) size += 9 + EntriesSize(*page);
  DataFile->Bytes.reserve(size);
  WriteHeader();
  WriteEntries(Fields, fieldsSize, -1, -1);
  WriteWorksheets();
  if (PlaceFor != FileName) {  // another file than the one read: found by its name
    Place.Clear();
    PlaceFor = FileName;
  }
  DataFile->Commit(FileName, Place, Signature);
  return true;
}

namespace {

// A text entry's text (up to its first zero byte, as the store keeps it).
std::string_view ReadText(TDataFile &file) {
  const std::string_view bytes = file.Read(file.ReadWord());
  return std::string_view(bytes.data(), strnlen(bytes.data(), bytes.size()));
}

}  // namespace

// Reads one entry; lists nested to any depth are read without recursion. A
// list is attached to its parent only once all its entries are read.
void TFormFileObject::ReadEntry(TFieldList &List) {
  TDataFile &file = *DataFile;
  if (!file.PeekMarker(MultiValueMarker)) {  // a text, as most entries are
    List.AddText(ReadText(file));
    return;
  }
  struct Frame {
    std::unique_ptr<TFieldList> list;
    int remaining;
  };
  TWalkStack<Frame> stack;
  size_t expected = 0;  // entries the open lists still expect
  for (;;) {
    if (file.PeekMarker(MultiValueMarker)) {
      file.Skip(4);
      int count = file.ReadWord();
      // Room only for what the rest of the file can hold beyond the entries
      // the open lists still expect (two bytes at least each): nested list
      // heads of six bytes claiming 65535 entries apiece get none.
      const size_t room = file.Remaining() / 2;
      const size_t reserve = room > expected ? std::min<size_t>(static_cast<size_t>(count), room - expected) : 0;
      stack.push_back(Frame{std::make_unique<TFieldList>(), count});
      stack.back().list->Reserve(static_cast<int>(reserve));
      expected += static_cast<size_t>(count);
    } else {
      // The texts of the open list, up to its end or its next nested list.
      Frame &top = stack.back();
      TFieldList &list = *top.list;
      do {
        list.AddText(ReadText(file));
        --top.remaining;
        --expected;
      } while (top.remaining > 0 && !file.PeekMarker(MultiValueMarker));
    }
    while (stack.back().remaining == 0) {
      std::unique_ptr<TFieldList> done = std::move(stack.back().list);
      stack.pop_back();
      if (stack.empty()) {
        List.AddValues(std::move(done));
        return;
      }
      stack.back().list->AddValues(std::move(done));
      --stack.back().remaining;
      --expected;
    }
  }
}

void TFormFileObject::ReadWorksheetBlock() {
  DataFile->Skip(4);
  int worksheet = DataFile->ReadByte();
  int page = DataFile->ReadWord();
  int count = DataFile->ReadWord();
  SelectWorksheetPage(worksheet, page);
  CurrentPage->Clear();
  for (int i = 0; i < count; ++i) ReadEntry(*CurrentPage);
  DeselectWorksheet();
}

bool TFormFileObject::LoadFromFile() {
  ErrorText.clear();
  if (TrimView(FileName).empty()) {
    ErrorText = "No filename selected";
    return false;
  }
  Fields.Clear();
  ForeignLoad = false;
  // Until the whole file is read the store holds only part of the return.
  IncompleteLoad = true;
  DataFileScope scope{DataFile};
  PlaceFor = FileName;
  DataFile = TDataFile::OpenIfExists(FileName, Place);
  if (!DataFile) {
    IncompleteLoad = false;
    return true;
  }
  ReadHeader();
  // Every entry takes at least two bytes: room for that many fields, within
  // reason.
  Fields.Reserve(static_cast<int>(std::min<size_t>(DataFile->Remaining() / 2, 256)));
  while (!DataFile->Eof()) {
    if (DataFile->PeekMarker(WorksheetMarker))
      ReadWorksheetBlock();
    else if (Fields.Count() < TFieldList::MaxEntries)
      ReadEntry(Fields);
    else
      throw ETooManyFields();  // before a file of zero bytes fills memory with empty fields
  }
  IncompleteLoad = false;
  return true;
}

}  // namespace zm
