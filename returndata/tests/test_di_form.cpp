// The DI return: its tag lines in the ATO's order, the claim lines, the
// test-return flag in field 2, and its data file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "returndata/DIFormFileObject.h"
#include "returndata/tests/TestForm.h"

namespace zm::test {
namespace {

using Lines = std::vector<std::string>;

class TDIStore : public TDIFormFileObject {
 public:
  static std::unique_ptr<TDIStore> Create() { return Initialised(std::unique_ptr<TDIStore>(new TDIStore)); }
  int FieldCount() const { return Fields.Count(); }
};

TEST(DIForm, FreshReturnBuildsTheMandatoryLines) {
  auto form = TDIStore::Create();
  EXPECT_EQ(form->Signature, "TaxZemra 2008 DI Return");
  ASSERT_EQ(form->ELSSpecs.size(), 1u);
  EXPECT_EQ(form->ELSSpecs[0].Name, "");
  EXPECT_EQ(form->ELSSpecs[0].SpecList->Count(), 17);
  form->BuildELSData();
  EXPECT_EQ(form->ELSLines, (Lines{"^AWRDI", "^ABB2008", "^AAE", "^GLREGCS", "^GMDCLAP", "^IJISTD",
                                   "^IJOCLM", "^FQF", "^FQG", "^FGO", "^FCT", "^ZZZ"}));
  EXPECT_EQ(form->FieldCount(), 12);
  EXPECT_EQ(form->GetMultiValue(11).Count(), 0);
}

TEST(DIForm, FieldsGoToTheirTagsInOrder) {
  auto form = TDIFormFileObject::Create();
  form->SetFieldValue(3, " 12345678 ");
  form->SetFieldValue(4, "53004085616");
  form->SetFieldValue(5, "001");
  form->SetFieldValue(9, "30062008");
  form->SetFieldValue(10, "15");
  form->SetFieldValue(12, "123456782");
  form->SetFieldValue(14, "01072007");
  form->SetFieldValue(15, "30062008");
  for (int f : {16, 17, 18, 19, 20, 21}) form->SetFieldValue(f, "not a tag");
  form->BuildELSData();
  EXPECT_EQ(form->ELSLines,
            (Lines{"^AWRDI", "^ABB2008", "^AAE12345678", "^GLS123456782", "^EBN53004085616", "^ECY001",
                   "^GLREGCS", "^GMDCLAP", "^IJISTD", "^IJOCLM", "^FQF01072007", "^FQG30062008",
                   "^FGO30062008", "^FCT15", "^ZZZ"}));
}

TEST(DIForm, ClaimLines) {
  struct Case {
    const char *name;
    std::vector<std::string> cells;
    Lines claimLines;
  };
  const std::vector<Case> cases = {
      {"empty line skipped, group keeps its tags",
       {"ROAD", "DSL", "1500", "", "", "", "agri ", "LPG", ""},
       {"^GLUROAD", "^GLVDSL", "^GLW1500", "^GLUagri", "^GLVLPG", "^GLW"}},
      {"codes keep A to z only; the quantity is unchanged",
       {"ROAD-1", "d_s[l]", " 1,500 "},
       {"^GLUROAD", "^GLVd_s[l]", "^GLW1,500"}},
      {"an incomplete last line is ignored",
       {"A", "B", "1", "C", "D", "2", "E"},
       {"^GLUA", "^GLVB", "^GLW1", "^GLUC", "^GLVD", "^GLW2"}},
      {"a line of blanks is not empty", {" ", "", ""}, {"^GLU", "^GLV", "^GLW"}},
  };
  for (const Case &c : cases) {
    auto form = TDIFormFileObject::Create();
    form->SetMultiValue(11, c.cells);
    form->BuildELSData();
    Lines expected = {"^AWRDI", "^ABB2008", "^AAE", "^GLREGCS", "^GMDCLAP", "^IJISTD", "^IJOCLM",
                      "^FQF", "^FQG"};
    expected.insert(expected.end(), c.claimLines.begin(), c.claimLines.end());
    expected.insert(expected.end(), {"^FGO", "^FCT", "^ZZZ"});
    EXPECT_EQ(form->ELSLines, expected) << c.name;
  }
}

// A text for the claim lines is refused as on a list, also before the list
// is attached: the store grows to field 11 and holds no text there. (Found
// by outside testing: on a new return the text was taken, and from then on
// the return's tag lines could not be built.)
TEST(DIForm, TheClaimFieldRefusesATextBeforeAndAfterItsListIsAttached) {
  using TSet = std::function<void(TDIFormFileObject &)>;
  const std::pair<const char *, TSet> sets[] = {
      {"a text", [](TDIFormFileObject &f) { f.SetFieldValue(diClaimLines, "ROAD"); }},
      {"an empty text", [](TDIFormFileObject &f) { f.SetFieldValue(diClaimLines, ""); }},
      {"a tick", [](TDIFormFileObject &f) { f.SetFieldYes(diClaimLines); }},
      {"a Boolean", [](TDIFormFileObject &f) { f.SetFieldBool(diClaimLines, false); }},
  };
  for (const bool attached : {false, true}) {
    for (const auto &[name, set] : sets) {
      auto form = TDIStore::Create();
      if (attached) form->SetMultiValue(diClaimLines, {"ROAD", "DSL", "100"});
      try {
        set(*form);
        ADD_FAILURE() << name << " taken";
      } catch (const EDataTypeException &) {
        ADD_FAILURE() << name << ": EDataTypeException";
      } catch (const Exception &e) {
        EXPECT_STREQ(e.what(), "Invalid data type for tag 11") << name;
      }
      EXPECT_EQ(form->FieldCount(), 12) << name;
      EXPECT_EQ(form->ReadMultiValue(diClaimLines),
                attached ? (std::vector<std::string>{"ROAD", "DSL", "100"}) : std::vector<std::string>{})
          << name;
      form->SetFieldValue(12, "123456789");  // the other fields take texts as before
      EXPECT_EQ(form->GetFieldValue(12), "123456789");
    }
  }
}

// A data file whose claim field (11) holds the text "text", as only a
// data file can.
void WriteReturnWithClaimText(const std::string &path) {
  std::string bytes = DISignature;
  for (int field = 0; field < 11; ++field) bytes += W(0);
  bytes += W(4) + "text";
  WriteBytes(path, bytes);
}

TEST(DIForm, TextInTheClaimFieldStopsTheBuildAfterFQG) {
  TTempDir dir;
  WriteReturnWithClaimText(dir.File("1.FRM"));
  auto form = TDIFormFileObject::Create();
  form->FileName = dir.File("1.FRM");
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_THROW(form->BuildELSData(), EDataTypeException);
  ASSERT_EQ(form->ELSLines.size(), 9u);
  EXPECT_EQ(form->ELSLines.back(), "^FQG");
}

// Found by outside testing: nothing could clear a text that a data file
// brought into the claim field, so the return's tag lines could never be
// built again. An empty text clears it (the claim lines are then empty); any
// other text stays refused, and the text with it.
TEST(DIForm, AnEmptyTextClearsATextInTheClaimField) {
  TTempDir dir;
  WriteReturnWithClaimText(dir.File("1.FRM"));
  auto form = TDIStore::Create();
  form->FileName = dir.File("1.FRM");
  ASSERT_TRUE(form->LoadFromFile());
  for (const char *refused : {"other", "Y", " "}) {
    EXPECT_THROW(form->SetFieldValue(diClaimLines, refused), Exception) << refused;
    EXPECT_EQ(form->GetFieldValue(diClaimLines), "text") << refused;
  }
  form->SetFieldValue(diClaimLines, "");
  EXPECT_EQ(form->GetFieldValue(diClaimLines), "");
  EXPECT_TRUE(form->ReadMultiValue(diClaimLines).empty());
  form->BuildELSData();
  EXPECT_EQ(form->ELSLines.back(), "^ZZZ");
  ASSERT_TRUE(form->SaveToFile());
  auto loaded = TDIStore::Create();
  loaded->FileName = form->FileName;
  ASSERT_TRUE(loaded->LoadFromFile());
  EXPECT_EQ(loaded->GetFieldValue(diClaimLines), "");
  loaded->BuildELSData();
  EXPECT_EQ(loaded->ELSLines.back(), "^ZZZ");
}

TEST(DIForm, TestReturnFlagFollowsField2) {
  auto form = TDIFormFileObject::Create();
  EXPECT_FALSE(form->GetTestReturn());
  form->SetTestReturn(true);
  EXPECT_EQ(form->GetFieldValue(2), "Y");
  EXPECT_TRUE(form->TestReturn);
  form->SetFieldValue(2, "N");
  EXPECT_FALSE(form->GetTestReturn());
  EXPECT_FALSE(form->TestReturn);
  form->SetFieldValue(2, "y");
  EXPECT_FALSE(form->GetTestReturn());
}

TEST(DIForm, SavesAndLoadsItsReturn) {
  TTempDir dir;
  auto form = TDIFormFileObject::Create();
  form->FileName = dir.File("77.FRM");
  form->SetTestReturn(true);
  form->SetMultiValue(11, {"ROAD", "DSL", "100"});
  form->SetFieldValue(16, "Entity Pty Ltd");
  ASSERT_TRUE(form->SaveToFile());
  EXPECT_EQ(ReadBytes(form->FileName).substr(0, 23), "TaxZemra 2008 DI Return");

  auto loaded = TDIFormFileObject::Create();
  loaded->FileName = form->FileName;
  ASSERT_TRUE(loaded->LoadFromFile());
  EXPECT_EQ(loaded->HeaderRead, loaded->Signature);
  EXPECT_TRUE(loaded->GetTestReturn());
  EXPECT_EQ(loaded->GetMultiValue(11).Texts(), (std::vector<std::string>{"ROAD", "DSL", "100"}));
  EXPECT_EQ(loaded->GetFieldValue(16), "Entity Pty Ltd");

  // Another form's file loads without complaint; the caller compares.
  WriteBytes(form->FileName, std::string("TaxZemra 2008 XX Return") + W(1) + "a");
  EXPECT_TRUE(loaded->LoadFromFile());
  EXPECT_EQ(loaded->HeaderRead, "TaxZemra 2008 XX Return");
  EXPECT_EQ(loaded->GetFieldValue(0), "a");
}

}  // namespace
}  // namespace zm::test
