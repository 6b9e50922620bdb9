// The return's data file: exact bytes, loading, failures, and the refusals
// that keep the previous file intact.
#include <gtest/gtest.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "returndata/DIFormFileObject.h"
#include "returndata/tests/TestForm.h"

namespace zm::test {
namespace {

const std::string Sig = "TEST FORM";

class DataFile : public ::testing::Test {
 protected:
  std::unique_ptr<TTestForm> Form(const std::string &sig = Sig) {
    auto form = TTestForm::Create(sig);
    form->FileName = path;
    return form;
  }
  std::string Saved(TTestForm &form) {
    EXPECT_TRUE(form.SaveToFile());
    return ReadBytes(path);
  }
  TTempDir dir;
  std::string path = dir.File("1234.FRM");
};

TEST_F(DataFile, TextFieldsAreLengthPrefixed) {
  auto form = Form();
  form->SetFieldValue(0, "Y");
  form->SetFieldValue(1, "");
  form->SetFieldValue(2, "abc");
  EXPECT_EQ(Saved(*form), Sig + std::string("\x01\x00Y\x00\x00\x03\x00" "abc", 10));
}

TEST_F(DataFile, MultiValueFieldIsMarkedAndCounted) {
  auto form = Form();
  form->SetMultiValue(11, {"ROAD", "DSL", "100"});
  std::string expected = Sig;
  for (int i = 0; i < 11; ++i) expected += W(0);
  expected += std::string("\xEE\xEE\xEE\xEE\x03\x00", 6) + W(4) + "ROAD" + W(3) + "DSL" + W(3) + "100";
  EXPECT_EQ(Saved(*form), expected);
}

TEST_F(DataFile, PageBlocksFollowTheFieldsInWorksheetAndPageOrder) {
  auto form = Form();
  form->SelectWorksheetPage(2, 0);  // empty page
  form->SelectWorksheetPage(0, 3);
  form->SetFieldValue(500, "T");
  form->DeselectWorksheet();
  form->SetFieldValue(0, "f");
  std::string expected = Sig + W(1) + "f";
  expected += std::string("\xFF\xFF\xFF\xFF\x00", 5) + W(3) + W(1) + W(1) + "T";
  expected += std::string("\xFF\xFF\xFF\xFF\x02\x00\x00\x00\x00", 9);
  EXPECT_EQ(Saved(*form), expected);
}

TEST_F(DataFile, ReturnWithListsAndPagesReadsBackAsWritten) {
  // Nested list inside field 1; a page with a list entry.
  std::string bytes = Sig + W(2) + "ab";
  bytes += std::string("\xEE\xEE\xEE\xEE", 4) + W(2) + W(1) + "x" +
           std::string("\xEE\xEE\xEE\xEE", 4) + W(2) + W(1) + "y" + W(0);
  bytes += W(1) + "z";
  bytes += std::string("\xFF\xFF\xFF\xFF\x05", 5) + W(7) + W(2) + W(5) + "title" +
           std::string("\xEE\xEE\xEE\xEE", 4) + W(1) + W(1) + "v";
  WriteBytes(path, bytes);

  auto form = Form();
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->FieldCount(), 3);
  EXPECT_EQ(form->GetFieldValue(0), "ab");
  TFieldList &list = form->GetMultiValue(1);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], "x");
  ASSERT_NE(list.Values(1), nullptr);
  EXPECT_EQ(list.Values(1)->Texts(), (std::vector<std::string>{"y", ""}));
  EXPECT_EQ(form->GetFieldValue(2), "z");
  EXPECT_EQ(form->Page(), nullptr);  // a load that read a block ends deselected
  form->SelectWorksheetPage(5, 7);
  EXPECT_EQ(form->GetFieldValue(500), "title");
  EXPECT_EQ(form->GetMultiValue(501).Texts(), std::vector<std::string>{"v"});
  form->DeselectWorksheet();

  // Saved again, the file is byte for byte the same; loading twice replaces.
  EXPECT_EQ(Saved(*form), bytes);
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->FieldCount(), 3);
  EXPECT_EQ(Saved(*form), bytes);
}

TEST_F(DataFile, LoadKeepsPagesTheFileDoesNotName) {
  auto form = Form();
  form->SelectWorksheetPage(1, 0);
  form->SetFieldValue(500, "kept");
  form->SetFieldValue(0, "old field");
  WriteBytes(path, Sig + W(1) + "n");
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->FieldCount(), 1);
  EXPECT_EQ(form->GetFieldValue(500), "kept");  // no block read: selection stays
}

