// The main window end to end: start-up steps, failure boxes, revalidation,
// Save, the closing question, and every notice the hub receives.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "returndata/DIFormFileObject.h"
#include "shell/style/ColourScheme.h"
#include "shell/frame/MainWindow.h"
#include "shell/settings/StartupParameters.h"
#include "shell/settings/WindowPlacement.h"
#include "shell/tests/ExampleReturn.h"
#include "shell/tests/QtTestApp.h"
#include "shell/tests/ModuleTest.h"
#include "shell/tests/ShellTestSupport.h"
#include "validation/DIFormValidation.h"

namespace zm {
namespace {

using test::THubStandIn;
using test::TTestHome;

// The digits are a minimum width, filled with zeros: Hex(0x10004, 8) gives "0x00010004". Eight
// digits, the longest a 32-bit value needs, fit the buffer well.
std::string Hex(uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

std::string HubLine(const TfmMain &fm, uint32_t wParam, int32_t lParam) {
  return "HUB " + Hex(fm.HubMessageId, 4) + " " + Hex(wParam, 8) + " " + std::to_string(lParam);
}

// The start notice carries the module's own window handle in wParam, which is how the hub learns
// where to send its query.
std::string StartLine(const TfmMain &fm, int32_t lParam) {
  return "START " + Hex(fm.StartMessageId, 4) + " " + Hex(fm.Handle(), 8) + " " + std::to_string(lParam);
}

class MainWindowTest : public test::TModuleTest {
 protected:
  // The number is used as it stands, so an empty one gives the path "/.FRM" in the data folder.
  std::string ReturnFile(const std::string &no = "123") const { return Home.DataDir() + "/" + no + ".FRM"; }

  std::vector<std::string> Args(const std::string &no = "123") const {
    return {"RETURN=" + no, "DIR=" + Home.DataDir()};
  }

  // Shows the window and lets queued work (a posted close) run.
  static void ShowAndSettle(TfmMain &fm) {
    fm.show();
    // Several rounds, because an event handled in one round may post work for the next.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  // Texts of all boxes in the order shown, questions included, since the start or the last time
  // Shown was cleared.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto &shown : Dialogs.Shown) texts.push_back(shown.Text);
    return texts;
  }

};

// A whole session: start, break and mend the return, save twice, close. The first save goes
// through the menu with an edit pending, the second through the button with no control focused.
TEST_F(MainWindowTest, ValidReturnStartsNotifiesSavesAndClosesWithCode2) {
  test::WriteExampleReturn(ReturnFile());
  THubStandIn hub(Home);
  TfmMain fm(Args());
  ShowAndSettle(fm);

  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(Dialogs.Shown.empty()) << Dialogs.Shown.front().Text;
  EXPECT_FALSE(fm.StartupFailed);
  ASSERT_NE(fm.FormFile, nullptr);
  EXPECT_EQ(fm.FormFile->GetFieldValue(diClientReference), "KESTREL01");
  EXPECT_TRUE(fm.FormIsValid);
  EXPECT_EQ(fm.btnVErrors->text(), "No V-Errors");
  // Blue, green, red order again: red 0xCC, green 0xFE, blue 0xC7, a light green. The 0x00FFFF
  // checked further down is yellow.
  EXPECT_EQ(ControlFontColour(fm.btnVErrors), 0xC7FECCu);
  EXPECT_EQ(fm.windowTitle().toStdString(), "Tax Zemra 2008 (DI) - " + ReturnFile());
  EXPECT_EQ(QApplication::applicationName(), "Tax Zemra 2008 (DI)");
  EXPECT_TRUE(fm.mnuFileSave->isEnabled());
  EXPECT_TRUE(fm.btnSave->isEnabled());
  EXPECT_EQ(fm.sbStatusPanels[0]->text(), "Screen = 100");
  EXPECT_EQ(fm.sbStatusPanels[1]->text(), "Client = KESTREL01");
  EXPECT_EQ(ControlColour(fm.pnlNavigator), 0x9D7865u);
  EXPECT_EQ(ControlColour(fm.pnlClient), 0xFFFFFFu);
  EXPECT_NE(fm.HubMessageId, fm.StartMessageId);
  // RegisterWindowMessage hands out ids from 0xC000 up; a lower value, such as 0, would mean that
  // the name was not registered.
  EXPECT_GE(fm.HubMessageId, 0xC000);
  EXPECT_GE(fm.StartMessageId, 0xC000);

  // A change that breaks the return, then one that mends it.
  fm.FormFile->SetFieldValue(diTaxAgentNumber, "ABC");
  // The checks on the button follow an explicit Revalidate after each change of a field.
  fm.Revalidate(nullptr);
  EXPECT_EQ(fm.btnVErrors->text(), "V-Errors");
  EXPECT_EQ(ControlFontColour(fm.btnVErrors), 0x00FFFFu);
  fm.FormFile->SetFieldValue(diTaxAgentNumber, "13000");
  fm.Revalidate(nullptr);
  EXPECT_EQ(fm.btnVErrors->text(), "No V-Errors");

  // Save first lets the focused control store its pending edit.
  auto *edit = new QLineEdit(fm.pnlClient);
  edit->show();
  QObject::connect(edit, &QLineEdit::editingFinished, &fm,
                   [&] { fm.FormFile->SetFieldValue(diClientReference, edit->text().toStdString()); });
  // The edit needs the keyboard focus in an active window, or the save would have no focused
  // control to deal with.
  fm.activateWindow();
  edit->setFocus();
  QTest::keyClicks(edit, "SAVED");
  // The typed text is still only in the edit: editingFinished comes when the focus leaves it. The
  // save must therefore move the focus away, store, and give the focus back, which the next two
  // checks show.
  fm.mnuFileSave->trigger();
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(fm.FormFile->GetFieldValue(diClientReference), "SAVED");

  edit->clearFocus();
  fm.btnSave->click();
  EXPECT_EQ(QApplication::focusWidget(), fm.btnSpecificHelp);  // no control had the focus
  // The answer must be queued before close(), which asks its question and waits for the reply
  // inside the call.
  Dialogs.Answer(TDialogButton::No);
  EXPECT_TRUE(fm.close());

  // A second object reads the file from disk, so the check rests on what was saved and not on what
  // fm holds in memory. Answering No to the closing question does not undo the earlier saves.
  auto reread = TDIFormFileObject::Create();
  reread->FileName = ReturnFile();
  reread->LoadFromFile();
  EXPECT_EQ(reread->GetFieldValue(diClientReference), "SAVED");

  ASSERT_EQ(Texts(), std::vector<std::string>{"Save changes?"});
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Confirmation);
  EXPECT_EQ(Dialogs.Shown[0].Buttons,
            (std::vector<TDialogButton>{TDialogButton::Yes, TDialogButton::No, TDialogButton::Cancel}));
  // Two notices 0x00010004, one for each save, then the closing notice. Its code is 0x00010002
  // although the last answer was No, because the return had been saved during this run.
  EXPECT_EQ(hub.Settle(), (std::vector<std::string>{StartLine(fm, 123), HubLine(fm, 0x00010004, 123),
                                                     HubLine(fm, 0x00010004, 123), HubLine(fm, 0x00010002, 123)}));
}

// One window is closed twice: Cancel must leave everything as it was, and Yes must save and then
// close.
TEST_F(MainWindowTest, CancelKeepsTheWindowOpenAndYesSavesWithoutASaveNotice) {
  THubStandIn hub(Home);
  TfmMain fm(Args("77"));  // no data file yet: an empty return
  ShowAndSettle(fm);
  EXPECT_FALSE(fm.StartupFailed);
  // An empty return starts without an error but does not pass the validation.
  EXPECT_FALSE(fm.FormIsValid);
  EXPECT_EQ(fm.btnVErrors->text(), "V-Errors");

  Dialogs.Answer(TDialogButton::Cancel);
  EXPECT_FALSE(fm.close());
  EXPECT_TRUE(fm.isVisible());
  // Cancel posts nothing, so only the start notice is there, and no file has been made.
  EXPECT_EQ(hub.Settle(), std::vector<std::string>{StartLine(fm, 77)});
  EXPECT_FALSE(std::filesystem::exists(ReturnFile("77")));

  Dialogs.Answer(TDialogButton::Yes);
  EXPECT_TRUE(fm.close());
  EXPECT_TRUE(std::filesystem::exists(ReturnFile("77")));
  // Settle gives the whole record again, start notice included. The save made while closing shows
  // only in the closing code 0x00010002; no 0x00010004 is posted for it.
  EXPECT_EQ(hub.Settle(), (std::vector<std::string>{StartLine(fm, 77), HubLine(fm, 0x00010002, 77)}));
}

// A read-only return closes without the question, so no answer is queued, and with code
// 0x00010001, as nothing was saved.
TEST_F(MainWindowTest, ReadOnlyReturnCannotBeSavedAndClosesWithCode1) {
  test::WriteExampleReturn(ReturnFile());
  THubStandIn hub(Home);
  auto args = Args();
  // A bare word, unlike the RETURN= and DIR= parameters.
  args.push_back("readonly");
  TfmMain fm(args);
  ShowAndSettle(fm);
  EXPECT_FALSE(fm.mnuFileSave->isEnabled());
  EXPECT_FALSE(fm.btnSave->isEnabled());
  fm.mnuFileSaveClick();  // even when called, nothing is written or posted
  EXPECT_TRUE(fm.close());
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(hub.Settle(), (std::vector<std::string>{StartLine(fm, 123), HubLine(fm, 0x00010001, 123)}));
}

// Covers both ways to save, from the menu and from the closing question. A failure in either must
// leave SavedThisRun false, since the closing code depends on whether a save went through.
TEST_F(MainWindowTest, FailedSaveNeverCountsAsSaved) {
  THubStandIn hub(Home);
  // The data folder does not exist, so every save fails.
  TfmMain fm({"RETURN=5", "DIR=" + Home.Root() + "/missing"});
  ShowAndSettle(fm);
  // A missing data folder does not stop the start; only writing to it fails.
  ASSERT_FALSE(fm.StartupFailed);

  fm.mnuFileSaveClick();  // the failure ends in an error box; no save notice
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
  EXPECT_FALSE(fm.SavedThisRun);

  // Closing after a failed save would lose the user's changes, so Yes must not close the window
  // here.
  Dialogs.Answer(TDialogButton::Yes);  // save fails: the window stays open
  EXPECT_FALSE(fm.close());
  EXPECT_FALSE(fm.SavedThisRun);
  Dialogs.Answer(TDialogButton::No);
  EXPECT_TRUE(fm.close());
  // Neither failed save left a notice, and the closing code is 0x00010001.
  EXPECT_EQ(hub.Settle(), (std::vector<std::string>{StartLine(fm, 5), HubLine(fm, 0x00010001, 5)}));
}

// Three ways to have no number: RETURN missing, RETURN empty, and only an unknown word.
TEST_F(MainWindowTest, WithoutAReturnNumberTheWindowSaysSoAndClosesItself) {
  THubStandIn hub(Home);
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"DIR=" + Home.DataDir()}, std::vector<std::string>{"RETURN="},
        std::vector<std::string>{"NOISE"}}) {
    // The dialog service is shared by all rounds, so the boxes of the round before must go first.
    Dialogs.Shown.clear();
    TfmMain fm(args);
    EXPECT_TRUE(fm.StartupFailed);
    EXPECT_EQ(fm.FormFile, nullptr);
    EXPECT_EQ(fm.Validation, nullptr);
    // The box is already there before the window is shown: the constructor puts it up.
    ASSERT_EQ(Texts(), std::vector<std::string>{"This application must be run from Zemra Kestrom"});
    EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
    ShowAndSettle(fm);
    EXPECT_FALSE(fm.isVisible());  // closed itself, without asking
    EXPECT_EQ(Dialogs.Shown.size(), 1u);
  }
  EXPECT_TRUE(hub.Settle().empty());
  // The name a save with an empty number would have used.
  EXPECT_FALSE(std::filesystem::exists(Home.DataDir() + "/.FRM"));
}

