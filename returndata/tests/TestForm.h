// A small form type for the store's tests: a chosen signature, a main
// specification and one schedule specification, and a tag order given by the
// test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "platform/tests/TestEnvironment.h"
#include "returndata/FormFileObject.h"

namespace zm::test {

// Gives the tests a form whose specifications and signature are fixed in code, plus helpers for
// temporary folders and raw file bytes. The constructors are protected, so objects come from the
// Create functions, which pass each new one through Populated or Initialised. InitialiseSpecs
// hands the form both specification lists, while the tag order comes from the Tags callback that a
// test sets before building.
class TTestSpecList : public TELSFormSpecList {
 public:
  static std::unique_ptr<TTestSpecList> Create() {
    return Populated(std::unique_ptr<TTestSpecList>(new TTestSpecList));
  }
  void Populate() override {
    // Clearing first lets Populate run again without doubling the rows.
    Clear();
    NewDetail()->Set("MAN", "Y", "TEXT", "", "", "Mandatory", "", "10", "", "");
    NewDetail()->Set("OPT", "", "TEXT", "", "", "Optional", "", "10", "", "");
    NewDetail()->Set("GRA", "", "TEXT", "5", "GRA-GRB", "Group first", "", "4", "", "");
    NewDetail()->Set("GRB", "", "TEXT", "5", "GRA-GRB", "Group last", "", "4", "", "");
  }

 protected:
  TTestSpecList() = default;
};

class TTestScheduleSpec : public TELSFormSpecList {
 public:
  static std::unique_ptr<TTestScheduleSpec> Create() {
    return Populated(std::unique_ptr<TTestScheduleSpec>(new TTestScheduleSpec));
  }
  void Populate() override {
    Clear();
    NewDetail()->Set("SCA", "Y", "TEXT", "", "", "Schedule field", "", "10", "", "");
    NewDetail()->Set("SCO", "", "TEXT", "", "", "Schedule optional", "", "10", "", "");
  }

 protected:
  TTestScheduleSpec() = default;
};

class TTestForm : public TFormFileObject {
 public:
  static std::unique_ptr<TTestForm> Create(std::string signature = "TEST FORM") {
    auto form = Initialised(std::unique_ptr<TTestForm>(new TTestForm));
    // Set after Initialised has returned, so nothing run in there sees the test's signature.
    form->Signature = std::move(signature);
    return form;
  }

  // The tag order; empty by default.
  std::function<void(TTestForm &)> Tags;
  // Goes up by one per HeaderMismatch call and is not reset here, so it adds up over several loads
  // of one form.
  int Mismatches = 0;

  int FieldCount() const { return Fields.Count(); }
  // Hands out the live list, so changes made through it bypass the form's own setters.
  TFieldList &Store() { return Fields; }
  const TFieldList *Page() const { return CurrentPage; }
  const TWorksheet *Worksheet() const { return CurrentWorksheet; }
  size_t WorksheetSlots() const { return Worksheets.size(); }
  // The index is not checked: w must be below WorksheetSlots().
  const TWorksheet *WorksheetAt(size_t w) const { return Worksheets[w].get(); }

 protected:
  TTestForm() = default;
  void HeaderMismatch() override { ++Mismatches; }
  void AddELSTags() override {
    // Calling an empty std::function would throw, so a form without a callback adds no tags.
    if (Tags) Tags(*this);
  }
  void InitialiseSpecs() override {
    AddELSSpec("", TTestSpecList::Create());
    AddELSSpec("SCHEDULE_ONE_LONG", TTestScheduleSpec::Create());  // stored as 10 characters
  }
};

// A fresh folder under the tests' temporary folder (one that other users
// may reach), removed afterwards.
class TTempDir {
 public:
  TTempDir() {
    // mkdtemp overwrites the six X characters in place, hence the writable local string.
    std::string tmpl = (zm::testing::TempBase() / "zm-returndata-XXXXXX").string();
    Path = ::mkdtemp(tmpl.data());
  }
  ~TTempDir() { std::filesystem::remove_all(Path); }
  std::string File(const std::string &name) const { return (Path / name).string(); }
  std::filesystem::path Path;
};

inline std::string ReadBytes(const std::string &path) {
  // A file that cannot be opened reads as an empty string, not as an error.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string &path, const std::string &bytes) {
  // Binary mode keeps the bytes exact, and trunc drops whatever the file held before.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian word as two bytes.
inline std::string W(uint16_t v) {
  // The low byte comes first: 258 (0x0102) gives 02 01. The braces build the string from two
  // characters, so zero bytes stay and W(0) has length 2.
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

}  // namespace zm::test
