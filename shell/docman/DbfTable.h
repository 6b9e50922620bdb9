// One xBase (DBF) table of the hub, read-only through shapelib. The table is
// checked against its file before anything is read, so a damaged or cut-off
// file is reported instead of being read past its end. Texts come back in
// the file system's encoding (UTF-8), converted from the table's code page
// (its code-page file beside it, else the language driver byte of its
// header, else the Windows ANSI code page 1252), with the blanks that pad a
// field removed (from the end of a character field, from the beginning of a
// number).
#pragma once

#include <memory>
#include <string>

#include "base/Errors.h"

namespace zm {

// A table that cannot be opened or read: missing, damaged, without the field
// asked for, or in a code page that cannot be converted.
class EDbfTableError : public Exception {
 public:
  using Exception::Exception;
};

class TDbfTable {
 public:
  // Opens the table read-only; raises EDbfTableError.
  explicit TDbfTable(const std::string &fileName);
  ~TDbfTable();
  TDbfTable(const TDbfTable &) = delete;
  TDbfTable &operator=(const TDbfTable &) = delete;

  const std::string &FileName() const { return FileName_; }
  // The code page the texts are converted from, as iconv names it.
  const std::string &CodePage() const { return CodePage_; }
  int RecordCount() const;

  // The first record that is not deleted and whose key field, without its
  // pad blanks, equals the key exactly; -1 when there is none. A missing key
  // field raises "Index tag <name> not found in <file>".
  int Seek(const std::string &keyField, const std::string &key) const;
  // A field of a record as text; a missing field raises "Field <name> not
  // found in <file>".
  std::string FieldText(int record, const std::string &field) const;

 private:
  struct THandle;
  int FieldIndex(const std::string &field) const;
  std::string RawField(int record, int field) const;
  std::string Convert(const std::string &bytes) const;
  [[noreturn]] void Damaged() const;

  std::string FileName_;
  std::string CodePage_;
  std::unique_ptr<THandle> Handle_;
};

}  // namespace zm
