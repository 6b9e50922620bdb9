// Fields and worksheet pages of the return's field store.
#include "returndata/FormFileObject.h"

#include <algorithm>
#include <utility>

#include "returndata/DataFile.h"

namespace zm {

namespace {

// Numbers from this one on address the current worksheet page.
constexpr int32_t FirstPageField = 500;
// The data file keeps worksheet numbers in a byte and page numbers in a word.
constexpr int32_t MaxWorksheet = 255;
constexpr int32_t MaxPage = 65535;

}  // namespace

// Looking up a page never creates it: a missing one yields a shared null pointer. The range is
// checked before the cast, which could otherwise turn a huge number into a valid page.
const std::unique_ptr<TFieldList> &TWorksheet::operator[](size_t Page) const {
  static const std::unique_ptr<TFieldList> absent;
  if (Page > static_cast<size_t>(MaxPage)) return absent;
  auto it = Pages.find(static_cast<int32_t>(Page));
  return it == Pages.end() ? absent : it->second;
}

// Length is one past the highest page made, not the number of pages stored: Ensure(4) on an empty
// worksheet gives Length 5 with one page. Page must not be negative; the caller checks that.
TFieldList &TWorksheet::Ensure(int32_t Page) {
  if (static_cast<size_t>(Page) >= Length) Length = static_cast<size_t>(Page) + 1;
  std::unique_ptr<TFieldList> &page = Pages[Page];
  if (!page) page = std::make_unique<TFieldList>();
  return *page;
}

// Later pages move down by one, in ascending order so that the number below is already free. With
// pages 1, 2 and 4, erasing 1 leaves 1 and 3. The iterator steps on before its node is taken out.
// Only the numbers change, so a pointer to a later page stays good. Page must lie below Length,
// even if it is absent.
void TWorksheet::Erase(int32_t Page) {
  Pages.erase(Page);
  for (auto it = Pages.upper_bound(Page); it != Pages.end();) {
    auto node = Pages.extract(it++);
    --node.key();
    Pages.insert(std::move(node));
  }
  --Length;
}

TBaseFormFileObject::~TBaseFormFileObject() = default;

void TBaseFormFileObject::SetTestReturn(bool Value) { TestReturn = Value; }

bool TBaseFormFileObject::GetTestReturn() { return TestReturn; }

TFormFileObject::TFormFileObject() = default;

TFormFileObject::~TFormFileObject() {
  CurrentPage = nullptr;
  CurrentWorksheet = nullptr;
}

// Field 499 is entry 499 of Fields, while field 503 is entry 3 of the current page. A negative
// number passes through as it is, and the callers refuse it by their own index check or by GrowTo.
TFieldList &TFormFileObject::Address(int32_t FieldNo, int32_t &Index) {
  if (FieldNo < FirstPageField) {
    Index = FieldNo;
    return Fields;
  }
  if (!CurrentPage) throw EWorksheetNotDefined();
  Index = FieldNo - FirstPageField;
  return *CurrentPage;
}

const TFieldList &TFormFileObject::Address(int32_t FieldNo, int32_t &Index) const {
  // The cast is sound because the other overload changes only Index, and the list goes back as
  // const.
  return const_cast<TFormFileObject *>(this)->Address(FieldNo, Index);
}

std::string TFormFileObject::GetFieldValue(int32_t FieldNo) const {
  int32_t index;
  const TFieldList &list = Address(FieldNo, index);
  if (index < 0) throw EListError::IndexError(index);
  // A field never stored reads as empty, without growing the list.
  if (index >= list.Count()) return std::string();
  return list[index];
}

void TFormFileObject::SetFieldValue(int32_t FieldNo, const std::string &Value) {
  int32_t index;
  TFieldList &list = Address(FieldNo, index);
  // Growing may move the entries, so the reference is taken only afterwards.
  list.GrowTo(index);
  TFieldEntry &entry = list.Entry(index);
  // A list field takes no text, but a text that it holds (from a data file)
  // may be cleared.
  const bool clearsText = Value.empty() && !entry.Text.empty();
  // An entry with a list refuses every text, even an empty one. A multi-value field without a list
  // accepts only an empty value, and only while it holds text: "A" may become "", but not "B". The
  // message names the index within the list, so field 503 is reported as 3.
  if (entry.Values || (IsMultiValueField(FieldNo) && !clearsText))
    throw Exception("Invalid data type for tag " + std::to_string(index));
  entry.Text = Value;
}

void TFormFileObject::SetFieldYes(int32_t FieldNo) { SetFieldValue(FieldNo, "Y"); }

void TFormFileObject::SetFieldNo(int32_t FieldNo) { SetFieldValue(FieldNo, "N"); }

void TFormFileObject::SetFieldBool(int32_t FieldNo, bool Value) {
  SetFieldValue(FieldNo, Value ? "Y" : "N");
}

// Only an exact "Y" is true; an empty or missing field is false.
bool TFormFileObject::GetFieldBool(int32_t FieldNo) const { return GetFieldValue(FieldNo) == "Y"; }

// Grows the store and attaches an empty list where there is none, so a mere call can change the
// return; ReadMultiValue looks without changing it. The entry keeps ownership of the list.
TFieldList &TFormFileObject::GetMultiValue(int32_t FieldNo) {
  int32_t index;
  TFieldList &list = Address(FieldNo, index);
  list.GrowTo(index);
  TFieldEntry &entry = list.Entry(index);
  if (!entry.Text.empty()) throw EDataTypeException(FieldNo);
  if (!entry.Values) entry.Values = std::make_unique<TFieldList>();
  return *entry.Values;
}

std::vector<std::string> TFormFileObject::ReadMultiValue(int32_t FieldNo) const {
  int32_t index;
  const TFieldList &list = Address(FieldNo, index);
  if (index < 0) throw EListError::IndexError(index);
  if (index >= list.Count()) return {};
  const TFieldEntry &entry = list.Entry(index);
  if (!entry.Text.empty()) throw EDataTypeException(FieldNo);
  return entry.Values ? entry.Values->Texts() : std::vector<std::string>();
}

void TFormFileObject::SetMultiValue(int32_t FieldNo, const std::vector<std::string> &Values) {
  // The qualified name calls this class's own GetMultiValue, whatever a derived class defines.
  TFormFileObject::GetMultiValue(FieldNo).Assign(Values);
}

// Makes the worksheet on first use. Resizing moves only the owning pointers, so CurrentWorksheet
// and CurrentPage stay valid. CurrentPage is not changed here.
TWorksheet &TFormFileObject::Select(int32_t Worksheet) {
  if (Worksheet < 0 || Worksheet > MaxWorksheet) throw EListError::IndexError(Worksheet);
  if (static_cast<size_t>(Worksheet) >= Worksheets.size()) Worksheets.resize(Worksheet + 1);
  std::unique_ptr<TWorksheet> &ws = Worksheets[Worksheet];
  if (!ws) ws = std::make_unique<TWorksheet>();
  CurrentWorksheet = ws.get();
  return *ws;
}

int32_t TFormFileObject::SelectWorksheet(int32_t Worksheet) {
  Select(Worksheet);
  return Worksheet;
}

void TFormFileObject::SelectWorksheetPage(int32_t Worksheet, int32_t Page) {
  TWorksheet &pages = Select(Worksheet);
  if (Page < 0 || Page > MaxPage) throw EListError::IndexError(Page);
  // An absent page is created here, which also lengthens the worksheet if needed.
  CurrentPage = &pages.Ensure(Page);
}

void TFormFileObject::DeselectWorksheet() {
  CurrentPage = nullptr;
  CurrentWorksheet = nullptr;
}

int32_t TFormFileObject::WorksheetPageCount(int32_t Worksheet) {
  int32_t count = static_cast<int32_t>(Select(Worksheet).size());
  CurrentWorksheet = nullptr;
  return count;
}

void TFormFileObject::DeleteWorksheetPage(int32_t Worksheet, int32_t Page) {
  TWorksheet &pages = Select(Worksheet);
  // Deleting past the end does nothing, whereas a negative page throws.
  if (Page >= 0 && static_cast<size_t>(Page) >= pages.size()) return;
  if (Page < 0) throw EListError::IndexError(Page);
  // CurrentPage does not own the page, so it is dropped before Erase frees what it points at.
  if (pages[Page] && pages[Page].get() == CurrentPage) CurrentPage = nullptr;
  pages.Erase(Page);
}

// Uses CurrentPage as a cursor, so that GetFieldValue reads each page's first entry as its title.
// The caller's selection is noted as numbers beforehand and selected again at the end.
void TFormFileObject::ListWorksheetPages(int32_t Worksheet, std::vector<std::string> &Titles) {
  Titles.clear();
  int32_t oldWorksheet = -1;
  int32_t oldPage = -1;
  if (CurrentWorksheet) {
    for (size_t w = 0; w < Worksheets.size(); ++w)
      if (Worksheets[w].get() == CurrentWorksheet) oldWorksheet = static_cast<int32_t>(w);
    for (const auto &[p, page] : CurrentWorksheet->Existing())
      if (CurrentPage && page.get() == CurrentPage) oldPage = p;
  }
  TWorksheet &pages = Select(Worksheet);
  for (size_t p = 0; p < pages.size(); ++p) {
    // An absent page leaves no current page, and its title is refused.
    CurrentPage = pages[p].get();
    Titles.push_back(GetFieldValue(FirstPageField));
  }
  // Clears the cursor first, so that a caller who had no worksheet selected ends with none.
  DeselectWorksheet();
  if (oldWorksheet >= 0) {
    if (oldPage >= 0)
      SelectWorksheetPage(oldWorksheet, oldPage);
    else
      SelectWorksheet(oldWorksheet);
  }
}

}  // namespace zm
