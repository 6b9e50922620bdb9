#include <gtest/gtest.h>

#include <shapefil.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "platform/tests/TestEnvironment.h"
#include "shell/docman/DbfTable.h"
#include "shell/docman/DocumentManager.h"

namespace zm {
namespace {

using testing::TTempFolder;

struct TRow {
  std::string Key;
  std::string Value;
  bool Deleted = false;
};

// Writes a job table as the hub keeps it: REF_KEY and one value field, both
// character fields padded with blanks. codePage as shapelib takes it
// ("LDID/87" in the header, or the text of a code-page file).
void WriteTable(const std::string &fileName, const char *valueField, const std::vector<TRow> &rows,
                const char *codePage = "LDID/87") {
  DBFHandle dbf = DBFCreateEx(fileName.c_str(), codePage);
  ASSERT_NE(dbf, nullptr);
  const int key = DBFAddField(dbf, "REF_KEY", FTString, 10, 0);
  const int value = DBFAddField(dbf, valueField, FTString, 12, 0);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    DBFWriteStringAttribute(dbf, i, key, rows[i].Key.c_str());
    DBFWriteStringAttribute(dbf, i, value, rows[i].Value.c_str());
    if (rows[i].Deleted) DBFMarkRecordDeleted(dbf, i, 1);
  }
  DBFClose(dbf);
  // shapelib names the file <name>.dbf; the hub's tables end in ".DBF".
  const std::string written = fileName.substr(0, fileName.size() - 4) + ".dbf";
  std::filesystem::rename(written, fileName);
}

class DocumentManager : public ::testing::Test {
 protected:
  std::string Jobs() const { return Data / "JOBS.DBF"; }
  std::string SharedJobs() const { return Data / "SHARED_JOBS.DBF"; }
  TdmDocumentManager::TJobFolders Folders(const std::string &job) {
    TdmDocumentManager dm;
    dm.SetDataDir(Data.Path());
    return dm.GetJobFolders(job);
  }
  std::string In(const std::string &relative) const { return Data.Path() + "/" + relative; }

