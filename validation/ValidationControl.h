// The ELS validation controller: validates the tag lines of one return (or
// one schedule section) against one ELS specification and collects the
// findings.
//
// A finding is one text: the edit code, " - " and the message (the code is
// put in front only where the message does not already begin with it). A
// finding whose code begins with an upper-case "V" makes the return invalid;
// every other finding is a note.
//
// Use: LoadTagFile with the file object's ELS lines, SetTestReturn, set
// StopOnFirstError and the events, Validate, then read Valid and Messages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "returndata/ELSLines.h"
#include "base/Errors.h"
#include "validation/TagItemList.h"
#include "validation/TagKey.h"
#include "validation/TagMultiValueList.h"

namespace zm {

class TELSFormSpecDetail;
class TELSFormSpecList;
class TValidationControl;
class TScheduleValidation;
struct TEditRow;

// Fired with the validating controller as sender.
using TNotifyEvent = std::function<void(TValidationControl *Sender)>;
// Fired for every finding, repeated ones included: the edit code, the whole
// finding text and the ELS tag it concerns.
using TValidationErrorEvent =
    std::function<void(const std::string &Code, const std::string &Message, const std::string &Tag)>;

// The silent abort that ends a stop-at-first-error run; only Validate
// catches it.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// A list of schedule controllers; owning (the controller's Schedules, which
// makes its owner their Parent) or not (the result of GetSchedulesByName).
class TScheduleValidationList {
 public:
  TScheduleValidationList(TValidationControl *Owner, bool OwnsItems);
  virtual ~TScheduleValidationList();
  TScheduleValidationList(const TScheduleValidationList &) = delete;
  TScheduleValidationList &operator=(const TScheduleValidationList &) = delete;

  TValidationControl *const Owner;
  const bool OwnsItems;

  // Owning list only: takes the controller and makes Owner its Parent.
  void Add(std::unique_ptr<TScheduleValidation> Controller);
  // Non-owning list only.
  void Add(TScheduleValidation *Controller);
  void Clear();
  int Count() const { return static_cast<int>(FItems.size()); }
  TScheduleValidation *Items(int Index) const;  // EListError out of range

 private:
  std::vector<TScheduleValidation *> FItems;
  std::vector<std::unique_ptr<TScheduleValidation>> FOwned;
};

class TValidationControl {
 public:
  TValidationControl();
  virtual ~TValidationControl();
  TValidationControl(const TValidationControl &) = delete;
  TValidationControl &operator=(const TValidationControl &) = delete;

  // ---- Fields read and written by the users -------------------------------
  std::vector<std::string> TagLines;  // the raw lines of this section
  bool TestReturn = false;
  bool Valid = false;                 // outcome of the last run
  bool StopOnFirstError = false;
  std::vector<std::string> Messages;  // finding texts in order, each once
  TValidationControl *Parent = nullptr;  // the main controller of a schedule
  TTagItemList Items;                 // the parsed items of this section
  // The tags whose values the return's tag-line builder refused (a value
  // holding "^", CR or LF; TELSLines::Refused); each makes the return
  // invalid (V3).
  std::vector<std::string> RefusedTags;

  const TELSFormSpecList &Spec() const { return *FSpec; }
  TAssociatedGroupList *Group() const { return FGroup.get(); }
  TScheduleValidationList &Schedules() { return FSchedules; }
  const TNotifyEvent &OnBeforeValidate() const { return FOnBeforeValidate; }
  const TNotifyEvent &OnAfterValidate() const { return FOnAfterValidate; }
  const TValidationErrorEvent &OnError() const { return FOnError; }

  // ---- Running -------------------------------------------------------------
  // Runs every check and returns Valid. With StopOnFirstError the first
  // finding that makes the return invalid ends the run.
  bool Validate();
  // Records one finding (see the head of this file).
  void AddError(const std::string &Code, const std::string &Message, const std::string &Tag);

  // These set the flag or event here and in every schedule controller.
  void SetTestReturn(bool Value);
  void SetOnBeforeValidate(TNotifyEvent Handler);
  void SetOnAfterValidate(TNotifyEvent Handler);
  void SetOnError(TValidationErrorEvent Handler);

