#include "shell/docman/DbfTable.h"

#include <shapefil.h>

#include <iconv.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zm {

namespace {

// The language-driver bytes of a DBF header and the code pages they stand
// for (the values the xBase engines write).
struct TLanguageDriverRow {
  int Id;
  const char *CodePage;
};

constexpr TLanguageDriverRow LanguageDriverRows[] = {
    {0x01, "CP437"}, {0x02, "CP850"}, {0x03, "CP1252"}, {0x04, "MACINTOSH"}, {0x08, "CP865"},
    {0x09, "CP437"}, {0x0A, "CP850"}, {0x0B, "CP437"},  {0x0D, "CP437"},     {0x0E, "CP850"},
    {0x0F, "CP437"}, {0x10, "CP850"}, {0x11, "CP437"},  {0x12, "CP850"},     {0x13, "CP932"},
    {0x14, "CP850"}, {0x15, "CP437"}, {0x16, "CP850"},  {0x17, "CP865"},     {0x18, "CP437"},
    {0x19, "CP437"}, {0x1A, "CP850"}, {0x1B, "CP437"},  {0x1C, "CP863"},     {0x1D, "CP850"},
    {0x1F, "CP852"}, {0x22, "CP852"}, {0x23, "CP852"},  {0x24, "CP860"},     {0x25, "CP850"},
    {0x26, "CP866"}, {0x37, "CP850"}, {0x40, "CP852"},  {0x4D, "CP936"},     {0x4E, "CP949"},
    {0x4F, "CP950"}, {0x50, "CP874"}, {0x57, "CP1252"}, {0x58, "CP1252"},    {0x59, "CP1252"},
    {0x64, "CP852"}, {0x65, "CP866"}, {0x66, "CP865"},  {0x67, "CP861"},     {0x6A, "CP737"},
    {0x6B, "CP857"}, {0x78, "CP950"}, {0x79, "CP949"},  {0x7A, "CP936"},     {0x7B, "CP932"},
    {0x7C, "CP874"}, {0x7D, "CP1255"}, {0x7E, "CP1256"}, {0x87, "CP852"},    {0x88, "CP857"},
    {0xC8, "CP1250"}, {0xC9, "CP1251"}, {0xCA, "CP1254"}, {0xCB, "CP1253"},  {0xCC, "CP1257"},
};

// The code page of a table that names none: the Windows ANSI code page the
// hub writes its tables in.
constexpr const char *DefaultCodePage = "CP1252";

// Stands for a byte the code page does not define. It is a control
// character, so a text holding it never makes a folder name.
constexpr char UnconvertibleByte = '\x1A';

// shapelib's hooks carry no context: the table being opened and the last
// error are kept per thread.
thread_local std::string HookTableName;
thread_local std::string HookError;

// Opens exactly the table asked for (shapelib tries ".dbf" before ".DBF");
// a code-page file beside it is opened by the name shapelib makes.
SAFile HookOpen(const char *name, const char *access) {
  const size_t len = std::strlen(name);
  const bool isTable = len >= 4 && (std::strcmp(name + len - 4, ".dbf") == 0 || std::strcmp(name + len - 4, ".DBF") == 0);
  if (std::strpbrk(access, "wa+")) return nullptr;  // read-only, always
  return reinterpret_cast<SAFile>(std::fopen(isTable ? HookTableName.c_str() : name, "rb"));
}

void HookError_(const char *message) {
  if (HookError.empty()) HookError = message ? message : "";
}

SAHooks ReadOnlyHooks() {
  SAHooks hooks;
  SASetupDefaultHooks(&hooks);
  hooks.FOpen = HookOpen;
  hooks.Error = HookError_;
  return hooks;
}

uint32_t LittleEndian(const unsigned char *p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

std::string UpperAscii(std::string s) {
  for (char &c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// The iconv name of a code page as a code-page file states it ("1252",
// "ANSI 1252", "88591", "UTF-8", ...).
std::string CodePageFromFile(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.pop_back();
  size_t start = 0;
  while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32) ++start;
  text = UpperAscii(text.substr(start));
  if (text.rfind("ANSI ", 0) == 0) text = text.substr(5);
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  if (digits && text.size() == 5 && text.rfind("8859", 0) == 0) return "ISO-8859-" + text.substr(4);
  if (digits) return "CP" + text;
  return text;
}

std::string CodePageFromDriver(int id) {
  for (const TLanguageDriverRow &row : LanguageDriverRows)
    if (row.Id == id) return row.CodePage;
  return DefaultCodePage;
}

}  // namespace

struct TDbfTable::THandle {
  DBFHandle Dbf = nullptr;
  iconv_t Converter = reinterpret_cast<iconv_t>(-1);
  ~THandle() {
    if (Dbf) DBFClose(Dbf);
    if (Converter != reinterpret_cast<iconv_t>(-1)) iconv_close(Converter);
  }
};

TDbfTable::TDbfTable(const std::string &fileName) : FileName_(fileName), Handle_(std::make_unique<THandle>()) {
  // The header is checked against the file's size first: shapelib trusts
  // the record count and would read past the end of a cut-off file.
  struct stat st {};
  const int statError = ::stat(fileName.c_str(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (statError != 0) throw EDbfTableError("Cannot open table " + fileName + ": " + std::strerror(statError));
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw EDbfTableError("Cannot open table " + fileName + ": " + std::strerror(errno ? errno : EACCES));
  unsigned char header[32] = {};
  if (!in.read(reinterpret_cast<char *>(header), sizeof header)) Damaged();
  const uint64_t records = LittleEndian(header + 4, 4);
  const uint64_t headerLength = LittleEndian(header + 8, 2);
  const uint64_t recordLength = LittleEndian(header + 10, 2);
  if (headerLength < 33 || recordLength < 1) Damaged();
  if (static_cast<uint64_t>(st.st_size) < headerLength + records * recordLength) Damaged();

  HookTableName = fileName;
  HookError.clear();
  SAHooks hooks = ReadOnlyHooks();
  Handle_->Dbf = DBFOpenLL(fileName.c_str(), "rb", &hooks);
  if (!Handle_->Dbf) Damaged();
  const DBFInfo &info = *Handle_->Dbf;
  if (info.nRecords < 0 || static_cast<uint64_t>(info.nRecords) != records ||
      static_cast<uint64_t>(info.nHeaderLength) != headerLength || info.nFields < 0)
    Damaged();
  for (int i = 0; i < info.nFields; ++i)
    if (info.panFieldOffset[i] < 1 || info.panFieldSize[i] < 0 ||
        info.panFieldOffset[i] + info.panFieldSize[i] > info.nRecordLength)
      Damaged();

  const char *named = DBFGetCodePage(Handle_->Dbf);
  if (named && std::strncmp(named, "LDID/", 5) != 0)
    CodePage_ = CodePageFromFile(named);
  else
    CodePage_ = info.iLanguageDriver != 0 ? CodePageFromDriver(info.iLanguageDriver) : DefaultCodePage;
  Handle_->Converter = iconv_open("UTF-8", CodePage_.c_str());
  if (Handle_->Converter == reinterpret_cast<iconv_t>(-1))
    throw EDbfTableError("The code page " + CodePage_ + " of the table " + fileName + " is not supported");
}

TDbfTable::~TDbfTable() = default;

void TDbfTable::Damaged() const {
  throw EDbfTableError("The table " + FileName_ + " is damaged and cannot be read");
}

int TDbfTable::RecordCount() const { return DBFGetRecordCount(Handle_->Dbf); }

int TDbfTable::FieldIndex(const std::string &field) const {
  const int index = DBFGetFieldIndex(Handle_->Dbf, field.c_str());
  if (index < 0) throw EDbfTableError("Field " + field + " not found in " + FileName_);
  return index;
}

// The field's bytes without the blanks (or zero bytes) that pad it: at the
// end of a character field, at the beginning of a number.
std::string TDbfTable::RawField(int record, int field) const {
  HookError.clear();
  const char *tuple = DBFReadTuple(Handle_->Dbf, record);
  if (!tuple) Damaged();
  const DBFInfo &info = *Handle_->Dbf;
  std::string value(tuple + info.panFieldOffset[field], static_cast<size_t>(info.panFieldSize[field]));
  while (!value.empty() && (value.back() == ' ' || value.back() == '\0')) value.pop_back();
  const char type = info.pachFieldType[field];
  if (type == 'N' || type == 'F') value.erase(0, value.find_first_not_of(' '));
  return value;
}

std::string TDbfTable::Convert(const std::string &bytes) const {
  iconv(Handle_->Converter, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  char buffer[256];
  char *in = const_cast<char *>(bytes.data());
  size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char *outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t done = iconv(Handle_->Converter, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (done == static_cast<size_t>(-1) && errno != E2BIG) {
      // A byte the code page does not define.
      out.push_back(UnconvertibleByte);
      ++in;
      --inLeft;
      iconv(Handle_->Converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

int TDbfTable::Seek(const std::string &keyField, const std::string &key) const {
  const int index = DBFGetFieldIndex(Handle_->Dbf, keyField.c_str());
  if (index < 0) throw EDbfTableError("Index tag " + keyField + " not found in " + FileName_);
  const int count = RecordCount();
  for (int record = 0; record < count; ++record) {
    const std::string raw = RawField(record, index);  // reads the record in
    if (DBFIsRecordDeleted(Handle_->Dbf, record)) continue;
    if (Convert(raw) == key) return record;
  }
  return -1;
}

std::string TDbfTable::FieldText(int record, const std::string &field) const {
  return Convert(RawField(record, FieldIndex(field)));
}

}  // namespace zm