// One start that must fail: its parameters, the step named in the box and the error text. The step
// includes its full stop, as the whole box text is compared.
struct FailureCase {
  std::vector<std::string> args;
  std::string step;
  std::string error;
};

TEST_F(MainWindowTest, FailedStepIsReportedWithItsNameAndNothingReachesTheHub) {
  THubStandIn hub(Home);
  TTestHome::WriteFile(ReturnFile("9"), "not a return at all");
  const FailureCase cases[] = {
      {{"RETURN=ABC", "DIR=" + Home.DataDir()},
       "Reading messaging parameters from registry.",
       "'ABC' is not a valid integer value"},
      {{"RETURN=12X"}, "Reading messaging parameters from registry.", "'12X' is not a valid integer value"},
  };
  // Both numbers are refused as a whole: "12X" is not read as 12.
  for (const auto &c : cases) {
    Dialogs.Shown.clear();
    TfmMain fm(c.args);
    EXPECT_TRUE(fm.StartupFailed);
    // The box separates its three lines with a bare carriage return.
    ASSERT_EQ(Texts(), std::vector<std::string>{"Tax Zemra has failed to load correctly.\rThe startup action being "
                                                "performed was: " +
                                                c.step + "\rThe error raised is: " + c.error});
    ShowAndSettle(fm);
    EXPECT_FALSE(fm.isVisible());
  }
  // The failing step comes before any notice, so neither a start nor a closing notice goes out.
  EXPECT_TRUE(hub.Settle().empty());
}

