// Building ELS tag lines: trimming, which empty values still give a line,
// schedule sections and the errors of unknown tags and specifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "returndata/tests/TestForm.h"

namespace zm::test {
namespace {

using Lines = std::vector<std::string>;

std::unique_ptr<TTestForm> FormWithTags(std::function<void(TTestForm &)> tags) {
  auto form = TTestForm::Create();
  form->Tags = std::move(tags);
  return form;
}

template <class F>
std::string MessageOf(F f) {
  try {
    f();
  } catch (const Exception &e) {
    return e.what();
  }
  return "(nothing raised)";
}

TEST(ELSTagLines, WhichValuesGiveALine) {
  auto form = FormWithTags([](TTestForm &f) {
    f.AddTag("OPT", "  12 ");      // trimmed
    f.AddTag("OPT", "");           // optional and empty: no line
    f.AddTag("MAN", "");           // mandatory: the tag alone
    f.AddTag("GRB", "\t");         // group member: the tag alone
    f.AddTag("NEW", "1");          // unknown tag with a value: written unchecked
    f.AddTag("OPT", "a  b\r\n");   // inner blanks kept
    f.AddTag("ZZZ", "");
  });
  form->BuildELSData();
  EXPECT_EQ(form->ELSLines, (Lines{"^OPT12", "^MAN", "^GRB", "^NEW1", "^OPTa  b", "^ZZZ"}));
  form->BuildELSData();  // rebuilt, not appended
  EXPECT_EQ(form->ELSLines.size(), 6u);
}

TEST(ELSTagLines, UnknownTagWithAnEmptyValueRaises) {
  auto form = FormWithTags([](TTestForm &f) {
    f.AddTag("MAN", "m");
    f.AddTag("NEW", " ");
  });
  EXPECT_EQ(MessageOf([&] { form->BuildELSData(); }), "Invalid ELS tag (NEW) in IsTagMandatory");
  EXPECT_EQ(form->ELSLines, Lines{"^MANm"});  // lines before the error stay
  EXPECT_EQ(MessageOf([&] { form->IsTagInAssociatedGroup("ZZZ"); }),
            "Invalid ELS tag (ZZZ) in IsTagInAssociatedGroup");
  EXPECT_TRUE(form->IsTagMandatory("XXX"));
  EXPECT_TRUE(form->IsTagInAssociatedGroup("GRA"));
  EXPECT_FALSE(form->IsTagInAssociatedGroup("OPT"));
}

TEST(ELSTagLines, ScheduleSectionsSwitchTheSpecification) {
  auto form = FormWithTags([](TTestForm &f) {
    f.AddTag("MAN", "");
    f.AddTag("XXX", " SCHEDULE_O ");  // names are kept to 10 characters
    f.AddTag("SCA", "");
    f.AddTag("SCO", "");
    f.AddTag("ZZZ", "");              // closes the section; the schedule stays in force
    f.AddTag("SCA", "");
    f.AddTag("XXX", "");              // an empty name selects the main spec
    f.AddTag("MAN", "");
    f.AddTag("ZZZ", "");
  });
  form->BuildELSData();
  EXPECT_EQ(form->ELSLines,
            (Lines{"^MAN", "^XXXSCHEDULE_O", "^SCA", "^ZZZ", "^SCA", "^XXX", "^MAN", "^ZZZ"}));

  form->Tags = [](TTestForm &f) { f.AddTag("XXX", "NOPE"); };
  EXPECT_EQ(MessageOf([&] { form->BuildELSData(); }), "Unknown spec (NOPE) passed to SelectELSSpec");
  EXPECT_TRUE(form->ELSLines.empty());
  EXPECT_EQ(MessageOf([&] { form->SelectELSSpec("schedule_o"); }),
            "Unknown spec (schedule_o) passed to SelectELSSpec");
}

class NoSpecForm : public TFormFileObject {
 public:
  static std::unique_ptr<NoSpecForm> Create() { return Initialised(std::unique_ptr<NoSpecForm>(new NoSpecForm)); }

 protected:
  void HeaderMismatch() override {}
  void AddELSTags() override { AddTag("ZZZ", ""); }
  void InitialiseSpecs() override {}
};

TEST(ELSTagLines, NoSpecificationRegistered) {
  auto form = NoSpecForm::Create();
  form->ELSLines = {"^OLD"};
  EXPECT_EQ(MessageOf([&] { form->BuildELSData(); }), "No ELS specs have been provided");
  EXPECT_TRUE(form->ELSLines.empty());
}

}  // namespace
}  // namespace zm::test