  // ---- Schedules -------------------------------------------------------------
  // Creates the schedule controller for Name and appends it; returns its index.
  int AddSchedule(const std::string &Name);
  // The names of the schedule controllers in order; raises in a schedule.
  const std::vector<std::string> &GetScheduleNames();
  // The schedule controllers whose name equals Name exactly, in order.
  TScheduleValidationList &GetSchedulesByName(std::string_view Name);
  // The value of this controller's XXX line when its section was added.
  const std::string &GetScheduleName() const { return FScheduleName; }
  bool IsSchedule() const { return FSchedule; }

  // ---- Loading and parsing ------------------------------------------------
  // Splits the lines into this section and the schedule sections, and parses
  // each. Raises "Tag file is invalid", "Invalid tag value found. Tag is not
  // 3 characters in length", EUnknownSchedule.
  // The refused tags of the lines come along.
  void LoadTagFile(const TELSLines &Lines);
  void ParseTagText();
  // The specification's description of Tag, else "Invalid / unknown item".
  std::string TagDescription(std::string_view Tag) const;
  // Whether "^" + the upper-cased tag occurs anywhere in the raw lines.
  bool TagPresent(std::string_view Tag) const;

  // ---- Look-ups used by the edit codes --------------------------------------
  // The item of Tag (upper-cased): within the current group row for a group
  // tag, else the first item of this section; none when absent.
  TTagItemDetail *FindTag(std::string_view Tag) const;
  // The value of FindTag, or an empty text.
  const std::string &TagValue(std::string_view Tag) const;
  // Every value of Tag in file order (cached for the run).
  const std::vector<std::string> &MultiValues(std::string_view Tag);

  // ---- Form-dependent answers -------------------------------------------------
  // The six tags of the address group holding Tag: line 1, line 2, suburb or
  // town, state, postcode, country.
  virtual void GetAddressTags(const std::string &Tag, std::string &AddressLine1, std::string &AddressLine2,
                              std::string &Suburb, std::string &State, std::string &Postcode,
                              std::string &Country) = 0;
  // The three tags of the name group holding Tag: family, first, other names.
  virtual void GetNameTags(const std::string &Tag, std::string &FamilyName, std::string &FirstName,
                           std::string &OtherNames) = 0;
  // V17.
  virtual void CheckMandatoryFields();
  virtual void ValidateFormSpecific() = 0;
  // A value that does not come from the return ("LodgementOffice",
  // "CEGAddress", "ELSRegNo"); no form of this system supplies one.
  virtual void GetExternalValue(const std::string &Name, std::string &Value);

  // ---- The checks (run by Validate, in this order) ----------------------------
  void CheckTags();  // V3 (refused values, invalid tags), V4 and V76, V8
  void CheckDataTypes();
  void ValidateFields();

  // The edit-code dispatch: every V code (resp. M code) of Codes on Item.
  void RunVEdits(const TTagItemDetail &Item, const std::vector<std::string> &Codes);
  void RunNotes(const TTagItemDetail &Item, const std::vector<std::string> &Codes);

  // The column of Tag in the current group (TagValues), built once while the
  // group stands. Only while there is a group.
  const std::vector<std::string> &GroupColumn(std::string_view Tag);

  // Edit codes answered by the controller itself; each appends its message.
  void CheckValidValue(const TTagItemDetail &Item, std::string &Message);      // V35
  void CheckTagSequence(const std::string &Code, std::string &Message);        // V77, V451

 protected:
  // A concrete class creates its specification in its constructor.
  void SetSpec(std::unique_ptr<TELSFormSpecList> Spec);
  // Or once for all its controllers: they share the specification and what
  // the controller derives from it, which are only read from then on.
  struct TSpecTables;
  static std::shared_ptr<const TSpecTables> MakeSpecTables(std::unique_ptr<TELSFormSpecList> Spec);
  void SetSpec(std::shared_ptr<const TSpecTables> Tables);

 private:
  friend class TScheduleValidationList;