// Found by outside testing: RETURN=ABC fails before the window is placed,
// and its close wrote the designed size over the remembered placement.
TEST_F(MainWindowTest, AFailedStartLeavesTheRememberedPlacementAsItWas) {
  // Compared as a whole text later, so even rewriting the same values in another layout would fail
  // the test.
  const std::string remembered = "[ZM2008DI]\nIsMaximized=0\nLeft=40\nTop=50\nWidth=900\nHeight=700\n";
  TTestHome::WriteFile(WindowPlacementIniPath(), remembered);
  TTestHome::WriteFile(ReturnFile("9"), "not a return at all");
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"RETURN=ABC", "DIR=" + Home.DataDir()}, std::vector<std::string>{"RETURN="},
        Args("9")}) {
    {
      // The inner block destroys the window before the file is read, so anything written on
      // closing or destruction is seen.
      TfmMain fm(args);
      EXPECT_TRUE(fm.StartupFailed);
      ShowAndSettle(fm);
    }
    // The first parameter names the failing round in the output.
    EXPECT_EQ(TTestHome::ReadFile(WindowPlacementIniPath()), remembered) << args[0];
  }
  // A start that went through remembers where the window was.
  test::WriteExampleReturn(ReturnFile());
  {
    TfmMain fm(Args());
    ShowAndSettle(fm);
    // Moved away from the remembered 40, 50, so the placement stored on closing differs from the
    // old text.
    fm.move(60, 70);
    Dialogs.Answer(TDialogButton::No);
    EXPECT_TRUE(fm.close());
  }
  EXPECT_NE(TTestHome::ReadFile(WindowPlacementIniPath()), remembered);
}