TEST_F(DataFile, SignatureOnlyMissingFileAndOtherSignature) {
  auto form = Form();
  WriteBytes(path, Sig);
  form->SetFieldValue(3, "x");
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->FieldCount(), 0);
  EXPECT_EQ(form->HeaderRead, Sig);
  EXPECT_EQ(form->Mismatches, 0);

  WriteBytes(path, std::string("OTHER FRM") + W(2) + "ok");
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->HeaderRead, "OTHER FRM");
  EXPECT_EQ(form->Mismatches, 1);
  EXPECT_EQ(form->GetFieldValue(0), "ok");

  std::filesystem::remove(path);
  form->SetFieldValue(2, "x");
  EXPECT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->FieldCount(), 0);
  EXPECT_EQ(form->HeaderRead, "OTHER FRM");
}

TEST_F(DataFile, AStoreReadFromAnotherFormsFileIsNotSavedOverIt) {
  const std::string other = std::string("OTHER FRM") + W(2) + "ok";
  WriteBytes(path, other);
  auto form = Form();
  ASSERT_TRUE(form->LoadFromFile());
  form->SetFieldValue(1, "changed");
  try {
    form->SaveToFile();
    ADD_FAILURE() << "saved over another form's file";
  } catch (const EForeignDataFile &e) {
    EXPECT_STREQ(e.what(), "The data file was written for another form; the return cannot be saved over it");
  }
  EXPECT_EQ(ReadBytes(path), other);

  // A file of its own form, or none at all, may be written again.
  std::filesystem::remove(path);
  ASSERT_TRUE(form->LoadFromFile());
  form->SetFieldValue(0, "new");
  EXPECT_EQ(Saved(*form), Sig + W(3) + "new");
}

// How a load of the data file at Path ends in a child process whose address
// space may grow by at most Budget bytes (room that is reserved counts too): "" when it loaded, the error's
// text, or "out of memory".
std::string LoadWithin(const std::string &Path, size_t Budget) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    auto form = TDIFormFileObject::Create();
    form->FileName = Path;
    std::string result;
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + Budget;
    const rlimit r{limit, limit};
    ::setrlimit(RLIMIT_AS, &r);
    try {
      form->LoadFromFile();
    } catch (const std::bad_alloc &) {
      result = "out of memory";
    } catch (const std::exception &e) {
      result = e.what();
    }
    (void)!::write(out[1], result.data(), result.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? result : "out of memory";  // killed on the way
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSpaceCounts = false;  // the sanitizer reserves terabytes of its own
#else
constexpr bool AddressSpaceCounts = true;
#endif

// Found by outside testing: the DI signature followed by zero bytes (one
// empty field per two bytes) cost 34 bytes of memory per byte of file. The
// store addresses no more than 65535 fields of a list, so such a file is
// refused as soon as its fields pass that; a file of exactly that many loads
// and saves back. A list's count is no promise either: nested list heads of
// six bytes each claiming 65535 entries once reserved room for all of them.
TEST_F(DataFile, ZeroFilledFilesAreRefusedEarlyAndListCountsReserveNoRoom) {
  const std::string sig = DISignature;
  auto form = Form(sig);
  WriteBytes(path, sig + std::string(2 * 65535, '\0'));
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->FieldCount(), 65535);
  ASSERT_TRUE(form->SaveToFile());
  EXPECT_EQ(ReadBytes(path).size(), sig.size() + 2 * 65535);

  const size_t zeros = size_t(4) << 20;
  WriteBytes(path, sig + std::string(zeros, '\0'));
  const size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
  try {
    form->LoadFromFile();
    ADD_FAILURE() << "a file of two million empty fields loaded";
  } catch (const ETooManyFields &e) {
    EXPECT_STREQ(e.what(), "The data file holds more than 65535 fields; it is not a return");
  }
  const size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
  EXPECT_LT(after - std::min(before, after), 8 * zeros);
  EXPECT_EQ(form->FieldCount(), 65535);
  EXPECT_THROW(form->SaveToFile(), EIncompleteReturn);

  const std::string nested = std::string(ZM_BROKEN_DIR) + "/nested-list-counts.FRM";
  if (!AddressSpaceCounts) GTEST_SKIP() << "address space not measurable under the sanitizer";
  EXPECT_EQ(LoadWithin(nested, size_t(16) << 20), "Read beyond end of file");
}