  // A code of a specification's list with its row (none for an unknown code).
  struct TResolvedCode {
    std::string Code;
    const TEditRow *Row;
    int GroupSlot;  // the row's GroupSlot where it runs once per group, else -1
  };
  using TResolvedCodes = std::vector<TResolvedCode>;
  static TResolvedCodes ResolveCodes(const std::vector<std::string> &Codes, bool Notes);
  // The codes of the list that do not run once per group.
  static TResolvedCodes PerItemCodes(const TResolvedCodes &Codes);
  void RunResolved(const TTagItemDetail &Item, const TResolvedCodes &Codes, bool Notes);
  // Runs an entry's list on an item of the current group: once every code
  // of the list that runs once per group has run in this group and none of
  // the group's kept messages is a finding, such codes add nothing and only
  // the others run. RanFor holds the group the list last ran whole in.
  // Inline: used by RunEntryCodes only (EditCodeDispatch.cpp).
  inline void RunGroupCodes(const TTagItemDetail &Item, const TResolvedCodes &Codes, const TResolvedCodes &PerItem,
                            uint64_t &RanFor, bool Notes);
  // Runs the V codes, then the notes, of specification entry SpecIndex.
  void RunEntryCodes(const TTagItemDetail &Item, int SpecIndex);

  void CheckRefusedValues();
  void CheckInvalidTags();
  void CheckEndTag();
  void CheckDuplicateTags();
  void ValidateField(int SpecIndex);
  void CheckRepeats(int SpecIndex, const TTagItemDetail &First);
  void BuildGroup(int SpecIndex);
  void CheckGroup(int SpecIndex);
  void DiscardGroup();
  // The specification's entry of exactly Tag, or none.
  const TELSFormSpecDetail *SpecEntry(std::string_view Tag) const;

