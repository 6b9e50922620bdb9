/*
 * Tests the About box and the licence viewer on real widgets. A modal window blocks the test that
 * opens it, so the action that ends it is queued with a zero timer beforehand and runs within the
 * window's event loop. The fixture supplies a temporary folder with a program path in it, and
 * error messages are read from Dialogs.Shown. A recorder takes the place of the printer, and a
 * script named xdg-open that of the desktop's link opener.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <ctime>
#include <filesystem>

#include "platform/tests/TestEnvironment.h"
#include "base/Errors.h"
#include "shell/about/About.h"
#include "shell/about/AdvancedHelpCentre.h"
#include "shell/tests/ModuleTest.h"

namespace zm {
namespace {

std::string Text(const QLabel *label) { return label->text().toStdString(); }

// Sets a file's last-write time to noon of a local date.
void SetFileDate(const std::string &fileName, int year, int month, int day) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  // Lets mktime work out whether summer time applies; noon keeps the calendar day clear of an
  // hour's shift.
  local.tm_isdst = -1;
  const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, fileName.c_str(), times, 0), 0);
}

// Closes the modal window that opens next with Esc, remembering what it
// showed.
struct TEscapeNextModal {
  QString Title;
  QString WindowSystemTitle;  // what the window system is given
  QString Text;
  bool ReadOnly = false;
  bool Closed = false;
  TEscapeNextModal() {
    // Fires in the next event loop to run, that of the modal window, so this object must be made
    // before the window opens and live until it closes.
    QTimer::singleShot(0, [this] {
      QWidget *modal = QApplication::activeModalWidget();
      // With no modal window Closed stays false, which is what the tests check.
      if (!modal) return;
      Title = modal->windowTitle();
      // The native window may hold another title than the widget, so both are kept.
      if (modal->windowHandle()) WindowSystemTitle = modal->windowHandle()->title();
      if (auto *box = modal->findChild<QTextEdit *>()) {
        Text = box->toPlainText();
        ReadOnly = box->isReadOnly();
      }
      QTest::keyClick(modal, Qt::Key_Escape);
      Closed = true;
    });
  }
};

class AboutBox : public test::TModuleTest {
 protected:
  void Fill(TfmAbout &box) {
    box.ProductName = "Tax Zemra 2008 DI";
    box.ProgramFileName = Program;
    box.LicenceFileName = ZM_LICENCE_FILE;
    box.SetActiveView(AboutView);
  }
  // Declared before Program, whose initial value is built from it.
  testing::TTempFolder Folder;
  std::string Program = Folder / "ZM2008DI";
};

TEST_F(AboutBox, ShowsTheProductVersionCopyrightAndSystem) {
  ASSERT_TRUE(testing::StampedCopy(Program, testing::VersionBytes(8, 0, 0, 0)));
  // Set after the copy is made, as writing the file renews its last-write time.
  SetFileDate(Program, 2008, 7, 1);
  TfmAbout box;
  Fill(box);
  box.FormShow();

  EXPECT_EQ(box.windowTitle().toStdString(), "About Tax Zemra 2008 DI");
  EXPECT_EQ(Text(box.lblProductName), "Tax Zemra 2008 DI");
  EXPECT_EQ(Text(box.lblVersion), "Version: 8.0.0.0  01/07/2008");
  EXPECT_EQ(box.lblCopyright->text(), QString::fromUtf8("Copyright \u00A9 2000 - ") +
                                          QString::number(QDate::currentDate().year()) +
                                          " Pellam Zemra\nAll rights reserved.");
  utsname u{};
  ASSERT_EQ(::uname(&u), 0);
  EXPECT_TRUE(box.lblWinVersion->text().startsWith("Operating System: \n"));
  EXPECT_TRUE(box.lblWinVersion->text().endsWith(QString(" (") + u.release + ")"));
  EXPECT_EQ(Text(box.lblLicenceAgreement), "View Licence Agreement");
  EXPECT_EQ(Text(box.lblWebsite), "https://www.pellamzemra.example/");
  EXPECT_EQ(box.imgSplash->pixmap().size(), QSize(450, 321));
  EXPECT_EQ(box.width(), 450);
  // isHidden tells an explicit hide apart; isVisible would be false for all of these while the box
  // itself is not shown.
  EXPECT_FALSE(box.btnClose->isHidden());
  EXPECT_TRUE(box.lblStatusText->isHidden());
  EXPECT_TRUE(box.pbStatus->isHidden());

  // A program without a version stamp.
  testing::WriteFile(Program, "plain");
  SetFileDate(Program, 2009, 12, 31);
  // No version leaves "Version: " followed directly by the two blanks, hence three in a row.
  EXPECT_EQ(TfmAbout::VersionLine(Program), "Version:   31/12/2009");
}

TEST_F(AboutBox, TheCopyrightRunsToTheGivenYear) {
  EXPECT_EQ(TfmAbout::GetCopyrightDetails(2008), "Copyright \xA9 2000 - 2008 Pellam Zemra\rAll rights reserved.");
  EXPECT_EQ(TfmAbout::GetCopyrightDetails(2009), "Copyright \xA9 2000 - 2009 Pellam Zemra\rAll rights reserved.");
}

TEST_F(AboutBox, RefusesToShowWithoutItsProperties) {
  TfmAbout box;
  Fill(box);
  box.ProductName.clear();
  EXPECT_THROW(
      try { box.ShowModal(); } catch (const Exception &e) {
        EXPECT_STREQ(e.what(), "ProductName property has not been set");
        // Thrown on so that EXPECT_THROW sees the type after the message was compared.
        throw;
      },
      Exception);
  TfmAbout noView;
  // The view is left at 0, its initial value, which counts as not set.
  noView.ProductName = "Tax Zemra 2008 DI";
  EXPECT_THROW(
      try { noView.ShowModal(); } catch (const Exception &e) {
        EXPECT_STREQ(e.what(), "ActiveView property has not been set");
        throw;
      },
      Exception);
}

TEST_F(AboutBox, CloseAndEscEndTheBox) {
  TfmAbout box;
  Fill(box);
  QTimer::singleShot(0, [&] { QTest::mouseClick(box.btnClose, Qt::LeftButton); });
  EXPECT_EQ(box.ShowModal(), QDialog::Accepted);
  TEscapeNextModal esc;
  box.ShowModal();
  EXPECT_TRUE(esc.Closed);
  // Close has the focus: Enter closes as well.
  QWidget *focused = nullptr;
  QTimer::singleShot(0, [&] {
    // Read while the box is open; afterwards the focus is no longer in it.
    focused = QApplication::focusWidget();
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(box.ShowModal(), QDialog::Accepted);
  EXPECT_EQ(focused, box.btnClose);
}

TEST_F(AboutBox, TheWebLinkOpensThroughTheDesktop) {
  testing::TEnvironment env;
  std::filesystem::create_directories(Folder / "bin");
  const std::string record = Folder / "xdg-open.args";
  // PATH will hold just this folder, so mv is called by its full path. The script writes to a
  // .part file and renames it, so the awaited name appears with its content complete.
  testing::WriteFile(Folder / "bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record + ".part'\n/bin/mv '" +
                                                  record + ".part' '" + record + "'\n");
  ::chmod((Folder / "bin/xdg-open").c_str(), 0755);
  env.Set("PATH", Folder / "bin");
  TfmAbout box;
  Fill(box);
  box.FormShow();
  QTest::mouseClick(box.lblWebsite, Qt::LeftButton);
  // The script runs in a process of its own, so its record is waited for.
  ASSERT_TRUE(testing::WaitFor([&] { return std::filesystem::exists(record); }));
  EXPECT_EQ(testing::ReadFile(record), "https://www.pellamzemra.example/\n");
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(AboutBox, TheLicenceLinkShowsTheAgreementReadOnly) {
  TfmAbout box;
  Fill(box);
  box.FormShow();
  // Must exist before the click, which returns when the viewer has closed.
  TEscapeNextModal esc;
  QTest::mouseClick(box.lblLicenceAgreement, Qt::LeftButton);
  ASSERT_TRUE(esc.Closed);
  // An empty caption: an empty window title would show the program's name instead.
  EXPECT_EQ(esc.Title.trimmed(), "");
  EXPECT_FALSE(esc.WindowSystemTitle.isEmpty());
  EXPECT_EQ(esc.WindowSystemTitle.trimmed(), "");
  EXPECT_TRUE(esc.ReadOnly);
  EXPECT_TRUE(esc.Text.startsWith("Tax Zemra Software Licence Agreement\n"));
  EXPECT_TRUE(Dialogs.Shown.empty());

  // A missing licence: the error is shown and the box stays.
  box.LicenceFileName = Folder / "Zemra Licence.RTF";
  QTest::keyClick(box.lblLicenceAgreement, Qt::Key_Return);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Cannot open file \"" + box.LicenceFileName + "\". No such file or directory");
}

TEST_F(AboutBox, TheViewerPrintsAtOnceAsTheLicenceJob) {
  std::vector<std::pair<QString, QString>> printed;
  SetDocumentPrinter([&](const QTextDocument &doc, const QString &job) { printed.emplace_back(job, doc.toPlainText()); });
  TAdvancedHelpCentre centre;
  centre.DocumentFileName = ZM_LICENCE_FILE;
  auto viewer = centre.BuildViewer();
  EXPECT_EQ(viewer->size(), QSize(600, 400));
  EXPECT_EQ(viewer->reDocument->geometry(), QRect(8, 8, 584, 360));
  EXPECT_EQ(viewer->btnPrint->pos(), QPoint(440, 372));
  EXPECT_EQ(viewer->btnClose->pos(), QPoint(520, 372));
  EXPECT_EQ(viewer->reDocument->textCursor().position(), 0);  // shown from its beginning

  QTest::mouseClick(viewer->btnPrint, Qt::LeftButton);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].first, "Zemra Licence");
  EXPECT_EQ(printed[0].second, viewer->reDocument->toPlainText());
  // The text box belongs to the same window but is neither button, so the count stays at 1.
  viewer->PrintDocumentClick(viewer->reDocument);  // not one of its buttons
  EXPECT_EQ(printed.size(), 1u);

  // The text cannot be changed by typing.
  const QString before = viewer->reDocument->toPlainText();
  QTest::keyClicks(viewer->reDocument, "typed");
  EXPECT_EQ(viewer->reDocument->toPlainText(), before);
  // The recorder refers to the local list and is shared by the program, so it is taken out before
  // the list goes; the next click then uses the default printer.
  SetDocumentPrinter(nullptr);

  // Without a default printer the reason is shown and nothing is printed.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    // Tried just on a machine without a default printer, as it would start a real print job
    // elsewhere.
    QTest::mouseClick(viewer->btnPrint, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Shown.size(), 1u);
    EXPECT_EQ(Dialogs.Shown[0].Text, "There is no default printer currently selected");
  }
}

}  // namespace
}  // namespace zm