// Found by outside testing: a data file of another form whose signature has
// the DI signature's length was opened and then rewritten as a DI return.
TEST_F(MainWindowTest, AnotherFormsFileIsNeverSavedOver) {
  // The length 4 is needed because the tail holds a zero byte; without it the string would end
  // after the first byte.
  std::string other = std::string("TaxZemra 2008 XX Return") + std::string("\x02\x00ok", 4);
  TTestHome::WriteFile(ReturnFile(), other);
  THubStandIn hub(Home);
  TfmMain fm(Args());
  ShowAndSettle(fm);
  // Unlike a file with no known signature, this one lets the start go through; the refusal comes
  // only on saving.
  ASSERT_FALSE(fm.StartupFailed);
  const std::string refusal = "The data file was written for another form; the return cannot be saved over it";

  fm.mnuFileSaveClick();
  EXPECT_EQ(Texts(), std::vector<std::string>{refusal});
  EXPECT_FALSE(fm.SavedThisRun);

  Dialogs.Answer(TDialogButton::Yes);  // the refusal is shown and the window stays open
  EXPECT_FALSE(fm.close());
  EXPECT_TRUE(fm.isVisible());
  // The full order: the refusal from the menu save, the closing question, and the refusal again
  // after Yes.
  EXPECT_EQ(Texts(), (std::vector<std::string>{refusal, "Save changes?", refusal}));
  EXPECT_EQ(TTestHome::ReadFile(ReturnFile()), other);

  Dialogs.Answer(TDialogButton::No);
  EXPECT_TRUE(fm.close());
  EXPECT_EQ(TTestHome::ReadFile(ReturnFile()), other);
  // With nothing saved, the record has no save notice and the closing code is 0x00010001.
  EXPECT_EQ(hub.Settle(), (std::vector<std::string>{StartLine(fm, 123), HubLine(fm, 0x00010001, 123)}));
}