  std::shared_ptr<const TSpecTables> FSpecTables;
  const TELSFormSpecList *FSpec = nullptr;  // FSpecTables' specification
  std::unique_ptr<TAssociatedGroupList> FGroup;
  std::unique_ptr<TAssociatedGroupList> FSpareGroup;  // a discarded group, kept for the next one
  // The messages of the rules over whole columns of the current group, by
  // the row's GroupSlot: the number of the group that made it, the message.
  // Every group (and every discarding of one) takes a new number.
  std::vector<std::pair<uint64_t, std::string>> FGroupResults;
  uint64_t FGroupNumber = 1;
  // The number of the last group for which a kept message was not empty.
  uint64_t FGroupFindingsFor = 0;
  // For each entry's V codes and notes (2 * entry, 2 * entry + 1): the
  // number of the group in which the list last ran whole (RunGroupCodes).
  std::vector<uint64_t> FEntryGroupRuns;
  // The finding texts of Messages upper-cased, for AddError's test whether a
  // text is listed; they stand for the first FListedCount entries.
  std::unordered_set<std::string> FListed;
  size_t FListedCount = 0;
  bool Listed(const std::string &Text);
  // The columns asked of the current group: the tag and the group's list.
  std::vector<std::pair<std::string, const std::vector<std::string> *>> FGroupColumns;
  TScheduleValidationList FSchedules;
  TScheduleValidationList FSchedulesByName;
  // Whether this controller is a TScheduleValidation (set by its constructor).
  bool FSchedule = false;
  friend class TScheduleValidation;
  std::vector<std::string> FScheduleNames;
  TTagMultiValueList FMultiValueCache;
  TNotifyEvent FOnBeforeValidate;
  TNotifyEvent FOnAfterValidate;
  TValidationErrorEvent FOnError;
  std::string FScheduleName;
  // TagLines joined, each ended by CR LF, and every position of "^" in it;
  // made when first asked after a parse.
  mutable std::string FTagText;
  mutable std::vector<size_t> FTagStarts;
  mutable bool FTagTextReady = false;
  void JoinTagText() const;
  // The three characters after each "^" of the text, packed.
  TTagTable<const std::string> FTagsPresent;
  std::vector<uint32_t> FPresentKeys;
  void IndexPresentTags();
  void PresentKeysOfLine(size_t Line);
  void FillPresentTags();
  // While a run lasts (the items stay as they are): the first item of each
  // three-character tag by its packed tag; FindTag's quick way.
  TTagTable<TTagItemDetail> FRunTags;
  // ... and the specification's entry of each item (none for an unknown tag).
  std::vector<const TELSFormSpecDetail *> FRunEntries;
  bool FRunTagsReady = false;
  const TELSFormSpecDetail *RunEntry(int Index) const {
    return FRunTagsReady ? FRunEntries[static_cast<size_t>(Index)] : SpecEntry(Items.Items(Index)->Tag);
  }
  // ... and each item's three-character tag packed upper-cased (NoRunKey for
  // a tag of another length).
  static constexpr uint32_t NoRunKey = 0xFFFFFFFFu;
  std::vector<uint32_t> FRunKeys;
  uint32_t RunKey(int Index) const {
    if (FRunTagsReady) return FRunKeys[static_cast<size_t>(Index)];
    const std::string &Tag = Items.Items(Index)->Tag;
    return Tag.size() == 3 ? PackUpperTag(Tag) : NoRunKey;
  }
  // ... and whether each item is the first of its tag without regard to
  // case (the first item of each packed upper-cased tag, by that key). Made
  // only where a tag of the run has a lower-case letter: else the first item
  // of each tag in FRunTags is that item.
  TTagTable<TTagItemDetail> FRunFirstByKey;
  // ... and of each item whether it is that first item (false for a tag of
  // another length).
  std::vector<uint8_t> FRunFirst;
  // The specification's entry of each item the last parse made, with the
  // packed tag it was found for (NoRunKey: none looked up).
  std::vector<std::pair<uint32_t, const TELSFormSpecDetail *>> FParsedEntries;
  std::vector<std::pair<uint32_t, const TELSFormSpecDetail *>> FLastParsedEntries;  // those of the parse before
  // The current group's tags packed upper-cased (when all have three
  // characters), and the list they were made from.
  std::vector<uint32_t> FGroupKeys;
  const std::vector<std::string> *FGroupKeysFor = nullptr;
  bool GroupHasTag(std::string_view Tag) const;
  // FindTag of a three-character tag, given packed upper-cased.
  TTagItemDetail *FindTagByKey(std::string_view Tag, uint32_t Key) const;
  // Whether ValidateField has anything to run for the entry: codes (N
  // codes never run) or repeats to count.
  bool HasWorkToDo(int SpecIndex) const;
  // FindTag outside a run, and for tags of other lengths.
  TTagItemDetail *FindTagOtherwise(std::string_view Tag) const;
  bool EveryValueFilled(std::string_view Tag);
  // The same for the mandatory fields of groups with three-character tags,
  // read in one pass over the items while a run lasts: for each such entry
  // in order its packed upper-cased tag and whether a value of it is filled,
  // and whether one is blank.
  struct TFilledTag {
    uint32_t Key;
    bool Filled;
    bool Blank;
  };
  std::vector<TFilledTag> FFilledTags;
  void FindFilledTags();
  // The item a field's codes run on when its tag is absent.
  TTagItemDetail FSubstitute;
  void IndexRunTags();

};

// A specification with what the controller derives from it (the
// specification is fixed once the concrete class has made it).
struct TValidationControl::TSpecTables {
  std::unique_ptr<TELSFormSpecList> Spec;
  // The entries by tag: three-character tags packed into a number; other
  // tags in a list.
  TTagTable<const TELSFormSpecDetail> Index;
  std::vector<const TELSFormSpecDetail *> Others;
  // The V codes and the notes of each entry, resolved once.
  std::vector<std::pair<TResolvedCodes, TResolvedCodes>> EntryCodes;
  // ... and of those the codes that do not run once per group (PerItemCodes).
  std::vector<std::pair<TResolvedCodes, TResolvedCodes>> EntryPerItemCodes;
  // Each entry's tag packed upper-cased (NoRunKey for a tag of another
  // length).
  std::vector<uint32_t> EntryKeys;
  // Whether ValidateField has anything to run for each entry.
  std::vector<bool> EntryRuns;
  // The entries in order.
  std::vector<const TELSFormSpecDetail *> Entries;
};

inline bool TValidationControl::HasWorkToDo(int SpecIndex) const {
  return FSpecTables->EntryRuns[static_cast<size_t>(SpecIndex)];
}

// The common base of the schedule controllers.
class TScheduleValidation : public TValidationControl {
 public:
  TScheduleValidation() { FSchedule = true; }
};

}  // namespace zm
