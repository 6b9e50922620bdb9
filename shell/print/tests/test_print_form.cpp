// The main window's Print opens the preview of its return.
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "report/PrintDI.h"
#include "returndata/DIFormFileObject.h"
#include "shell/frame/MainWindow.h"
#include "shell/print/PreviewPlugIn.h"
#include "shell/print/PrintPart.h"
#include "shell/print/ReportPreview.h"
#include "shell/tests/ExampleReturn.h"
#include "shell/tests/ModuleTest.h"

namespace zm {
namespace {

class PrintFormTest : public test::TModuleTest {
 protected:
  // What the preview showed, read while it was open.
  struct TSeen {
    int Opened = 0;
    bool Modal = false, Maximised = false;
    int Pages = 0;
    int InvalidMarks = 0;
    std::vector<std::string> FirstPage;
  };

  static void Watch(TfmMain &fm, TSeen &seen) {
    auto *part = dynamic_cast<TDIPrintPart *>(fm.Parts.Print.get());
    ASSERT_NE(part, nullptr);
    part->OnPreview = [&seen](TfmPreview &preview) {
      ++seen.Opened;
      seen.Maximised = preview.windowState() & Qt::WindowMaximized;
      seen.Pages = preview.PageCount();
      seen.FirstPage = report::PageTexts(preview.Document().Pages[0]);
      for (const auto &page : preview.Document().Pages)
        for (const std::string &text : report::PageTexts(page)) seen.InvalidMarks += text == report::InvalidFormText;
      QTimer::singleShot(0, &preview, [&seen, &preview] {
        seen.Modal = QApplication::activeModalWidget() == &preview;
        preview.reject();
      });
    };
  }
};

TEST_F(PrintFormTest, PrintMenuOpensTheModalPreviewOfTheReturnWithItsValidity) {
  test::WriteExampleReturn(Home.DataDir() + "/123.FRM");
  TfmMain fm({"RETURN=123", "DIR=" + Home.DataDir()}, MakeMainWindowParts());
  fm.show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_FALSE(fm.StartupFailed);
  EXPECT_EQ(PreviewJob().JobNumber, "123");
  EXPECT_EQ(PreviewJob().PrintToFileHelpContext, 1049);
  ASSERT_TRUE(fm.mnuFilePrint->isEnabled());
  // Print to File's help goes through the main window's help part.
  struct THelp : THelpPart {
    std::vector<int32_t> Shown;
    void InitHelp(TfmMain &, const std::string &) override {}
    void ShowHelpContext(TfmMain &, int32_t context) override { Shown.push_back(context); }
    void ShowHelpContents(TfmMain &) override {}
    void CloseHelp(TfmMain &) override {}
  };
  auto help = std::make_unique<THelp>();
  THelp *helpSeen = help.get();
  fm.Parts.Help = std::move(help);
  ASSERT_TRUE(PreviewJob().ShowHelpContext);
  PreviewJob().ShowHelpContext(PreviewJob().PrintToFileHelpContext);
  EXPECT_EQ(helpSeen->Shown, std::vector<int32_t>{1049});

  TSeen seen;
  Watch(fm, seen);
  ASSERT_TRUE(fm.FormIsValid);
  fm.mnuFilePrint->trigger();
  EXPECT_EQ(seen.Opened, 1);
  EXPECT_TRUE(seen.Modal);
  EXPECT_TRUE(seen.Maximised);
  EXPECT_EQ(seen.Pages, 2);
  EXPECT_EQ(seen.InvalidMarks, 0);
  EXPECT_NE(std::find(seen.FirstPage.begin(), seen.FirstPage.end(), "AGRI - Agriculture"), seen.FirstPage.end());

  // A change that leaves a V-code: the same print now carries the red marks.
  fm.FormFile->SetFieldValue(diDeclarationDate, "");
  fm.Revalidate();
  ASSERT_FALSE(fm.FormIsValid);
  seen = {};
  fm.PrintForm();
  EXPECT_EQ(seen.Opened, 1);
  EXPECT_EQ(seen.InvalidMarks, seen.Pages);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(PrintFormTest, AReturnThePrintoutCannotReadEndsThePrintInAnErrorBox) {
  test::WriteExampleReturn(Home.DataDir() + "/123.FRM");
  TfmMain fm({"RETURN=123", "DIR=" + Home.DataDir()}, MakeMainWindowParts());
  fm.show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  TSeen seen;
  Watch(fm, seen);
  // A claim-line field that holds a text instead of a list (only a data
  // file can hold one). The first screen's pending edit is stored before the
  // return is replaced under it.
  fm.btnSpecificHelp->setFocus();
  fm.FormFile = TDIFormFileObject::Create();
  fm.FormFile->FileName = Home.DataDir() + "/124.FRM";
  std::string bytes = DISignature;
  bytes.append(2 * diClaimLines, '\0');
  bytes += std::string("\4\0ROAD", 6);
  std::ofstream(fm.FormFile->FileName, std::ios::binary) << bytes;
  ASSERT_TRUE(fm.FormFile->LoadFromFile());
  fm.mnuFilePrint->trigger();
  EXPECT_EQ(seen.Opened, 0);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Invalid data type for tag 11");
  EXPECT_EQ(fm.FormFile->GetFieldValue(diClaimLines), "ROAD");  // left as it was
}

}  // namespace
}  // namespace zm