// A value that would add tag lines makes the return invalid on the indicator.
TEST_F(MainWindowTest, AValueThatWouldAddTagLinesShowsVErrors) {
  // Works on a copy in the private data folder, so the shared sample stays as it is.
  std::filesystem::copy_file(std::string(ZM_FIELDACCESS_BROKEN_DIR) + "/els-injection.FRM", ReturnFile());
  TfmMain fm(Args());
  ShowAndSettle(fm);
  ASSERT_FALSE(fm.StartupFailed);
  EXPECT_FALSE(fm.FormIsValid);
  EXPECT_EQ(fm.btnVErrors->text(), "V-Errors");
  // The tag whose value was refused is kept by name, apart from the lines themselves.
  EXPECT_EQ(fm.FormFile->ELSLines.Refused, std::vector<std::string>{"FQG"});
  // Only the last message is compared, so other findings may stand before it.
  EXPECT_EQ(fm.Validation->Messages.back(),
            "V3 - Invalid character in the value of tag (FQG): \"^\", carriage return and line feed are not allowed");
  Dialogs.Answer(TDialogButton::No);
  EXPECT_TRUE(fm.close());
}

TEST_F(MainWindowTest, FailureBeforeTheMessagesAreRegisteredPostsNoClosingNotice) {
  test::WriteExampleReturn(ReturnFile());
  // Must be written before the window is made, since its constructor reads the registry. The value
  // is a number where a text is expected.
  Home.WriteRegistry({"\"REGISTER_MESSAGE_NAME_1\"=dword:00000001"});  // no text
  THubStandIn hub(Home);
  TfmMain fm(Args());
  ASSERT_EQ(Texts(), std::vector<std::string>{"Tax Zemra has failed to load correctly.\rThe startup action being "
                                              "performed was: Reading messaging parameters from registry.\rThe "
                                              "error raised is: Invalid data type for 'REGISTER_MESSAGE_NAME_1'"});
  // An id of 0 means not registered. The close that follows must then post nothing, as there is no
  // message to post.
  EXPECT_EQ(fm.HubMessageId, 0);
  ShowAndSettle(fm);
  EXPECT_FALSE(fm.isVisible());
  EXPECT_TRUE(hub.Settle().empty());
}

