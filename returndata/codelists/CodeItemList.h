// Coded choice lists: the codes a user may pick for one ELS tag, each with a
// description for display. A list checks itself against the ATO's valid
// values of its tag when it is created; any difference stops the creation.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm {

class TItemDetailList;

class TCodeItem {
 public:
  TCodeItem(std::string_view Code, std::string_view Description)
      : Code(Code), Description(Description) {}
  std::string Code;
  std::string Description;
};

// One row of a fixed choice table: code and description.
struct TCodeRow {
  std::string_view Code;
  std::string_view Description;
};

class TCodeItemList {
 public:
  virtual ~TCodeItemList();
  TCodeItemList(const TCodeItemList &) = delete;
  TCodeItemList &operator=(const TCodeItemList &) = delete;

  // Sets the tag and adds the list's codes.
  virtual void Populate() = 0;

  void SetTag(std::string_view Tag) { Tag_ = Tag; }
  const std::string &Tag() const { return Tag_; }

  // Appends an item; raises zm::Exception "Cannot add code item when either
  // item or value is empty" when either text is blank after trimming.
  void AddCode(std::string_view Code, std::string_view Description);

  int32_t Count() const { return static_cast<int32_t>(Items_.size()); }
  // The item at Index; an index out of range raises EListError.
  const TCodeItem &Items(int32_t Index) const;

  // Pattern with the code of the first item whose code equals Code (ignoring
  // ASCII case) put in for the first "%s" and its description for the second
  // ("%%" gives "%"); empty when no item matches. Never raises.
  std::string FormatCode(std::string_view Code, std::string_view Pattern) const;
  // The code of the first item whose FormatCode text under Pattern equals
  // Text ignoring ASCII case; empty when none does. Never raises.
  std::string CodeFromText(std::string_view Text, std::string_view Pattern) const;
  // The integers before and after the first ".." of Text; raises
  // zm::Exception "Could not extract min and max from <Text>" otherwise.
  static std::pair<int32_t, int32_t> ParseRange(std::string_view Text);

 protected:
  TCodeItemList();

  // Populate, then compare the items with the valid values of Tag in the
  // ATO's valid-values list (or in ValidValues); raises zm::Exception with
  // the tag and the offending code, value or range on any difference.
  // A concrete list calls this from its constructor.
  void CheckAgainstValidValues();
  void CheckAgainstValidValues(const TItemDetailList &ValidValues);

  // Empties the list, then adds one item per table row, in order.
  void Fill(std::span<const TCodeRow> Rows);

 private:
  std::string Tag_;
  std::vector<std::unique_ptr<TCodeItem>> Items_;
};

}  // namespace zm