// Found by outside testing: an empty page 65535 in each of the 256
// worksheets, 2,327 bytes that once cost 133 MB to open.
TEST_F(DataFile, SparseWorksheetPagesCostOnlyThePagesThatExist) {
  const std::string bytes = ReadBytes(std::string(ZM_BROKEN_DIR) + "/sparse-worksheets.FRM");
  ASSERT_EQ(bytes.size(), 2327u);
  WriteBytes(path, bytes);
  auto form = TDIFormFileObject::Create();
  form->FileName = path;
  const size_t before = mallinfo2().uordblks;
  ASSERT_TRUE(form->LoadFromFile());
  const size_t after = mallinfo2().uordblks;
  EXPECT_LT(after - std::min(before, after), size_t(1) << 20);
  EXPECT_EQ(form->WorksheetPageCount(255), 65536);
  form->SelectWorksheetPage(7, 65535);
  EXPECT_EQ(form->GetFieldValue(500), "");
  form->DeselectWorksheet();

  // Saved back byte for byte; deleting a page moves the later ones down.
  ASSERT_TRUE(form->SaveToFile());
  EXPECT_EQ(ReadBytes(path), bytes);
  form->DeleteWorksheetPage(0, 3);
  EXPECT_EQ(form->WorksheetPageCount(0), 65535);
  ASSERT_TRUE(form->SaveToFile());
  EXPECT_EQ(ReadBytes(path).substr(23, 9), std::string("\xFF\xFF\xFF\xFF\x00\xFE\xFF\x00\x00", 9));
}

TEST_F(DataFile, TextIsReadUpToItsFirstZeroByte) {
  WriteBytes(path, Sig + W(5) + std::string("ab\0cd", 5) + W(1) + "e");
  auto form = Form();
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->GetFieldValue(0), "ab");
  EXPECT_EQ(form->GetFieldValue(1), "e");
}

TEST_F(DataFile, BlankFileNameIsReportedNotRaised) {
  auto form = Form();
  form->SetFieldValue(1, "kept");
  for (const char *name : {"", "  \t"}) {
    form->FileName = name;
    EXPECT_FALSE(form->LoadFromFile());
    EXPECT_EQ(form->ErrorText, "No filename selected");
    EXPECT_FALSE(form->SaveToFile());
    EXPECT_EQ(form->ErrorText, "No filename selected");
  }
  EXPECT_EQ(form->GetFieldValue(1), "kept");
  form->FileName = path;
  EXPECT_TRUE(form->SaveToFile());
  EXPECT_EQ(form->ErrorText, "");
}

TEST_F(DataFile, TruncatedFilesFailWithReadBeyondEndOfFile) {
  const std::string sig50(50, 'S');
  struct Case {
    const char *name;
    std::string bytes;
    int fieldsLeft;
  };
  std::vector<Case> cases = {
      {"inside the signature", sig50.substr(0, 49), 0},
      {"inside a list count", sig50 + std::string("\xEE\xEE\xEE\xEE\x01", 5), 0},
      {"inside a text", sig50 + W(1) + "a" + W(4) + "ab", 1},
      {"inside a list", sig50 + W(1) + "a" + std::string("\xEE\xEE\xEE\xEE", 4) + W(2) + W(1) + "x", 1},
      {"inside a block header", sig50 + std::string("\xFF\xFF\xFF\xFF\x01", 5) + W(0), 0},
      {"one stray byte", sig50 + W(1) + "a" + "\x01", 1},
  };
  for (const Case &c : cases) {
    WriteBytes(path, c.bytes);
    auto form = Form(sig50);
    form->SetFieldValue(5, "before");
    try {
      form->LoadFromFile();
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const EInOutError &e) {
      EXPECT_STREQ(e.what(), "Read beyond end of file") << c.name;
    }
    EXPECT_EQ(form->FieldCount(), c.fieldsLeft) << c.name;
  }
}

TEST_F(DataFile, AStoreWhoseLoadFailedIsNotSavedUntilALoadSucceeds) {
  const std::string good = Sig + W(2) + "ok" + W(3) + "two";
  WriteBytes(path, good.substr(0, good.size() - 1));
  auto form = Form();
  EXPECT_THROW(form->LoadFromFile(), EInOutError);
  EXPECT_EQ(form->GetFieldValue(0), "ok");
  try {
    form->SaveToFile();
    ADD_FAILURE() << "saved a partly loaded return";
  } catch (const EIncompleteReturn &e) {
    EXPECT_STREQ(e.what(),
                 "The return was not loaded completely; it cannot be saved until it is loaded again");
  }
  EXPECT_EQ(ReadBytes(path), good.substr(0, good.size() - 1));

  WriteBytes(path, good);
  ASSERT_TRUE(form->LoadFromFile());
  form->SetFieldValue(2, "x");
  EXPECT_EQ(Saved(*form), good + W(1) + "x");
}