TEST_F(MainWindowTest, DataFileTheLoaderRejectsFailsTheLoadingStep) {
  // A data file cut short after its signature.
  test::WriteExampleReturn(ReturnFile());
  const std::string whole = TTestHome::ReadFile(ReturnFile());
  // Keeps the first half of a good file, so the signature is still right and the loader fails
  // further on.
  TTestHome::WriteFile(ReturnFile(), whole.substr(0, whole.size() / 2));
  THubStandIn hub(Home);
  TfmMain fm(Args());
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  // Looks for the step only, leaving the wording of the loader's error open.
  EXPECT_NE(Dialogs.Shown[0].Text.find("The startup action being performed was: Loading data from tax file.\r"),
            std::string::npos)
      << Dialogs.Shown[0].Text;
  ShowAndSettle(fm);
  EXPECT_FALSE(fm.isVisible());
  // The start notice had gone out; the close posts the notice with code 1.
  EXPECT_EQ(hub.Settle(), (std::vector<std::string>{StartLine(fm, 123), HubLine(fm, 0x00010001, 123)}));
}

// With no DIR the path is just the file name, which the system resolves against the current
// folder.
TEST_F(MainWindowTest, EmptyDataFolderMeansTheCurrentFolder) {
  TfmMain fm({"RETURN=4"});
  EXPECT_EQ(fm.windowTitle().toStdString(), "Tax Zemra 2008 (DI) - 4.FRM");
  ASSERT_NE(fm.FormFile, nullptr);
  EXPECT_EQ(fm.FormFile->FileName, "4.FRM");
  // A slash is added only when the folder does not already end in a separator, and a backslash
  // counts as one: "C:\DATA" gets a slash, "C:\DATA\" does not.
  EXPECT_EQ(ReturnFilePath("C:\\DATA", "123"), "C:\\DATA/123.FRM");
  EXPECT_EQ(ReturnFilePath("C:\\DATA\\", "123"), "C:\\DATA\\123.FRM");
  EXPECT_EQ(ReturnFilePath("/srv/data/", "123"), "/srv/data/123.FRM");
  // Answering No keeps the test from leaving a 4.FRM in the current folder.
  Dialogs.Answer(TDialogButton::No);
  fm.close();
}

TEST_F(MainWindowTest, ReceiverHandleWinsOverTheWindowSearchAndAStaleOneFallsBack) {
  test::WriteExampleReturn(ReturnFile());
  THubStandIn searched(Home);
  THubStandIn receiver(Home, {"--class", "TReceiver", "--title", "Somewhere else"});
  // A registry dword is eight bare hex digits, so the "0x" is cut off: handle 65538 becomes
  // "0x00010002" and then "00010002".
  Home.WriteRegistry({"\"RECEIVER_HANDLE\"=dword:" + Hex(receiver.Handle(), 8).substr(2)});
  {
    TfmMain fm(Args());
    Dialogs.Answer(TDialogButton::No);
    fm.close();
    EXPECT_EQ(receiver.Settle(), (std::vector<std::string>{StartLine(fm, 123), HubLine(fm, 0x00010001, 123)}));
  }
  EXPECT_TRUE(searched.Settle().empty());

  // Replaces the whole registry file, so the working handle from before is gone.
  Home.WriteRegistry({"\"RECEIVER_HANDLE\"=dword:7fffff00"});  // no such window
  TfmMain fm(Args());
  EXPECT_EQ(searched.Settle(), std::vector<std::string>{StartLine(fm, 123)});
  Dialogs.Answer(TDialogButton::No);
  fm.close();
}

