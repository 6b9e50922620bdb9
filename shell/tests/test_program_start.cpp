// A start without parameters: the hub offer outside a debugger and the
// setup dialog of a start under one; and the example return shipped for
// newcomers.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "returndata/DIFormFileObject.h"
#include "platform/system/SystemFolders.h"
#include "shell/startup/IDESetup.h"
#include "shell/frame/MainWindow.h"
#include "shell/startup/ProgramStart.h"
#include "shell/settings/StartupParameters.h"
#include "shell/tests/ExampleReturn.h"
#include "shell/tests/QtTestApp.h"
#include "shell/tests/ModuleTest.h"
#include "shell/tests/ShellTestSupport.h"
#include "validation/DIFormValidation.h"

namespace zm {
namespace {

using test::TTestHome;

// Both boxes of the hub offer begin with this text; the tests append either the install advice or
// the question. The boxes are compared in full, so the bare carriage returns count as well.
const std::string Standalone = "This application cannot be run standalone.\rIt must be launched from Zemra Kestrom.\r\r";

class ProgramStartTest : public test::TModuleTest {
 protected:
  // A hub program in its own folder that leaves a mark when started.
  std::string InstallHub(const std::string &name) const {
    // The folder name holds a blank, so the setting, the lookup and the start all have to cope
    // with one.
    const std::string folder = Home.Root() + "/Zemra Kestrom";
    TTestHome::WriteFile(GetHubUserIniPath(), "[Directories]\nClientExeDir=" + folder + "\n");
    const std::string program = folder + "/" + name;
    // The mark's path is quoted so that the shell takes it as one word even if the home folder's
    // path has blanks.
    TTestHome::WriteFile(program, "#!/bin/sh\necho started > \"" + Mark() + "\"\n");
    // A newly written file is not executable. Without this step the start would be refused, as in
    // AHubProgramThatCannotBeStartedIsReported.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
  }
  // The mark lies beside the hub folder, not in it, so removing that folder leaves the mark in
  // place and a test has to delete it itself.
  std::string Mark() const { return Home.Root() + "/hub-started"; }

};

TEST_F(ProgramStartTest, WithoutTheHubOnlyTheInstallBoxIsShown) {
  EXPECT_FALSE(HubExeExists());
  EXPECT_EQ(RunModule({}), 0);  // tests run without a debugger attached
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
  EXPECT_EQ(Dialogs.Shown[0].Text, Standalone + "Install Zemra Kestrom.");
  EXPECT_EQ(Dialogs.Shown[0].Buttons, std::vector<TDialogButton>{TDialogButton::OK});
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
              std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                           [](QWidget *w) { return w->isVisible(); }));
}

TEST_F(ProgramStartTest, UnusableSettingsFolderEndsInAnErrorBoxNotACrash) {
  // The per-user folder would have to be made below a plain file.
  TTestHome::WriteFile(Home.Root() + "/plain", "");
  // A folder cannot be made below a plain file, whatever rights the user has, so the failure does
  // not depend on who runs the test. The variable has to be set before RunModule looks for the
  // folder.
  setenv("XDG_CONFIG_HOME", (Home.Root() + "/plain/config").c_str(), 1);
  // The exit code is 1 here, while a start that merely finds no hub ends with 0.
  EXPECT_EQ(RunModule({}), 1);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
  EXPECT_NE(Dialogs.Shown[0].Text.find("/plain/config"), std::string::npos) << Dialogs.Shown[0].Text;
}

TEST_F(ProgramStartTest, WithTheHubTheUserIsOfferedToStartIt) {
  for (const char *name : {"ZemraKestrom.exe", "ZemraKestrom"}) {
    // The program of the previous round has to go, or HubExePath could still find it and the
    // second name would not be tested. In the first round there is nothing to remove, which
    // remove_all accepts.
    std::filesystem::remove_all(Home.Root() + "/Zemra Kestrom");
    const std::string program = InstallHub(name);
    EXPECT_TRUE(HubExeExists());
    EXPECT_EQ(HubExePath(), program);

    Dialogs.Shown.clear();
    // The answer is laid down first, because OfferHubAndEnd shows its box and acts on the answer
    // within the same call.
    Dialogs.Answer(TDialogButton::No);
    OfferHubAndEnd();
    ASSERT_EQ(Dialogs.Shown.size(), 1u);
    EXPECT_EQ(Dialogs.Shown[0].Text, Standalone + "Do you want to launch Zemra Kestrom now?");
    EXPECT_EQ(Dialogs.Shown[0].Buttons, (std::vector<TDialogButton>{TDialogButton::Yes, TDialogButton::No}));
    EXPECT_FALSE(std::filesystem::exists(Mark()));

    Dialogs.Answer(TDialogButton::Yes);
    OfferHubAndEnd();
    // The hub runs as a process of its own, so the mark may appear only after OfferHubAndEnd has
    // returned. The loop looks every 5 ms and gives up after 20 seconds.
    QElapsedTimer timer;
    timer.start();
    while (!std::filesystem::exists(Mark()) && timer.elapsed() < 20000) QThread::msleep(5);
    EXPECT_TRUE(std::filesystem::exists(Mark())) << name;
    // The next round expects no mark after its No, so this round's mark must not remain.
    std::filesystem::remove(Mark());
  }
}