TEST_F(DataFile, ValuesBeyondTheFileLimitsAreRefusedAndTheOldFileStays) {
  struct Case {
    const char *name;
    std::function<void(TTestForm &)> fill;
    std::string signature;
    const char *message;
  };
  const std::string eeText = std::string(2, '\xEE') + std::string(61164, 'a');
  const std::string ffText = std::string(2, '\xFF') + std::string(65533, 'a');
  std::vector<Case> cases = {
      {"long text", [](TTestForm &f) { f.SetFieldValue(20, std::string(65536, 'a')); }, Sig,
       "The return cannot be saved: the text of field 20 is longer than 65535 bytes"},
      {"long list text",
       [](TTestForm &f) { f.GetMultiValue(3).Add(std::string(70000, 'a')); }, Sig,
       "The return cannot be saved: the text of field 3 is longer than 65535 bytes"},
      {"long list", [](TTestForm &f) { f.SetMultiValue(11, std::vector<std::string>(65536)); }, Sig,
       "The return cannot be saved: the list of field 11 has more than 65535 entries"},
      {"long page list",
       [](TTestForm &f) {
         f.SelectWorksheetPage(1, 2);
         f.SetMultiValue(503, std::vector<std::string>(65536));
       },
       Sig,
       "The return cannot be saved: the list of field 503 of page 2 of worksheet 1 has more than "
       "65535 entries"},
      {"long signature", [](TTestForm &) {}, std::string(102, 's'),
       "The return cannot be saved: the form's signature is longer than 101 characters"},
      {"list marker in a field", [&](TTestForm &f) { f.SetFieldValue(4, eeText); }, Sig,
       "The return cannot be saved: the text of field 4 would read back as a list"},
      {"list marker in a list", [&](TTestForm &f) { f.GetMultiValue(4).Add(eeText); }, Sig,
       "The return cannot be saved: the text of field 4 would read back as a list"},
      {"list marker on a page",
       [&](TTestForm &f) {
         f.SelectWorksheetPage(0, 0);
         f.SetFieldValue(501, eeText);
       },
       Sig,
       "The return cannot be saved: the text of field 501 of page 0 of worksheet 0 would read back "
       "as a list"},
      {"page marker in a field", [&](TTestForm &f) { f.SetFieldValue(0, ffText); }, Sig,
       "The return cannot be saved: the text of field 0 would read back as a worksheet page"},
      // Found by outside testing: saved cut, with success.
      {"zero byte in a field", [](TTestForm &f) { f.SetFieldValue(18, std::string("ab\0cd", 5)); }, Sig,
       "The return cannot be saved: the text of field 18 holds a zero byte and would read back cut"},
      {"zero byte in a list", [](TTestForm &f) { f.GetMultiValue(11).Add(std::string(1, '\0')); }, Sig,
       "The return cannot be saved: the text of field 11 holds a zero byte and would read back cut"},
  };
  const std::string old = Sig + W(3) + "old";
  for (const Case &c : cases) {
    WriteBytes(path, old);
    auto form = Form(c.signature);
    c.fill(*form);
    try {
      form->SaveToFile();
      ADD_FAILURE() << c.name << ": saved";
    } catch (const EFormFileLimit &e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
    EXPECT_EQ(ReadBytes(path), old) << c.name;
  }
  // Within the limits, and markers only where no reader peeks for them (a
  // form of its own, which replaces no other form's file).
  std::filesystem::remove(path);
  auto form = Form(std::string(101, 's'));
  form->SetFieldValue(0, std::string(65535, 'a'));
  form->GetMultiValue(1).Add(ffText);
  form->SelectWorksheetPage(0, 0);
  form->SetFieldValue(500, ffText);
  form->SetMultiValue(501, std::vector<std::string>(65535));
  form->DeselectWorksheet();
  ASSERT_TRUE(form->SaveToFile());
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->GetFieldValue(0).size(), 65535u);
  EXPECT_EQ(form->GetMultiValue(1).Texts(), std::vector<std::string>{ffText});
  form->SelectWorksheetPage(0, 0);
  EXPECT_EQ(form->GetFieldValue(500), ffText);
  EXPECT_EQ(form->GetMultiValue(501).Count(), 65535);
}

