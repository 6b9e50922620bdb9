// The field store of one tax return: numbered text fields, multi-value fields
// and worksheet pages, with the return's data file and its ELS tag lines.
//
// TBaseFormFileObject carries what every form type shares (file name,
// signature, ELS tag lines and specifications) and declares the operations
// on fields; TFormFileObject implements the fields, the worksheets and the
// data file; a form type derives from TFormFileObject and supplies its
// signature, its ELS specifications and its tag order (TDIFormFileObject).
//
// Field numbers 0 to 499 address the return's own fields; numbers from 500
// address field (number - 500) of the current worksheet page.
//
// Stores are made by the form type's static Create, which runs
// InitialiseSpecs before handing the store out.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "returndata/ELSFormSpecList.h"
#include "returndata/ELSLines.h"
#include "base/Errors.h"
#include "returndata/FieldList.h"
#include "returndata/DataFile.h"

namespace zm {

// Field number 500 or more while no worksheet page is selected.
class EWorksheetNotDefined : public Exception {
 public:
  EWorksheetNotDefined() : Exception("Current worksheet page has not been initialised") {}
};

// Multi-value access to a field that holds text.
class EDataTypeException : public Exception {
 public:
  explicit EDataTypeException(int32_t FieldNo)
      : Exception("Invalid data type for tag " + std::to_string(FieldNo)) {}
};

// A save refused because a value lies beyond the data file's limits or would
// not read back as written; the file on disk is left untouched.
class EFormFileLimit : public Exception {
 public:
  explicit EFormFileLimit(const std::string &message) : Exception(message) {}
};

// A save refused because the store's last load failed part way, so the store
// holds only part of the return.
class EIncompleteReturn : public Exception {
 public:
  EIncompleteReturn()
      : Exception("The return was not loaded completely; it cannot be saved until it is loaded again") {}
};

// A load refused because the data file holds more fields than a list of
// the store can address; no return has that many.
class ETooManyFields : public Exception {
 public:
  ETooManyFields() : Exception("The data file holds more than 65535 fields; it is not a return") {}
};

// One named ELS specification of a form (an empty Name for the form's main
// specification). A specification is never changed once registered, so
// stores of one form type may share it.
struct TELSSpecEntry {
  std::string Name;  // at most 10 characters
  std::shared_ptr<const TELSFormSpecList> SpecList;
};
using TELSSpecArray = std::vector<TELSSpecEntry>;

class TBaseFormFileObject {
 public:
  virtual ~TBaseFormFileObject();
  TBaseFormFileObject(const TBaseFormFileObject &) = delete;
  TBaseFormFileObject &operator=(const TBaseFormFileObject &) = delete;

  std::string FileName;   // full path of the data file; set before a load or save
  std::string HeaderRead; // the signature as the last load read it
  std::string Signature;  // the form type's file signature, at most 101 characters
  TELSLines ELSLines;  // rebuilt by BuildELSData, with the refused tags
  TELSSpecArray ELSSpecs;
  std::string ErrorText;  // "No filename selected" after a load or save without a name
  bool TestReturn = false;
  const TELSFormSpecList *CurrentSpec = nullptr;  // not owned; one of ELSSpecs

  virtual void SetTestReturn(bool Value);
  virtual bool GetTestReturn();

  // Data file. False (and ErrorText "No filename selected") when FileName is
  // blank; True when the file was read (or does not exist) / written.
  virtual bool LoadFromFile() = 0;
  virtual bool SaveToFile() = 0;

  // Fields by number.
  virtual void SetFieldValue(int32_t FieldNo, const std::string &Value) = 0;
  virtual void SetFieldYes(int32_t FieldNo) = 0;
  virtual void SetFieldNo(int32_t FieldNo) = 0;
  virtual void SetFieldBool(int32_t FieldNo, bool Value) = 0;
  virtual std::string GetFieldValue(int32_t FieldNo) const = 0;
  virtual bool GetFieldBool(int32_t FieldNo) const = 0;

  // Worksheets.
  virtual void SelectWorksheetPage(int32_t Worksheet, int32_t Page) = 0;
  virtual void DeleteWorksheetPage(int32_t Worksheet, int32_t Page) = 0;
  virtual void ListWorksheetPages(int32_t Worksheet, std::vector<std::string> &Titles) = 0;
  virtual int32_t WorksheetPageCount(int32_t Worksheet) = 0;
  virtual void DeselectWorksheet() = 0;
  virtual int32_t SelectWorksheet(int32_t Worksheet) = 0;

  // Multi-value fields. The returned list stays owned by the store; the
  // caller reads or changes it in place.
  virtual TFieldList &GetMultiValue(int32_t FieldNo) = 0;
  virtual void SetMultiValue(int32_t FieldNo, const std::vector<std::string> &Values) = 0;
  // The texts of a multi-value field without changing the store: empty when
  // the field was never set; EDataTypeException when it holds a text.
  virtual std::vector<std::string> ReadMultiValue(int32_t FieldNo) const = 0;

  // ELS tag lines.
  // Rebuilds ELSLines: BeforeBuildELS, empty the lines, SelectFirstSpec,
  // AddELSTags.
  void BuildELSData();
  // Registers a specification under Name (first 10 characters kept).
  void AddELSSpec(std::string_view Name, std::shared_ptr<const TELSFormSpecList> SpecList);
  void SelectFirstSpec();
  void SelectELSSpec(std::string_view Name);
  bool IsTagMandatory(std::string_view Tag) const;
  bool IsTagInAssociatedGroup(std::string_view Tag) const;
  // Adds "^" + Tag + the trimmed value when the value is not empty, the tag
  // is mandatory or belongs to a repeating group; "XXX" selects the
  // specification its value names. A value holding "^", CR or LF is never
  // written: the tag goes to ELSLines.Refused and the value counts as empty.
  void AddTag(std::string_view Tag, std::string_view Value);