// Found by outside testing: without a hub folder the default "c:" became a
// folder below the current one, and a program there was offered.
TEST_F(ProgramStartTest, AHubFolderThatIsNotAbsoluteMeansTheHubIsNotInstalled) {
  // The working folder belongs to the whole process, so it is kept here and put back at the end.
  // Inside the home folder a relative setting would lead straight to the programs planted below.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(Home.Root());
  // With ClientExeDir=hub, for example, a lookup from the current folder would find
  // hub/ZemraKestrom, which exists and can be run. Only the demand for an absolute path keeps it
  // from being offered. The first setting is an empty file, the second an empty value.
  for (const char *setting : {"", "[Directories]\nClientExeDir=\n", "[Directories]\nClientExeDir=c:\n",
                              "[Directories]\nClientExeDir=hub\n"}) {
    TTestHome::WriteFile(GetHubUserIniPath(), setting);
    // A program is planted for each way a setting could be resolved; the dot stands for an empty
    // setting, which would mean the current folder itself.
    for (const char *folder : {"c:", "hub", "."}) {
      TTestHome::WriteFile(Home.Root() + "/" + folder + "/ZemraKestrom", "#!/bin/sh\ntouch \"" + Mark() + "\"\n");
      std::filesystem::permissions(Home.Root() + "/" + folder + "/ZemraKestrom", std::filesystem::perms::owner_all);
    }
    EXPECT_FALSE(HubExeExists()) << setting;
    Dialogs.Shown.clear();
    OfferHubAndEnd();
    ASSERT_EQ(Dialogs.Shown.size(), 1u);
    EXPECT_EQ(Dialogs.Shown[0].Text, Standalone + "Install Zemra Kestrom.") << setting;
  }
  std::filesystem::current_path(before);
  EXPECT_FALSE(std::filesystem::exists(Mark()));
}