TEST_F(DataFile, SaveReplacesTheFileWholeAndKeepsItsPermissions) {
  WriteBytes(path, Sig + W(3) + "old" + std::string(100, 'x'));
  ::chmod(path.c_str(), 0640);
  auto form = Form();
  form->SetFieldValue(0, "new");
  EXPECT_EQ(Saved(*form), Sig + W(3) + "new");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  int files = 0;
  for (auto &e : std::filesystem::directory_iterator(dir.Path)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST_F(DataFile, AFailedSaveLeavesNoTemporaryFile) {
  std::filesystem::create_directories(dir.Path / "taken" / "inside");
  auto form = Form();
  form->FileName = dir.File("taken");  // a folder cannot be replaced by the file
  form->SetFieldValue(0, "x");
  EXPECT_THROW(form->SaveToFile(), EInOutError);
  int entries = 0;
  for ([[maybe_unused]] auto &e : std::filesystem::directory_iterator(dir.Path)) ++entries;
  EXPECT_EQ(entries, 1);

  form->FileName = dir.File("missing/1.FRM");
  try {
    form->SaveToFile();
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const EInOutError &e) {
    EXPECT_STREQ(e.what(), "Path not found");
  }
}

// A saving process killed at any moment leaves the old or the new return,
// and no temporary file stays for good: where one is left (named temporary
// files, or a kill just between naming and renaming), the next save removes
// it (with unnamed temporaries, the first save of a process started after
// the kill: this one has looked into the folder already).
TEST_F(DataFile, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewReturnAndNoTemporary) {
  auto first = Form(), second = Form();
  first->SetFieldValue(0, "first");
  second->SetFieldValue(0, "second");
  for (int f = 1; f <= 5; ++f) {  // large enough for kills to land inside a save
    first->SetFieldValue(f, std::string(40000, 'a'));
    second->SetFieldValue(f, std::string(60000, 'b'));
  }
  const std::string secondBytes = Saved(*second), firstBytes = Saved(*first);
  std::mt19937 random(20081);
  for (bool unnamed : {true, false}) {
    detail::UseUnnamedTemporaryFiles(unnamed);
    for (int kill = 0; kill < 150; ++kill) {
      const pid_t saver = ::fork();
      ASSERT_GE(saver, 0);
      if (saver == 0) {
        for (int i = 0;; ++i) (i % 2 ? first : second)->SaveToFile();
      }
      ::usleep(random() % 4000);
      ::kill(saver, SIGKILL);
      ::waitpid(saver, nullptr, 0);
      const std::string now = ReadBytes(path);
      ASSERT_TRUE(now == firstBytes || now == secondBytes) << "kill " << kill << ": " << now.size() << " bytes";
    }
    const pid_t next = ::fork();
    ASSERT_GE(next, 0);
    if (next == 0) ::_exit(first->SaveToFile() ? 0 : 1);
    int status = -1;
    ::waitpid(next, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(path), firstBytes);
    int entries = 0;
    for ([[maybe_unused]] auto &e : std::filesystem::directory_iterator(dir.Path)) ++entries;
    EXPECT_EQ(entries, 1) << (unnamed ? "unnamed" : "named") << " temporaries";
  }
  detail::UseUnnamedTemporaryFiles(true);
}

// Found by outside testing: a name of 251 characters opened but never saved,
// because the temporary name was longer still.
TEST_F(DataFile, EveryNameThatCanExistIsSavedAndALongerOneIsNamedAsSuch) {
  auto form = Form();
  form->SetFieldValue(0, "x");
  form->FileName = dir.File(std::string(251, 'n') + ".FRM");  // 255, the most a name may have
  ASSERT_TRUE(form->SaveToFile());
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->GetFieldValue(0), "x");
  ASSERT_TRUE(form->SaveToFile());

  form->FileName = dir.File(std::string(252, 'n') + ".FRM");
  try {
    form->SaveToFile();
    ADD_FAILURE() << "saved under a name the file system cannot hold";
  } catch (const EInOutError &e) {
    EXPECT_STREQ(e.what(), "File name too long");
  }
  int entries = 0;
  for ([[maybe_unused]] auto &e : std::filesystem::directory_iterator(dir.Path)) ++entries;
  EXPECT_EQ(entries, 1);
}

// Found by outside testing: a FIFO as the data file blocked the load for
// ever; a save through a link to a missing file or through a loop of links
// replaced the link. What the name is decides: not a regular file (refused
// at once), a folder (opens as a missing file, is never saved over), a link
// (followed; a loop is refused and left as it was).
TEST_F(DataFile, NamesThatAreNoPlainDataFile) {
  namespace fs = std::filesystem;
  const std::string fifo = dir.File("fifo.FRM");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string &name : {fifo, std::string("/dev/zero")}) {
    auto form = Form();
    form->FileName = name;
    try {
      form->LoadFromFile();
      ADD_FAILURE() << name << " loaded";
    } catch (const EInOutError &e) {
      EXPECT_EQ(e.what(), name + " is not a regular file");
    }
  }

  const std::string folder = dir.File("folder.FRM");
  fs::create_directory(folder);
  auto form = Form();
  form->FileName = folder;
  EXPECT_TRUE(form->LoadFromFile());
  form->SetFieldValue(0, "x");
  try {
    form->SaveToFile();
    ADD_FAILURE() << "saved over a folder";
  } catch (const EInOutError &e) {
    EXPECT_EQ(e.what(), folder + " is a folder, not a data file");
  }
  EXPECT_TRUE(fs::is_directory(folder));

  fs::create_symlink("b.FRM", dir.File("a.FRM"));
  fs::create_symlink("a.FRM", dir.File("b.FRM"));
  form->FileName = dir.File("a.FRM");
  for (auto call : {&TTestForm::SaveToFile, &TTestForm::LoadFromFile}) {
    try {
      ((*form).*call)();
      ADD_FAILURE() << "a loop of links was followed";
    } catch (const EInOutError &e) {
      EXPECT_STREQ(e.what(), "Too many levels of symbolic links");
    }
  }
  EXPECT_EQ(fs::read_symlink(dir.File("a.FRM")), "b.FRM");
  EXPECT_EQ(fs::read_symlink(dir.File("b.FRM")), "a.FRM");

  fs::create_symlink("new.FRM", dir.File("link.FRM"));
  form = Form();
  form->FileName = dir.File("link.FRM");
  ASSERT_TRUE(form->LoadFromFile());  // a new return
  form->SetFieldValue(0, "via link");
  ASSERT_TRUE(form->SaveToFile());
  EXPECT_TRUE(fs::is_symlink(dir.File("link.FRM")));
  EXPECT_EQ(ReadBytes(dir.File("new.FRM")), Sig + W(8) + "via link");
}