 protected:
  TBaseFormFileObject() = default;

  // Runs InitialiseSpecs on a newly made store; the form type's Create
  // returns the result.
  template <class T>
  static std::unique_ptr<T> Initialised(std::unique_ptr<T> Store) {
    static_cast<TBaseFormFileObject &>(*Store).InitialiseSpecs();
    return Store;
  }

  virtual void ReadHeader() = 0;
  virtual void WriteHeader() = 0;
  // Called by ReadHeader when the signature read differs from Signature.
  virtual void HeaderMismatch() = 0;
  virtual void BeforeBuildELS() {}
  // The form type adds its tag lines in its order through AddTag.
  virtual void AddELSTags() = 0;
  // The form type registers its specifications with AddELSSpec.
  virtual void InitialiseSpecs() = 0;
};

// The pages of one worksheet, numbered from 0: a length that counts absent
// pages too, and the pages that exist. Only existing pages take memory, so a
// worksheet whose one page is number 65535 stays small.
class TWorksheet {
 public:
  using TPages = std::map<int32_t, std::unique_ptr<TFieldList>>;

  // The number of pages, absent ones included.
  size_t size() const { return Length; }
  // Page Page, or a null pointer when it is absent (or beyond the length).
  const std::unique_ptr<TFieldList> &operator[](size_t Page) const;
  // Page Page, made (with the length grown to hold it) when absent.
  TFieldList &Ensure(int32_t Page);
  // Removes page Page (below the length); later pages move down by one.
  void Erase(int32_t Page);
  // The existing pages in ascending order.
  const TPages &Existing() const { return Pages; }

 private:
  size_t Length = 0;
  TPages Pages;
};

class TFormFileObject : public TBaseFormFileObject {
 public:
  ~TFormFileObject() override;

  bool LoadFromFile() override;
  bool SaveToFile() override;
  // Appends the store's content to Key as one text: two stores hold the same
  // fields, lists and worksheet pages exactly when their keys are equal.
  // (Every text and list goes in with its length, so none run together.)
  void AppendContentKey(std::string &Key) const;
  // Whether the last load read a data file of another form's signature.
  bool ReadForeignFile() const { return ForeignLoad; }
  // Where the data file of FileName was found by the last load or written
  // by the last save; null where FileName has changed since.
  const TSavePlace *DataPlace() const { return PlaceFor == FileName ? &Place : nullptr; }

  void SetFieldValue(int32_t FieldNo, const std::string &Value) override;
  void SetFieldYes(int32_t FieldNo) override;
  void SetFieldNo(int32_t FieldNo) override;
  void SetFieldBool(int32_t FieldNo, bool Value) override;
  std::string GetFieldValue(int32_t FieldNo) const override;
  bool GetFieldBool(int32_t FieldNo) const override;

  void SelectWorksheetPage(int32_t Worksheet, int32_t Page) override;
  void DeleteWorksheetPage(int32_t Worksheet, int32_t Page) override;
  void ListWorksheetPages(int32_t Worksheet, std::vector<std::string> &Titles) override;
  int32_t WorksheetPageCount(int32_t Worksheet) override;
  void DeselectWorksheet() override;
  int32_t SelectWorksheet(int32_t Worksheet) override;

  TFieldList &GetMultiValue(int32_t FieldNo) override;
  void SetMultiValue(int32_t FieldNo, const std::vector<std::string> &Values) override;
  std::vector<std::string> ReadMultiValue(int32_t FieldNo) const override;

 protected:
  TFormFileObject();

  void ReadHeader() override;
  void WriteHeader() override;
  // A field the form type keeps as a multi-value list: SetFieldValue refuses
  // a text there as on a list, also before the list is attached; only an
  // empty text is taken where the field holds a text (as a data file may
  // bring one), which it clears.
  virtual bool IsMultiValueField(int32_t /*FieldNo*/) const { return false; }

  TFieldList Fields;                         // position = field number
  TWorksheet *CurrentWorksheet = nullptr;    // not owned
  std::vector<std::unique_ptr<TWorksheet>> Worksheets;  // absent = nullptr
  TFieldList *CurrentPage = nullptr;         // not owned
  std::unique_ptr<TDataFile> DataFile;       // only while a load or save runs

 private:
  // The list and index a field number addresses.
  TFieldList &Address(int32_t FieldNo, int32_t &Index);
  const TFieldList &Address(int32_t FieldNo, int32_t &Index) const;
  TWorksheet &Select(int32_t Worksheet);
  // Writes the entries of List, Size bytes (EntriesSize); Worksheet and Page
  // name a page (-1 for the return's own fields) for the refusal messages.
  void WriteEntries(const TFieldList &List, size_t Size, int Worksheet, int Page);
  static size_t EntriesSize(const TFieldList &List);
  void WriteWorksheets();
  void ReadEntry(TFieldList &List);
  void ReadWorksheetBlock();
  bool IncompleteLoad = false;  // the last load failed part way
  bool ForeignLoad = false;     // the last load read another form's signature
  // Where the data file of FileName (PlaceFor) was read or last saved: the
  // saves go there, whatever that name's text leads to by then.
  TSavePlace Place;
  std::string PlaceFor;
};

}  // namespace zm
