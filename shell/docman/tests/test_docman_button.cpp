// The Document Manager button of the main window with the program's parts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <filesystem>

#include "platform/tests/TestEnvironment.h"
#include "shell/frame/MainWindow.h"
#include "shell/tests/ExampleReturn.h"
#include "shell/tests/ModuleTest.h"

namespace zm {
namespace {

class DocManagerButton : public test::TModuleTest {
 protected:
  void SetUp() override {
    TModuleTest::SetUp();
    test::WriteExampleReturn(Home.DataDir() + "/123.FRM");
    Env.Set("ZM_LAUNCHER_RECORD", Record);
    // The folder has to exist: if the change to it fails, the launch answers an error text and
    // never calls the routine.
    std::filesystem::create_directories(HubFolder);
    test::TTestHome::WriteFile(Home.ConfigHome() + "/Pellam Zemra/ZemraKestrom.ini",
                               "[Directories]\r\nClientExeDir=" + HubFolder + "\r\n");
  }
  std::unique_ptr<TfmMain> Show() {
    auto fm = std::make_unique<TfmMain>(std::vector<std::string>{"RETURN=123", "DIR=" + Home.DataDir(), "READONLY"},
                                        MakeMainWindowParts());
    fm->show();
    QApplication::processEvents();
    return fm;
  }

  testing::TEnvironment Env;
  std::string Record = Home.Root() + "/record";
  std::string HubFolder = Home.Root() + "/hub";
};

// With no QuostelDLL value written, IsDocManagerInstalled answers false.
TEST_F(DocManagerButton, IsHiddenWithoutALauncherLibrary) {
  auto fm = Show();
  EXPECT_TRUE(fm->btnDocManager->isHidden());
}

TEST_F(DocManagerButton, LaunchesTheDocumentManagerWithTheReturnNumber) {
  // Written before the window is made, so that its button finds a launcher.
  Home.WriteRegistry({"\"QuostelDLL\"=\"" + std::string(ZM_LAUNCHER_STANDIN) + "\""});
  auto fm = Show();
  ASSERT_FALSE(fm->btnDocManager->isHidden());
  const std::string before = std::filesystem::current_path().string();
  QTest::mouseClick(fm->btnDocManager, Qt::LeftButton);
  EXPECT_EQ(testing::ReadFile(Record), "123\n" + HubFolder + "\n");
  // The switch to the hub's folder must not outlast the launch.
  EXPECT_EQ(std::filesystem::current_path().string(), before);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

// The button still shows, because the installed test only asks whether the registry value is
// non-empty, not whether the file exists. Loading then fails at the click, and the returned error
// text has to reach the user in one plain dialog.
TEST_F(DocManagerButton, ShowsWhyALaunchFailed) {
  const std::string missing = Home.Root() + "/Quostel.so";
  Home.WriteRegistry({"\"QuostelDLL\"=\"" + missing + "\""});
  auto fm = Show();
  ASSERT_FALSE(fm->btnDocManager->isHidden());
  QTest::mouseClick(fm->btnDocManager, Qt::LeftButton);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Plain);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Error initialising document manager launch DLL (" + missing + ")");
}

}  // namespace
}  // namespace zm