// File permissions do not bind the superuser: run as root, the checks run
// in a child that has become an ordinary user.
TEST_F(DataFile, AReadOnlyFileIsNeitherLoadedNorReplaced) {
  const std::string old = Sig + W(3) + "old";
  WriteBytes(path, old);
  ::chmod(path.c_str(), 0444);
  const std::string link = dir.File("link.FRM");
  std::filesystem::create_symlink("1234.FRM", link);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(dir.Path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::lchown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  }
  const pid_t checker = root ? ::fork() : 0;
  ASSERT_GE(checker, 0);
  if (checker == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    int refused = 0;
    for (const std::string &name : {path, link}) {  // a link is checked where it leads
      auto form = Form();
      form->FileName = name;
      form->SetFieldValue(0, "new");
      for (auto call : {&TTestForm::SaveToFile, &TTestForm::LoadFromFile}) {
        try {
          ((*form).*call)();
          ADD_FAILURE() << name << ": read-only file accepted";
        } catch (const EInOutError &e) {
          EXPECT_STREQ(e.what(), "File access denied");
          ++refused;
        }
      }
    }
    if (root) ::_exit(refused == 4 && !::testing::Test::HasFailure() ? 0 : 1);
  } else {
    int status = -1;
    ::waitpid(checker, &status, 0);
    EXPECT_EQ(status, 0) << "refusals as an ordinary user";
  }
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(DataFile, DeeplyNestedListsLoadSaveAndFreeSafely) {
  const int depth = 300000;
  std::string bytes = Sig;
  for (int i = 0; i < depth; ++i) bytes += std::string("\xEE\xEE\xEE\xEE", 4) + W(1);
  bytes += W(1) + "z";
  WriteBytes(path, bytes);
  auto form = Form();
  ASSERT_TRUE(form->LoadFromFile());
  const TFieldList *list = &form->GetMultiValue(0);
  for (int i = 1; i < depth; ++i) list = list->Values(0);
  EXPECT_EQ(list->Texts(), std::vector<std::string>{"z"});
  EXPECT_EQ(Saved(*form), bytes);
}

}  // namespace
}  // namespace zm::test