  TTempFolder Data;
};

TEST_F(DocumentManager, FindsTheFoldersOfSharedAndClientJobs) {
  WriteTable(Jobs(), "PRODUCT_ID", {{"1234", "qzj"}, {"1235", "ZM2008DI"}, {"1236", "DI"}, {"1237", "DI"}});
  WriteTable(SharedJobs(), "CLIENT_ID", {{"1235", "C77"}, {"1237", ""}});

  // The shared product's job: no client folder.
  auto shared = Folders("1234");
  EXPECT_EQ(shared.JobFolder, In("Documents/Shared/JOB_1234/"));
  EXPECT_EQ(shared.ClientFolder, "");

  auto client = Folders("1235");
  EXPECT_EQ(client.ClientFolder, In("Documents/Clients/CLI_C77/"));
  EXPECT_EQ(client.JobFolder, In("Documents/Clients/CLI_C77/JOB_1235/"));

  // Not in the job table; not in the client table; an empty client.
  for (const char *job : {"9999", "1236", "1237"}) {
    auto none = Folders(job);
    EXPECT_EQ(none.ClientFolder, "") << job;
    EXPECT_EQ(none.JobFolder, "") << job;
  }
}

TEST_F(DocumentManager, TheSharedProductsJobNeverOpensTheClientTable) {
  WriteTable(Jobs(), "PRODUCT_ID", {{"1234", "QZJ"}});
  // No SHARED_JOBS.DBF at all: reading it would raise.
  EXPECT_EQ(Folders("1234").JobFolder, In("Documents/Shared/JOB_1234/"));
}

TEST_F(DocumentManager, MatchesTheKeyExactlyAndSkipsDeletedRecords) {
  WriteTable(Jobs(), "PRODUCT_ID",
             {{"12345", "QZJ"}, {" 12", "QZJ"}, {"77", "QZJ", true}, {"88", "DI", true}, {"88", "QZJ"}});
  struct {
    const char *Job;
    bool Found;
  } cases[] = {
      {"1234", false},  // a key's beginning is no match
      {"12345", true},  // the pad blanks of the field do not count
      {"12", false},    // leading blanks do count
      {" 12", true},
      {"77", false},  // only in a deleted record
      {"88", true},   // the deleted record before it is passed over
  };
  for (const auto &c : cases) EXPECT_EQ(!Folders(c.Job).JobFolder.empty(), c.Found) << "'" << c.Job << "'";

  // A numeric key is padded at its front.
  DBFHandle dbf = DBFCreateEx(Jobs().c_str(), "LDID/87");
  const int key = DBFAddField(dbf, "REF_KEY", FTInteger, 10, 0);
  const int product = DBFAddField(dbf, "PRODUCT_ID", FTString, 12, 0);
  DBFWriteIntegerAttribute(dbf, 0, key, 1234);
  DBFWriteStringAttribute(dbf, 0, product, "QZJ");
  DBFClose(dbf);
  std::filesystem::rename(Data / "JOBS.dbf", Jobs());
  EXPECT_EQ(Folders("1234").JobFolder, In("Documents/Shared/JOB_1234/"));
}

TEST_F(DocumentManager, ReadsTheTextsInTheTablesCodePage) {
  // u-umlaut: 0x81 in code page 850 (header byte), 0xFC in 1252 (code-page
  // file), and 1252 as well when the table names no code page.
  struct {
    const char *CodePage;
    const char *Client;
    const char *Expected;
  } cases[] = {{"LDID/2", "M\x81LLER", "CP850"}, {"1252", "M\xFCLLER", "CP1252"}, {"LDID/0", "M\xFCLLER", "CP1252"}};
  for (const auto &c : cases) {
    for (const char *cpg : {"JOBS.cpg", "SHARED_JOBS.cpg"}) std::filesystem::remove(Data / cpg);
    WriteTable(Jobs(), "PRODUCT_ID", {{"1235", "DI"}}, c.CodePage);
    WriteTable(SharedJobs(), "CLIENT_ID", {{"1235", c.Client}}, c.CodePage);
    EXPECT_EQ(TDbfTable(SharedJobs()).CodePage(), c.Expected);
    EXPECT_EQ(Folders("1235").ClientFolder, In("Documents/Clients/CLI_M\xC3\xBCLLER/")) << c.CodePage;
  }
}

TEST_F(DocumentManager, AnIdThatCouldLeaveTheDataFolderGivesNoFolder) {
  const std::vector<std::string> clients = {"..", "../../etc", "C77/..", "a/b", "a\\b", "C\x01", "C\x7F", "C\tD"};
  std::vector<TRow> jobs, shared;
  for (size_t i = 0; i < clients.size(); ++i) {
    jobs.push_back({std::to_string(100 + i), "DI"});
    shared.push_back({std::to_string(100 + i), clients[i]});
  }
  WriteTable(Jobs(), "PRODUCT_ID", jobs);
  WriteTable(SharedJobs(), "CLIENT_ID", shared);
  for (size_t i = 0; i < clients.size(); ++i) {
    auto folders = Folders(std::to_string(100 + i));
    EXPECT_EQ(folders.ClientFolder + folders.JobFolder, "") << clients[i];
  }
  // A job number of that kind is not even looked up (there are no tables).
  std::filesystem::remove(Jobs());
  for (const char *job : {"", "..", "../1", "1/2", "1\\2", "1\n"}) EXPECT_EQ(Folders(job).JobFolder, "") << job;
}

TEST_F(DocumentManager, AnEmptyDataFolderGivesNoFoldersAndReadsNoTable) {
  TdmDocumentManager dm;
  dm.SetDataDir("");
  EXPECT_EQ(dm.DataDir(), "");
  auto folders = dm.GetJobFolders("1234");
  EXPECT_EQ(folders.ClientFolder + folders.JobFolder, "");
  EXPECT_EQ(dm.GetJobClientId("1234"), "");
}

TEST_F(DocumentManager, TheDataFolderGetsOneTrailingDelimiter) {
  for (const char *folder : {"/data/clients", "/data/clients/", "/data/clients\\"}) {
    TdmDocumentManager dm;
    dm.SetDataDir(folder);
    EXPECT_EQ(dm.DataDir(), "/data/clients/") << folder;
  }
  EXPECT_TRUE(TdmDocumentManager::IsSharedProduct("qZj"));
  EXPECT_FALSE(TdmDocumentManager::IsSharedProduct("QZJ "));
}

TEST_F(DocumentManager, AMissingOrDamagedTableIsReportedNotRead) {
  WriteTable(SharedJobs(), "CLIENT_ID", {{"1235", "C77"}});
  auto expectError = [&](const std::string &what, const std::string &text) {
    try {
      Folders("1235");
      ADD_FAILURE() << what << ": no error";
    } catch (const EDbfTableError &e) {
      EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << what << ": " << e.what();
    }
  };
  expectError("missing", "Cannot open table " + Jobs());

  // Damaged copies of a good table of three records.
  WriteTable(Jobs(), "PRODUCT_ID", {{"1233", "DI"}, {"1234", "DI"}, {"1235", "DI"}});
  const std::string good = testing::ReadFile(Jobs());
  struct {
    const char *What;
    std::string Bytes;
  } damaged[] = {
      {"empty file", ""},
      {"not a table", "This is not a table at all.\n"},
      {"cut in its header", good.substr(0, 40)},
      {"cut in its last record", good.substr(0, good.size() - 12)},
      {"header length too small", good.substr(0, 8) + std::string("\x05\x00", 2) + good.substr(10)},
      {"record length beyond the file", good.substr(0, 10) + std::string("\xFF\x7F", 2) + good.substr(12)},
      {"record length below its fields", good.substr(0, 10) + std::string("\x05\x00", 2) + good.substr(12)},
      {"record count beyond the file", good.substr(0, 4) + std::string("\x40\x42\x0F\x00", 4) + good.substr(8)},
  };
  for (const auto &d : damaged) {
    testing::WriteFile(Jobs(), d.Bytes);
    expectError(d.What, "The table " + Jobs() + " is damaged and cannot be read");
  }

  // A table without the key or the field.
  WriteTable(Jobs(), "OTHER", {{"1235", "DI"}});
  expectError("no product field", "Field PRODUCT_ID not found in " + Jobs());
  DBFHandle dbf = DBFCreateEx(Jobs().c_str(), "LDID/87");
  DBFAddField(dbf, "JOB", FTString, 10, 0);
  DBFClose(dbf);
  std::filesystem::rename(Data / "JOBS.dbf", Jobs());
  expectError("no key", "Index tag REF_KEY not found in " + Jobs());
}

TEST_F(DocumentManager, ForceFolderMakesTheFolderWithItsParents) {
  const std::string folder = In("Documents/Clients/CLI_C77/JOB_1235/");
  EXPECT_TRUE(TdmDocumentManager::ForceFolder(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(TdmDocumentManager::ForceFolder(folder));  // already there
  testing::WriteFile(In("file"), "x");
  EXPECT_FALSE(TdmDocumentManager::ForceFolder(In("file/sub/")));
  EXPECT_FALSE(TdmDocumentManager::ForceFolder(""));
}

// The folders are made the way the export then walks to them: another
// user's link in a folder that everyone may write into and whose sticky bit
// is set is not followed, wherever it lies on the way, and nothing is made
// where it leads; the user's own link there is followed. The walk follows
// links itself, so the kernel's own protection of such links
// (fs.protected_symlinks, which looks only at a link at the end of a path)
// changes nothing here.
TEST_F(DocumentManager, ForceFolderFollowsALinkInASharedStickyFolderOnlyAsASaveWould) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser: a link of another user";
  const struct {
    const char *What;
    uid_t LinkOwner;
    std::string Below;  // the folder to make, below the link
  } cases[] = {
      {"another user's link with folders to make below it", 60001, "/CLI_C77/JOB_1235/"},
      {"another user's link as the folder itself", 60001, "/"},
      {"the user's own link", 0, "/CLI_C77/JOB_1235/"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TTempFolder dir;
    const std::string shared = dir / "shared", elsewhere = dir / "elsewhere", link = shared + "/Clients";
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
    ASSERT_EQ(::symlink(elsewhere.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), c.LinkOwner, c.LinkOwner), 0);
    if (c.LinkOwner == ::geteuid()) {
      EXPECT_TRUE(TdmDocumentManager::ForceFolder(link + c.Below));
      EXPECT_TRUE(std::filesystem::is_directory(elsewhere + c.Below));
      continue;
    }
    try {
      TdmDocumentManager::ForceFolder(link + c.Below);
      ADD_FAILURE() << "no error";
    } catch (const EInOutError &e) {
      EXPECT_STREQ(e.what(), (link + " is a link that another user put in a shared folder; it is not followed").c_str());
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  }
}

}  // namespace
}  // namespace zm
