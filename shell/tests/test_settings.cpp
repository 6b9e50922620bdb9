// The readers of the hub's registry values and settings files, the window
// placement file, and opening a file through the desktop.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/system/SystemFolders.h"
#include "shell/settings/Settings.h"
#include "shell/common/ShellOpen.h"
#include "shell/settings/WindowPlacement.h"
#include "shell/tests/QtTestApp.h"
#include "shell/tests/ModuleTest.h"
#include "shell/tests/ShellTestSupport.h"

namespace zm {
namespace {

using test::TTestHome;

class SettingsTest : public test::TModuleTest {
 protected:
  // Each call replaces the whole file, so keys from an earlier call are gone unless they are
  // written again.
  void UserIni(const std::string &text) const { TTestHome::WriteFile(GetHubUserIniPath(), text); }
  void AllUsersIni(const std::string &text) const { TTestHome::WriteFile(GetHubAllUsersIniPath(), text); }

};

TEST_F(SettingsTest, SoftwareProviderDecidesWhereOpenInLastSavedPositionIsRead) {
  struct Case {
    std::vector<std::string> registry;
    bool provider;
    bool openInLast;
  };
  // This stays in place for every case. A true result without a provider therefore comes from the
  // file, and a false one with a provider shows that the file is no longer asked.
  UserIni("[MiscOptions]\nOpenInLastSavedPosition=1\n");
  // In the registry any number but 0 would do
  const Case cases[] = {
      {{}, false, true},
      {{"\"SoftwareProvider\"=dword:00000002"}, false, true},
      {{"\"SoftwareProvider\"=\"1\""}, false, true},  // a text value is no integer
      {{"\"SoftwareProvider\"=dword:00000001"}, true, false},
      {{"\"SoftwareProvider\"=dword:00000001", "\"OpenInLastSavedPosition\"=dword:00000005"}, true, true},
      {{"\"SoftwareProvider\"=dword:00000001", "\"OpenInLastSavedPosition\"=\"yes\""}, true, false},
  };
  for (const auto &c : cases) {
    // The registry is rewritten in every round, so the readers must look the values up anew and
    // not keep what they found first.
    Home.WriteRegistry(c.registry);
    SCOPED_TRACE(c.registry.empty() ? "no values" : c.registry.back());
    EXPECT_EQ(IsSoftwareProviderSet(), c.provider);
    EXPECT_EQ(IsNotSoftwareProvider(), !c.provider);
    EXPECT_EQ(ReadOpenInLastSavedPosition(), c.openInLast);
  }
}

TEST_F(SettingsTest, ClientDataDirFollowsAllowMultiDBSimultaneously) {
  EXPECT_EQ(GetClientDataDir(), "");
  AllUsersIni("[Directories]\nClientDataDir=/srv/Zemra/Data\n");
  UserIni("[Directories]\nClientDataDir=/home/agent/Data/\n");
  // Both files name a folder, and without AllowMultiDBSimultaneously the one for all users wins.
  // The missing slash at its end is added.
  EXPECT_EQ(GetClientDataDir(), "/srv/Zemra/Data/");
  AllUsersIni("[DataSource]\nAllowMultiDBSimultaneously=1\n[Directories]\nClientDataDir=/srv/Zemra/Data\n");
  // With the option on, the user's own folder is taken, and its closing slash is not doubled.
  EXPECT_EQ(GetClientDataDir(), "/home/agent/Data/");
  UserIni("[Directories]\nClientExeDir=/opt/zemra\n");  // no per-user ClientDataDir
  // The file for all users still names /srv/Zemra/Data, but with the option on it is no substitute
  // for a missing entry of the user.
  EXPECT_EQ(GetClientDataDir(), "");
}

TEST_F(SettingsTest, ClientExeDirDefaultsToC) {
  // The default "c:" gets a closing slash like any other folder.
  EXPECT_EQ(GetClientExeDir(), "c:/");
  // After the C++ escapes the value ends in one backslash. That already counts as a closing
  // separator, so no slash follows it.
  UserIni("[Directories]\nClientExeDir=/opt/Zemra Kestrom\\\n");
  EXPECT_EQ(GetClientExeDir(), "/opt/Zemra Kestrom\\");
}

TEST_F(SettingsTest, PlacementIsWrittenAndReadBack) {
  QWidget form;
  form.setMinimumSize(790, 480);
  form.resize(800, 560);
  LoadWindowPlacement(&form, "Placement");  // nothing saved: centred, designed size
  EXPECT_EQ(form.size(), QSize(800, 560));

  form.move(12, 34);
  form.resize(900, 650);
  SaveWindowPlacement(&form, "Placement");
  const TIniFile ini(WindowPlacementIniPath());
  EXPECT_EQ(WindowPlacementIniPath(), GetUserFamilyFolder() + "WindowStateAndPosition.ini");
  // The defaults of these reads differ from the expected values, so a key that is missing from the
  // file cannot pass.
  EXPECT_FALSE(ini.ReadBool("Placement", "IsMaximized", true));
  EXPECT_EQ(ini.ReadInteger("Placement", "Left", -1), 12);
  EXPECT_EQ(ini.ReadInteger("Placement", "Top", -1), 34);
  EXPECT_EQ(ini.ReadInteger("Placement", "Width", -1), 900);
  EXPECT_EQ(ini.ReadInteger("Placement", "Height", -1), 650);

  QWidget reopened;
  reopened.setMinimumSize(790, 480);
  reopened.resize(800, 560);
  LoadWindowPlacement(&reopened, "Placement");  // OpenInLastSavedPosition is off
  // The file holds 900 by 650, but it is not used while the option is off.
  EXPECT_EQ(reopened.size(), QSize(800, 560));

  UserIni("[MiscOptions]\nOpenInLastSavedPosition=1\n");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The saved point is moved relative to the real screen, so that it lies on a monitor wherever
  // the test runs. The height of 650 remains from the save above.
  TIniFile(WindowPlacementIniPath()).WriteInteger("Placement", "Left", screen.left() + 5);
  TIniFile(WindowPlacementIniPath()).WriteInteger("Placement", "Top", screen.top() + 6);
  TIniFile(WindowPlacementIniPath()).WriteInteger("Placement", "Width", 500);
  LoadWindowPlacement(&reopened, "Placement");
  // The saved width of 500 is below the minimum of 790 and is raised to it; the saved height of
  // 650 is above 480 and is kept.
  EXPECT_EQ(reopened.size(), QSize(790, 650));  // raised to the minimum width
  if (QGuiApplication::primaryScreen()->availableGeometry().height() > 600)
    EXPECT_EQ(reopened.pos(), QPoint(screen.left() + 5, screen.top() + 6));
  else  // a small work area: its top left corner
    EXPECT_EQ(reopened.pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

// A maximised window saved with the frame outside the screen's corner (as
// placements carried over from Windows hold) opens maximised; so does one
// saved at the corner, as this module saves it. The frame does not move the
// point of a window that was not maximised.
TEST_F(SettingsTest, SavedMaximisedPlacementOpensMaximisedWithOrWithoutTheFrameOffset) {
  UserIni("[MiscOptions]\nOpenInLastSavedPosition=1\n");
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    bool IsMaximized;
    // Distances from the corner of the work area, not screen positions: -4 puts the saved point 4
    // pixels outside it to the left and above.
    int Left, Top;
    bool Maximized;
    QSize Size;  // of a window that opens not maximised
  } Cases[] = {
      {true, -4, -4, true, {}},
      {true, 0, 0, true, {}},
      {false, 0, 0, false, QSize(900, 650)},
      {false, -4, -4, false, QSize(800, 560)},  // on no monitor: centred in its designed size
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(std::to_string(C.IsMaximized) + " at " + std::to_string(C.Left));
    {
      // The ini object ends with this block, before LoadWindowPlacement opens the same file.
      TIniFile ini(WindowPlacementIniPath());
      ini.WriteBool("Placement", "IsMaximized", C.IsMaximized);
      ini.WriteInteger("Placement", "Left", work.left() + C.Left);
      ini.WriteInteger("Placement", "Top", work.top() + C.Top);
      ini.WriteInteger("Placement", "Width", 900);
      ini.WriteInteger("Placement", "Height", 650);
    }
    // Each case takes a new widget, so that a maximised state or size from the case before cannot
    // pass for a result of this one.
    QWidget form;
    form.setMinimumSize(790, 480);
    form.resize(800, 560);
    LoadWindowPlacement(&form, "Placement");
    EXPECT_EQ(form.isMaximized(), C.Maximized);
    if (C.Maximized)
      EXPECT_EQ(form.pos(), work.topLeft());
    else
      EXPECT_EQ(form.size(), C.Size);
  }
}

TEST_F(SettingsTest, PlacementSectionDefaultsToTheProgramName) {
  QWidget form;
  form.resize(800, 560);
  SaveWindowPlacement(&form, "");
  // An empty section name is replaced by the name of the running program, here the test program,
  // so renaming that program changes the expected section.
  EXPECT_TRUE(TIniFile(WindowPlacementIniPath()).SectionExists("test_settings"));
}

TEST_F(SettingsTest, OpenFileWithShellReportsAMissingFile) {
  const std::string missing = Home.Root() + "/no such file.pdf";
  // The last argument decides only whether a box is shown; the result is false either way. The
  // silent call comes first so that the empty dialog list proves something.
  EXPECT_FALSE(OpenFileWithShell(missing, "", false));
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_FALSE(OpenFileWithShell(missing, "", true));
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Plain);
  EXPECT_EQ(Dialogs.Shown[0].Text, "The specified file \"" + missing + "\" was not found.");
}

}  // namespace
}  // namespace zm
