// Print to File from the preview: the dialog's destinations, file names,
// checks and messages, the remembered folder, help, and the export itself.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>
#include <shapefil.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/IniFile.h"
#include "platform/SpecialFolders.h"
#include "report/PrintDI.h"
#include "report/tests/DIReturn.h"
#include "shell/settings/Settings.h"
#include "shell/print/PDFPreview.h"
#include "shell/print/PrintToFile.h"
#include "shell/print/ReportPreview.h"
#include "shell/tests/ModuleTest.h"

namespace zm {
namespace {

report::TReportDocument Form() {
  auto form = report::test::MakeDIReturn(20);
  report::TdmPrintDI print;
  print.FormFile = form.get();
  print.FormValid = false;
  return print.Print();
}

// A job table as the hub keeps it: REF_KEY and one value field.
void WriteTable(const std::string &fileName, const char *valueField,
                const std::vector<std::pair<std::string, std::string>> &rows) {
  const std::string base = fileName.substr(0, fileName.size() - 4);
  DBFHandle dbf = DBFCreateEx((base + ".dbf").c_str(), "LDID/87");
  ASSERT_NE(dbf, nullptr);
  const int key = DBFAddField(dbf, "REF_KEY", FTString, 10, 0);
  const int value = DBFAddField(dbf, valueField, FTString, 12, 0);
  for (int i = 0; i < int(rows.size()); ++i) {
    DBFWriteStringAttribute(dbf, i, key, rows[i].first.c_str());
    DBFWriteStringAttribute(dbf, i, value, rows[i].second.c_str());
  }
  DBFClose(dbf);
  std::filesystem::rename(base + ".dbf", fileName);
}

std::string PdfText(const QString &file) {
  QProcess p;
  p.start("pdftotext", {"-layout", file, "-"});
  p.waitForFinished(30000);
  return p.readAllStandardOutput().toStdString();
}

// A folder whose path is longer than the system takes in one step (4,095
// bytes): 21 folders of 200-byte names, made and removed one at a time.
class TDeepFolder {
 public:
  explicit TDeepFolder(const std::string &base) : Path(base) {
    Folders.push_back(::open(base.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (char c = 'a'; c < 'a' + 21 && Folders.back() >= 0; ++c) {
      Names.emplace_back(200, c);
      ::mkdirat(Folders.back(), Names.back().c_str(), 0755);
      Folders.push_back(::openat(Folders.back(), Names.back().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      Path += "/" + Names.back();
    }
  }
  ~TDeepFolder() {
    // The files of the deepest folder, then the folders from the bottom up.
    if (DIR *listing = ::fdopendir(::openat(Folders.back(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))) {
      while (const dirent *entry = ::readdir(listing))
        ::unlinkat(Folders.back(), entry->d_name, 0);  // ("." and ".." are refused)
      ::closedir(listing);
    }
    for (size_t i = Names.size(); i > 0; --i) {
      ::close(Folders[i]);
      ::unlinkat(Folders[i - 1], Names[i - 1].c_str(), AT_REMOVEDIR);
    }
    ::close(Folders[0]);
  }
  bool Made() const { return Folders.back() >= 0 && Path.size() > 4095; }
  // A file of the deepest folder.
  void WriteFile(const char *name, const std::string &content) const {
    const int fd = ::openat(Folders.back(), name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    ::close(fd);
  }
  std::string ReadFile(const char *name) const {
    std::string content;
    const int fd = ::openat(Folders.back(), name, O_RDONLY | O_CLOEXEC);
    char buffer[256];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) content.append(buffer, size_t(n));
    if (fd >= 0) ::close(fd);
    return content;
  }

  std::string Path;

 private:
  std::vector<std::string> Names;
  std::vector<int> Folders;  // open as paths: the base, then each folder made
};

class PrintToFileTest : public test::TModuleTest {
 protected:
  void SetUp() override {
    TModuleTest::SetUp();
    SetPreviewJob({"1235", 1049, [this](int32_t context) { HelpShown.push_back(context); }});
    Documents = QFile::decodeName(SpecialFolderPath(TSpecialFolder::Documents).c_str()) + "/";
  }
  void TearDown() override {
    UnregisterPDFPreview();
    SetPreviewJob({});
    TModuleTest::TearDown();
  }

  // The hub's client data folder with its job tables: job 1235 of client
  // C77, job 1234 of the shared product. (Without a client data folder no
  // job has folders.)
  void WriteJobTables() {
    test::TTestHome::WriteFile(Home.ConfigDirs() + "/Pellam Zemra/ZemraKestrom_AllUsers.ini",
                               "[Directories]\nClientDataDir=" + Home.DataDir() + "\n");
    WriteTable(Home.DataDir() + "/JOBS.DBF", "PRODUCT_ID", {{"1234", "QZJ"}, {"1235", "DI"}});
    WriteTable(Home.DataDir() + "/SHARED_JOBS.DBF", "CLIENT_ID", {{"1235", "C77"}});
  }
  QString JobFolder() const { return QString::fromStdString(Home.DataDir()) + "/Documents/Clients/CLI_C77/JOB_1235/"; }
  std::string UserIni() const { return Home.ConfigHome() + "/Pellam Zemra/ZemraKestrom.ini"; }

  // Clicks Print to file on a preview of the form; drive works the shown
  // dialog. Answers how often the dialog was shown.
  int PrintToFile(const std::function<void(TfmPrintToFile &)> &drive) {
    int shown = 0;
    RegisterPDFPreview({&IsSoftwareProviderSet, &GetClientDataDir, [&](TfmPrintToFile &dialog) {
                          ++shown;
                          dialog.show();
                          QApplication::processEvents();
                          drive(dialog);
                          if (dialog.isVisible()) dialog.reject();
                          return dialog.result();
                        }});
    TfmPreview preview(Form());
    auto *button = preview.Toolbar()->findChild<QAction *>("btnPrintToFile");
    EXPECT_NE(button, nullptr);
    if (button) button->trigger();
    return shown;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto &shown : Dialogs.Shown) texts.push_back(shown.Text);
    return texts;
  }

  QString Documents;
  std::vector<int32_t> HelpShown;
};

TEST_F(PrintToFileTest, ButtonStandsBesideThePrintButton) {
  RegisterPDFPreview({});
  TfmPreview preview(Form());
  const QList<QAction *> actions = preview.Toolbar()->actions();
  const auto at =
      std::find_if(actions.begin(), actions.end(), [](QAction *a) { return a->objectName() == "btnPrintToFile"; });
  ASSERT_NE(at, actions.end());
  EXPECT_EQ(*(at - 1), preview.actPrint);
  EXPECT_EQ((*at)->toolTip(), "Print to file");
  EXPECT_TRUE((*at)->text().isEmpty());
  EXPECT_FALSE((*at)->icon().isNull());
  EXPECT_FALSE(preview.actWholePage->icon().isNull());
}

TEST_F(PrintToFileTest, WithoutJobFoldersTheChosenDirectoryIsOffered) {
  WriteJobTables();
  // A software provider's installation looks up no folders; neither does a
  // job that is not in the tables.
  for (bool provider : {true, false}) {
    Home.WriteRegistry({provider ? "\"SoftwareProvider\"=dword:00000001" : "\"SoftwareProvider\"=dword:00000002"});
    SetPreviewJob({provider ? "1235" : "9999", 1049, {}});
    EXPECT_EQ(PrintToFile([&](TfmPrintToFile &d) {
                EXPECT_EQ(d.windowTitle(), "Print to File");
                EXPECT_TRUE(d.rbtnWordDocument->isChecked());
                EXPECT_TRUE(d.rbtnSelectedFolder->isChecked());
                EXPECT_EQ(d.ebFileName->text(), Documents + "Default.rtf");
                EXPECT_TRUE(d.rbtnJobDocumentManagerFolder->isHidden());
                EXPECT_TRUE(d.rbtnClientDocumentManagerFolder->isHidden());
                EXPECT_FALSE(d.rbtnPracticeDocumentManagerFolder->isHidden());
                EXPECT_FALSE(d.rbtnPracticeDocumentManagerFolder->isEnabled());
                EXPECT_FALSE(d.ebDestinationFolder->isEnabled());
                EXPECT_TRUE(d.btnOK->isDefault());
                EXPECT_EQ(d.btnOK->text(), "Print to File");
              }),
              1);
  }
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(PrintToFileTest, JobFoldersAreOfferedAndTheJobFolderIsMadeForTheExport) {
  WriteJobTables();
  PrintToFile([&](TfmPrintToFile &d) {
    EXPECT_TRUE(d.rbtnJobDocumentManagerFolder->isChecked());
    EXPECT_EQ(d.ebFileName->text(), "Default.rtf");
    EXPECT_TRUE(d.rbtnPracticeDocumentManagerFolder->isHidden());
    EXPECT_FALSE(d.rbtnClientDocumentManagerFolder->isHidden());
    EXPECT_FALSE(d.rbtnJobDocumentManagerFolder->isHidden());
    d.rbtnPDFDocument->click();
    EXPECT_EQ(d.ebFileName->text(), "Default.pdf");
    EXPECT_EQ(d.SaveFilter, "Adobe PDF document (*.pdf)");
    d.btnOK->click();
  });
  EXPECT_TRUE(Dialogs.Shown.empty());
  const std::string text = PdfText(JobFolder() + "Default.pdf");
  EXPECT_NE(text.find("Tax Zemra 2008 DI Form - Energy Grants Credit Scheme"), std::string::npos);
  EXPECT_NE(text.find("FORM CONTAINS V-ERRORS AND IS NOT VALID"), std::string::npos);

  // The shared product's job has no client folder: that destination is not
  // offered.
  SetPreviewJob({"1234", 1049, {}});
  PrintToFile([&](TfmPrintToFile &d) {
    EXPECT_TRUE(d.rbtnJobDocumentManagerFolder->isChecked());
    EXPECT_TRUE(d.rbtnClientDocumentManagerFolder->isHidden());
    EXPECT_EQ(d.JobDocumentManagerFolder, QString::fromStdString(Home.DataDir()) + "/Documents/Shared/JOB_1234/");
  });
}

TEST_F(PrintToFileTest, FileNamesFollowTheDestinationAndTheDocumentType) {
  PrintToFile([&](TfmPrintToFile &d) {
    ASSERT_EQ(d.SelectedFolder, Documents);
    // Leaving the chosen directory takes its folder off the name; coming
    // back puts it on again.
    d.rbtnFollowingFolder->click();
    EXPECT_EQ(d.ebFileName->text(), "Default.rtf");
    EXPECT_TRUE(d.ebDestinationFolder->isEnabled());
    d.rbtnExcelDocument->click();
    EXPECT_EQ(d.ebFileName->text(), "Default.xls");
    d.rbtnSelectedFolder->click();
    EXPECT_EQ(d.ebFileName->text(), Documents + "Default.xls");
    EXPECT_FALSE(d.ebDestinationFolder->isEnabled());
    // A bare name typed under the chosen directory lies in that folder; its
    // trailing blanks go; switching away cuts nothing that is not there.
    d.ebFileName->setText("mine.xls  ");
    EXPECT_EQ(d.TargetFileName(), Documents + "mine.xls");
    d.rbtnFollowingFolder->click();
    EXPECT_EQ(d.ebFileName->text(), "mine.xls  ");
    d.ebDestinationFolder->setText("/srv/out/");
    EXPECT_EQ(d.TargetFileName(), "/srv/out/mine.xls");
    d.ebFileName->setText("mine");
    d.rbtnPDFDocument->click();
    EXPECT_EQ(d.ebFileName->text(), "mine.pdf");
    d.ebFileName->setText("/tmp/a.b/name");
    d.rbtnWordDocument->click();
    EXPECT_EQ(d.ebFileName->text(), "/tmp/a.b/name.rtf");
  });
}

TEST_F(PrintToFileTest, ClosingChecksShowTheirMessageAndKeepTheDialogOpen) {
  WriteJobTables();
  const struct {
    const char *Destination;  // the radio's object name
    QString FileName, Folder;
    std::string Message;
  } cases[] = {
      {"rbtnJobDocumentManagerFolder", "   ", "", "Please enter a file name."},
      {"rbtnFollowingFolder", "a.rtf", " ", "Please enter a destination folder."},
      {"rbtnFollowingFolder", "a.rtf", "/no/such/folder/", "Please enter a destination folder that exists."},
  };
  for (const auto &c : cases) {
    Dialogs.Shown.clear();
    PrintToFile([&](TfmPrintToFile &d) {
      d.findChild<QRadioButton *>(c.Destination)->click();
      d.ebFileName->setText(c.FileName);
      d.ebDestinationFolder->setText(c.Folder);
      d.btnOK->click();
      EXPECT_TRUE(d.isVisible()) << c.Message;
      EXPECT_EQ(d.ebFileName->text(), c.FileName);
    });
    ASSERT_EQ(Messages(), std::vector<std::string>{c.Message});
    EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
  }
  EXPECT_FALSE(QDir(JobFolder()).exists());  // a blank name made no folder
}

TEST_F(PrintToFileTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  const QString target = Documents + "Default.rtf";
  test::TTestHome::WriteFile(QFile::encodeName(target).toStdString(), "the old file");
  Dialogs.Answer(TDialogButton::No);
  Dialogs.Answer(TDialogButton::Yes);
  PrintToFile([&](TfmPrintToFile &d) {
    d.btnOK->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.ebFileName->text(), target);
    EXPECT_EQ(test::TTestHome::ReadFile(QFile::encodeName(target).toStdString()), "the old file");
    d.btnOK->click();
    EXPECT_FALSE(d.isVisible());
  });
  const std::string question = "The file \"" + QFile::encodeName(target).toStdString() +
                               "\" already exists at the selected destination.\r\rOverwrite?";
  EXPECT_EQ(Messages(), (std::vector<std::string>{question, question}));
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Confirmation);
  EXPECT_EQ(Dialogs.Shown[0].Buttons, (std::vector<TDialogButton>{TDialogButton::Yes, TDialogButton::No}));
  EXPECT_EQ(test::TTestHome::ReadFile(QFile::encodeName(target).toStdString()).substr(0, 6), "{\\rtf1");
}

// The checks find the target as the export writes it, so a path longer
// than the system takes in one step gets the questions of a short one: the
// folder is there, and so is the file, which is replaced only on Yes.
TEST_F(PrintToFileTest, APathOfAnyLengthGetsTheQuestionsOfAShortOne) {
  TDeepFolder deep(Home.Root());
  ASSERT_TRUE(deep.Made());
  const QString folder = QFile::decodeName(deep.Path.c_str()) + "/";
  const struct {
    const char *Destination;  // the radio's object name
    QString FileName, Folder;
  } cases[] = {
      {"rbtnSelectedFolder", folder + "Default.rtf", ""},
      {"rbtnFollowingFolder", "Default.rtf", folder},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Destination);
    deep.WriteFile("Default.rtf", "the old file");
    Dialogs.Shown.clear();
    Dialogs.Answer(TDialogButton::No);
    Dialogs.Answer(TDialogButton::Yes);
    PrintToFile([&](TfmPrintToFile &d) {
      d.findChild<QRadioButton *>(c.Destination)->click();
      d.ebFileName->setText(c.FileName);
      d.ebDestinationFolder->setText(c.Folder);
      d.btnOK->click();
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(deep.ReadFile("Default.rtf"), "the old file");
      d.btnOK->click();
      EXPECT_FALSE(d.isVisible());
    });
    const std::string question = "The file \"" + QFile::encodeName(c.FileName).toStdString() +
                                 "\" already exists at the selected destination.\r\rOverwrite?";
    EXPECT_EQ(Messages(), (std::vector<std::string>{question, question}));
    EXPECT_EQ(deep.ReadFile("Default.rtf").substr(0, 6), "{\\rtf1");
  }
}

// Another user's link in a shared sticky folder on the way to the job's or
// the client's folder: nothing is made where it leads, and the user is told
// why, in the words of the export's own refusal; an ordinary failure keeps
// its own words.
TEST_F(PrintToFileTest, ADocumentFolderBehindAnotherUsersLinkInASharedFolderIsNotMade) {
  WriteJobTables();
  const std::string documents = Home.DataDir() + "/Documents", clients = documents + "/Clients",
                    elsewhere = Home.Root() + "/elsewhere";
  ASSERT_EQ(::mkdir(documents.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(documents.c_str(), 01777), 0);
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
  const std::string refusal = clients + " is a link that another user put in a shared folder; it is not followed";
  const struct {
    const char *Destination;  // the radio's object name
    bool Link;                // Clients is another user's link (else a file)
    std::string Message;
  } cases[] = {
      {"rbtnJobDocumentManagerFolder", true, refusal},
      {"rbtnClientDocumentManagerFolder", true, refusal},
      {"rbtnFollowingFolder", true, refusal},
      {"rbtnJobDocumentManagerFolder", false, "Job's Document Manager folder cannot be accessed."},
  };
  bool skipped = false;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Destination);
    if (c.Link && ::geteuid() != 0) {
      skipped = true;
      continue;
    }
    std::filesystem::remove(clients);
    if (c.Link) {
      ASSERT_EQ(::symlink(elsewhere.c_str(), clients.c_str()), 0);
      ASSERT_EQ(::lchown(clients.c_str(), 60001, 60001), 0);
    } else {
      test::TTestHome::WriteFile(clients, "a file");
    }
    Dialogs.Shown.clear();
    PrintToFile([&](TfmPrintToFile &d) {
      d.findChild<QRadioButton *>(c.Destination)->click();
      if (d.rbtnFollowingFolder->isChecked()) d.ebDestinationFolder->setText(QString::fromStdString(clients + "/job"));
      d.btnOK->click();
      EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(Messages(), std::vector<std::string>{c.Message});
    EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  }
  if (skipped) GTEST_SKIP() << "the cases of another user's link need the superuser";
}

TEST_F(PrintToFileTest, AFailedExportShowsItsReasonAndLeavesNoFile) {
  const std::string missing = Home.Root() + "/missing/form.pdf";
  PrintToFile([&](TfmPrintToFile &d) {
    d.rbtnPDFDocument->click();
    d.ebFileName->setText(QString::fromStdString(missing));
    d.btnOK->click();
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot create file \"" + missing + "\". No such file or directory"});
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
  EXPECT_FALSE(std::filesystem::exists(Home.Root() + "/missing"));

  // A folder that cannot be written (the superuser writes anywhere; the
  // exporters' own tests fill a disk instead): the old file stays.
  if (::geteuid() == 0) return;
  const std::string locked = Home.Root() + "/locked";
  test::TTestHome::WriteFile(locked + "/form.rtf", "the old file");
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  Dialogs.Shown.clear();
  Dialogs.Answer(TDialogButton::Yes);  // replace it
  PrintToFile([&](TfmPrintToFile &d) {
    d.ebFileName->setText(QString::fromStdString(locked + "/form.rtf"));
    d.btnOK->click();
  });
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[1].Text, "Cannot create file \"" + locked + "/form.rtf\". Permission denied");
  EXPECT_EQ(test::TTestHome::ReadFile(locked + "/form.rtf"), "the old file");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), std::filesystem::directory_iterator()), 1);
}

TEST_F(PrintToFileTest, TheFollowingDirectoryIsRememberedInTheHubsSettings) {
  test::TTestHome::WriteFile(UserIni(),
                             "[Directories]\nClientExeDir=/opt/hub\nPrintToFileDefault=" + Home.Root() + "\n");
  const QString root = QString::fromStdString(Home.Root());
  // Shown with a delimiter, written back on Cancel; then a folder chosen.
  PrintToFile([&](TfmPrintToFile &d) {
    EXPECT_EQ(d.ebDestinationFolder->text(), root + "/");
    d.btnCancel->click();
  });
  EXPECT_EQ(TIniFile(UserIni()).ReadString("Directories", "PrintToFileDefault", ""), Home.Root() + "/");
  PrintToFile([&](TfmPrintToFile &d) {
    d.RunFolderDialog = [&](const QString &current) {
      EXPECT_EQ(current, root + "/");
      return root + "/exports";
    };
    d.rbtnFollowingFolder->click();
    d.btnDestinationFolder->click();
    EXPECT_EQ(d.ebDestinationFolder->text(), root + "/exports/");
    d.reject();
  });
  EXPECT_EQ(TIniFile(UserIni()).ReadString("Directories", "PrintToFileDefault", ""), Home.Root() + "/exports/");
  // An empty folder leaves the key as it was; every other line stays.
  PrintToFile([&](TfmPrintToFile &d) {
    d.ebDestinationFolder->clear();
    d.reject();
  });
  EXPECT_EQ(TIniFile(UserIni()).ReadString("Directories", "PrintToFileDefault", ""), Home.Root() + "/exports/");
  EXPECT_EQ(TIniFile(UserIni()).ReadString("Directories", "ClientExeDir", ""), "/opt/hub");
}

TEST_F(PrintToFileTest, HelpAndTheFileChooser) {
  WriteJobTables();
  PrintToFile([&](TfmPrintToFile &d) {
    d.btnHelp->click();
    EXPECT_EQ(HelpShown, std::vector<int32_t>{1049});
    // A file chosen under a document-manager destination gives its name
    // alone; the destination stays.
    d.RunSaveDialog = [&](const QString &folder, const QString &name, const QString &filter) {
      EXPECT_EQ(folder, Documents);
      EXPECT_EQ(name, "Default.rtf");
      EXPECT_EQ(filter, "Word document (*.rtf)");
      return QString::fromStdString(Home.Root()) + "/out/chosen.rtf";
    };
    d.btnFileName->click();
    EXPECT_EQ(d.ebFileName->text(), "chosen.rtf");
    EXPECT_EQ(d.SelectedFolder, QString::fromStdString(Home.Root()) + "/out/");
    EXPECT_TRUE(d.rbtnJobDocumentManagerFolder->isChecked());
    // Under the chosen directory it gives the full path.
    d.rbtnSelectedFolder->click();
    EXPECT_EQ(d.ebFileName->text(), QString::fromStdString(Home.Root()) + "/out/chosen.rtf");
  });
}

TEST_F(PrintToFileTest, AJobTableThatCannotBeReadEndsTheClickBeforeTheDialog) {
  WriteJobTables();
  test::TTestHome::WriteFile(Home.DataDir() + "/JOBS.DBF", "not a table");
  EXPECT_EQ(PrintToFile([](TfmPrintToFile &) {}), 0);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
}

}  // namespace
}  // namespace zm
