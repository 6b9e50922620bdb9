// The ELS specification of one form or schedule: one entry per ELS tag with
// its mandatory flag, data type, lengths, repeating group, description and
// edit codes. A concrete specification derives from TELSFormSpecList,
// overrides Populate only and is made through its own static Create, which
// returns the list already filled:
//
//   class TMySpecList : public TELSFormSpecList {
//    public:
//     static std::unique_ptr<TMySpecList> Create() {
//       return Populated(std::unique_ptr<TMySpecList>(new TMySpecList));
//     }
//     void Populate() override;   // Fill(rows of the table)
//    protected:
//     TMySpecList() = default;
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// The ELS data type of a field, in this order.
enum TELSDataType : uint8_t {
  edtInteger,       // "INTEGER"
  edtNameText,      // "NAME TEXT"
  edtAddressText,   // "ADDRESS TEXT"
  edtRstdNameText,  // "RSTD NAME TEXT"
  edtText,          // "TEXT"
  edtQuestion,      // "QUESTION"
  edtDate8,         // "DATE8"
  edtFreeText,      // "FREE TEXT"
  edtDollar,        // "$"
  edtDollarL,       // "$/L"
  edtDollarC,       // "$C"
  edtTime4,         // "TIME4"
  edtDec2,          // "DEC2"
  edtDec3,          // "DEC3"
  edtDec4,          // "DEC4"
  edtDec5,          // "DEC5"
};

// One specification entry.
class TELSFormSpecDetail {
 public:
  TELSFormSpecDetail() = default;
  virtual ~TELSFormSpecDetail() = default;

  bool Mandatory = false;
  int32_t MaxOccurs = 0;  // 0: no number given; 10000 for "M"
  std::vector<std::string> VRules;
  std::string Description;
  std::string GroupRange;  // "GLU-GLW", or empty for a plain field
  std::string Spare;
  std::string Tag;
  TELSDataType DataType = edtInteger;
  int32_t MaxLength = 0;  // 0: none given
  std::vector<std::string> NRules;

  // Resets every field to its empty state.
  virtual void Clear();

  // Fills the entry from the ten texts of a specification row. An unknown
  // data type raises "Unknown ATO data type " + the upper-cased text, after
  // Tag and Mandatory were stored.
  void Set(std::string_view Tag, std::string_view Mandatory, std::string_view DataType,
           std::string_view MaxOccurs, std::string_view GroupRange, std::string_view Description,
           std::string_view Spare, std::string_view MaxLength, std::string_view VRules,
           std::string_view NRules);

  // The data type whose text equals Text upper-cased; any other text raises
  // "Unknown ATO data type " + the upper-cased text.
  static TELSDataType DataTypeFromText(std::string_view Text);

  // The part of GroupRange after its first "-"; empty without a "-".
  std::string GroupEndTag() const;
};

// One row of a specification table: the ten texts of TELSFormSpecDetail::Set,
// in its order (tag, mandatory, type, max. occurrences, group range,
// description, spare, max. length, V codes, N/M codes).
struct TELSSpecRow {
  const char *Tag, *Mandatory, *DataType, *MaxOccurs, *GroupRange, *Description, *Spare, *MaxLength, *VRules,
      *NRules;
};

class TELSFormSpecList {
 public:
  virtual ~TELSFormSpecList();
  TELSFormSpecList(const TELSFormSpecList &) = delete;
  TELSFormSpecList &operator=(const TELSFormSpecList &) = delete;

  // Empties the list and adds the specification's rows in order.
  virtual void Populate() = 0;
  // Frees every entry and empties the list.
  virtual void Clear();

  // Creates an entry, appends it and returns it (the list owns it).
  TELSFormSpecDetail *NewDetail();
  // Appends an entry that the caller created; the list takes ownership.
  void Add(std::unique_ptr<TELSFormSpecDetail> Detail);

  int Count() const { return static_cast<int>(Items_.size()); }
  // The entry at Index ("List index out of bounds (%d)" when out of range).
  TELSFormSpecDetail *Items(int Index) const;

  // Position of the first entry whose Tag equals Tag exactly, or -1.
  int IndexOfTag(std::string_view Tag) const;
  // That entry, or nullptr.
  TELSFormSpecDetail *FindTag(std::string_view Tag) const;

 protected:
  TELSFormSpecList() = default;

  // Empties the list and adds one entry per row, in order (for Populate).
  void Fill(std::span<const TELSSpecRow> Rows);

  // Fills a newly made list; the concrete class's Create returns the result.
  template <class T>
  static std::unique_ptr<T> Populated(std::unique_ptr<T> List) {
    static_cast<TELSFormSpecList &>(*List).Populate();
    return List;
  }

 private:
  std::vector<std::unique_ptr<TELSFormSpecDetail>> Items_;
};

}  // namespace zm