TEST_F(MainWindowTest, WindowSearchTakesTheFirstMatchingWindowOnly) {
  test::WriteExampleReturn(ReturnFile());
  // In handle order: a window of another class, one with another title, then two that match.
  THubStandIn otherClass(Home, {"--class", "TForm", "--title", "Zemra Kestrom"});
  // Differs from a match only in letter case, so the title comparison is case-sensitive.
  THubStandIn otherTitle(Home, {"--class", "TApplication", "--title", "zemra kestrom"});
  // Extra text after the class and after the title does not stop a match.
  THubStandIn first(Home, {"--class", "TApplicationX", "--title", "Zemra Kestrom 2008"});
  THubStandIn second(Home);
  TfmMain fm(Args());
  EXPECT_EQ(first.Settle(), std::vector<std::string>{StartLine(fm, 123)});
  EXPECT_TRUE(otherClass.Settle().empty());
  EXPECT_TRUE(otherTitle.Settle().empty());
  // This one matches too but comes later, and a notice goes to one window only.
  EXPECT_TRUE(second.Settle().empty());
  Dialogs.Answer(TDialogButton::No);
  fm.close();
}

TEST_F(MainWindowTest, MessageNamesComeFromTheRegistry) {
  test::WriteExampleReturn(ReturnFile());
  // The first name is taken from the registry; the empty second one falls back to the built-in
  // name checked below.
  Home.WriteRegistry({"\"REGISTER_MESSAGE_NAME_1\"=\"OurHubMessage\"", "\"REGISTER_MESSAGE_NAME_2\"=\"\""});
  THubStandIn hub(Home, {"--hub-message", "OurHubMessage"});
  TfmMain fm(Args());
  EXPECT_EQ(fm.HubMessageName, "OurHubMessage");
  EXPECT_EQ(fm.StartMessageName, "ZemraModuleStartMessage");
  // Message names are registered without regard to case, so the lower-case spelling gives the same
  // id.
  EXPECT_EQ(fm.HubMessageId, RegisterWindowMessage("ourhubmessage"));
  Dialogs.Answer(TDialogButton::No);
  fm.close();
  EXPECT_EQ(hub.Settle(), (std::vector<std::string>{StartLine(fm, 123), HubLine(fm, 0x00010001, 123)}));
}

TEST_F(MainWindowTest, WithoutAMessageFolderTheModuleRunsOnItsOwn) {
  test::WriteExampleReturn(ReturnFile());
  // Must come after Home has set the variable and before the window looks for the message folder.
  unsetenv("XDG_RUNTIME_DIR");
  TfmMain fm(Args());
  ShowAndSettle(fm);
  EXPECT_TRUE(Dialogs.Shown.empty()) << Dialogs.Shown.front().Text;
  EXPECT_FALSE(fm.StartupFailed);
  EXPECT_EQ(fm.btnVErrors->text(), "No V-Errors");
  fm.mnuFileSaveClick();
  Dialogs.Answer(TDialogButton::No);
  EXPECT_TRUE(fm.close());
  // The save in between brought up no box, so it works with no hub to notify.
  EXPECT_EQ(Texts(), std::vector<std::string>{"Save changes?"});
}

TEST_F(MainWindowTest, TheHubsQueryIsAnsweredWithTheReturnNumber) {
  test::WriteExampleReturn(ReturnFile());
  TfmMain fm(Args());
  ShowAndSettle(fm);
  bool answered = false;
  // The query runs as a separate process while this one pumps events, since the window can answer
  // only from the event loop here.
  EXPECT_EQ(THubStandIn::Query(Home, fm.Handle(), 3, answered), 123);
  EXPECT_TRUE(answered);
  // An unknown wParam still gets a reply, of 0; answered tells this from no reply at all.
  EXPECT_EQ(THubStandIn::Query(Home, fm.Handle(), 7, answered), 0);  // swallowed
  EXPECT_TRUE(answered);
  // Another message with wParam 3 is no query.
  EXPECT_EQ(THubStandIn::Query(Home, fm.Handle(), 3, answered, "SomeOtherMessage"), 0);
  Dialogs.Answer(TDialogButton::No);
  fm.close();
}

}  // namespace
}  // namespace zm