// Found by outside testing: a hub program that could not be started ended
// the module without a word.
TEST_F(ProgramStartTest, AHubProgramThatCannotBeStartedIsReported) {
  // The first case is a proper script without the right to execute; the second may be executed but
  // is neither a script nor a program the system can load. Each failure has its own message.
  struct Case {
    const char *content;
    std::filesystem::perms perms;
    const char *message;
  } cases[] = {
      {"#!/bin/sh\ntouch mark\n", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
       "The operating system denied access to the specified file."},
      {"MZ\x90\x00 a Windows program", std::filesystem::perms::owner_all,
       "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
  };
  for (const Case &c : cases) {
    const std::string program = InstallHub("ZemraKestrom.exe");
    // InstallHub has already made the folder and the setting; only its program is replaced. The
    // permissions set next replace the old ones, which takes the execute right away in the first
    // case.
    TTestHome::WriteFile(program, c.content);
    std::filesystem::permissions(program, c.perms);
    Dialogs.Shown.clear();
    Dialogs.Answer(TDialogButton::Yes);
    OfferHubAndEnd();
    // The first box is the offer, answered with Yes, and the second reports the failed start.
    ASSERT_EQ(Dialogs.Shown.size(), 2u) << c.message;
    EXPECT_EQ(Dialogs.Shown[1].Kind, TDialogKind::Plain);
    EXPECT_EQ(Dialogs.Shown[1].Text, c.message);
  }
}

TEST_F(ProgramStartTest, SetupDialogIsPrefilledAndChecksItsEntries) {
  const std::string settings = TOK_IDEsetup::SettingsFileName();
  EXPECT_EQ(settings, GetSpecialFolder(CSIDL_WINDOWS) + "TaxUnderIDE.INI");
  // The file has to be there before the dialog is built, since the constructor fills the fields
  // from it. The folder "gone" is never created, so the first OK must be refused.
  TTestHome::WriteFile(settings, "[PROJECT_DI]\nJobNo=42\nDataDir=" + Home.Root() + "/gone\nReadOnly=1\n");

  TOK_IDEsetup dialog;
  EXPECT_EQ(dialog.windowTitle(), "Command line parameters");
  EXPECT_EQ(dialog.ebJobNo->text(), "42");
  EXPECT_EQ(dialog.ebDataDir->text().toStdString(), Home.Root() + "/gone");
  EXPECT_TRUE(dialog.chkbxReadOnly->isChecked());

  dialog.btnOK->click();  // the data folder does not exist
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Information);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Please set a valid data directory\ror press Cancel to exit");
  // A dialog's result starts as Rejected and changes only when the dialog is closed, so this shows
  // that OK was not accepted.
  EXPECT_NE(dialog.result(), QDialog::Accepted);

  dialog.ebJobNo->clear();
  // Single key presses go through the field's input check, as they do for a user.
  QTest::keyClicks(dialog.ebJobNo, "7a-8 9");  // only digits are taken
  EXPECT_EQ(dialog.ebJobNo->text(), "789");
  dialog.ebJobNo->clear();
  // The data folder is still the missing one, yet the message is about the job number: that entry
  // is checked first.
  dialog.btnOK->click();
  EXPECT_EQ(Dialogs.Shown.back().Text, "Please set the job number\ror press Cancel to exit");

  QTest::keyClicks(dialog.ebJobNo, "789");
  dialog.ebDataDir->setText(QString::fromStdString(Home.DataDir()));
  dialog.chkbxReadOnly->setChecked(false);
  dialog.btnOK->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // An accepted dialog passes its entries on twice: to the parameters of this run and to the
  // settings file that prefills the next dialog.
  const TStartupParameters params = GetStartupParameters();
  EXPECT_EQ(params.ReturnNo, "789");
  EXPECT_EQ(params.DataDir, Home.DataDir());
  EXPECT_FALSE(params.ReadOnly);
  const TIniFile ini(settings);
  EXPECT_EQ(ini.ReadString("PROJECT_DI", "JobNo", ""), "789");
  EXPECT_EQ(ini.ReadString("PROJECT_DI", "DataDir", ""), Home.DataDir());
  // The default is the opposite of the expected value, so a key that was never written fails the
  // test.
  EXPECT_FALSE(ini.ReadBool("PROJECT_DI", "ReadOnly", true));
}

TEST_F(ProgramStartTest, CancelledSetupEndsTheModule) {
  // RunIDESetup does not return until its dialog is closed, so the click is queued beforehand and
  // is delivered by the dialog's own event loop.
  QTimer::singleShot(0, [] {
    if (auto *dialog = qobject_cast<TOK_IDEsetup *>(QApplication::activeModalWidget())) dialog->btnCancel->click();
  });
  EXPECT_FALSE(TfmMain::RunIDESetup());
  EXPECT_EQ(GetStartupParameters().ReturnNo, "");
}

// The shipped file is compared byte for byte with a freshly generated one, so a change to the
// generator's output means shipping a new 1001.FRM. The return is then loaded and validated as
// well, because two equal files could both be invalid.
TEST(ExampleReturn, TheShippedReturnIsAValidDIReturnWrittenByTheGenerator) {
  const std::string shipped = std::string(ZM_EXAMPLES_DIR) + "/1001.FRM";
  TTestHome home;
  const std::string fresh = home.Root() + "/1001.FRM";
  test::WriteExampleReturn(fresh);
  EXPECT_EQ(TTestHome::ReadFile(shipped), TTestHome::ReadFile(fresh));

  auto form = TDIFormFileObject::Create();
  form->FileName = shipped;
  ASSERT_TRUE(form->LoadFromFile());
  EXPECT_EQ(form->HeaderRead, DISignature);
  // The steps build on each other: the ELS lines are built from the loaded form, the validation
  // loads those lines, and the test mark is set before Validate runs.
  form->BuildELSData();
  TDIFormValidation validation;
  validation.LoadTagFile(form->ELSLines);
  validation.SetTestReturn(form->GetTestReturn());
  EXPECT_TRUE(validation.Validate());
}

}  // namespace
}  // namespace zm
