// The report preview: pages, navigation, zoom, plug-ins on the toolbar, and
// printing through a QPrinter that writes a PDF.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include "report/PrintDI.h"
#include "report/tests/DIReturn.h"
#include "shell/print/PreviewPlugIn.h"
#include "shell/print/ReportPreview.h"
#include "shell/tests/ModuleTest.h"

namespace zm {
namespace {

report::TReportDocument Form(int lines, bool valid) {
  auto form = report::test::MakeDIReturn(lines);
  report::TdmPrintDI print;
  print.FormFile = form.get();
  print.FormValid = valid;
  print.Clock = [] { return report::TPrintTime{2008, 7, 5, 9, 3, 7}; };
  return print.Print();
}

// The text pdftotext finds in the file, pages separated by form feeds.
std::string PdfText(const QString &file) {
  QProcess p;
  p.start("pdftotext", {"-layout", file, "-"});
  p.waitForFinished(30000);
  return p.readAllStandardOutput().toStdString();
}

int DarkPixels(const QImage &image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 100;
  return n;
}

using PreviewTest = test::TModuleTest;

TEST_F(PreviewTest, MovesBetweenPagesAndZooms) {
  TfmPreview preview(Form(45, true));
  preview.resize(800, 700);
  preview.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
  EXPECT_EQ(preview.windowTitle(), "Print Preview");
  EXPECT_EQ(preview.PageCount(), 3);
  EXPECT_EQ(preview.lblPageCount->text(), " of 3 ");
  EXPECT_EQ(preview.PageIndex(), 0);
  EXPECT_FALSE(preview.actPriorPage->isEnabled());
  EXPECT_FALSE(preview.actFirstPage->isEnabled());

  preview.actNextPage->trigger();
  EXPECT_EQ(preview.PageIndex(), 1);
  EXPECT_EQ(preview.ebPageNo->value(), 2);
  preview.actLastPage->trigger();
  EXPECT_EQ(preview.PageIndex(), 2);
  EXPECT_FALSE(preview.actNextPage->isEnabled());
  preview.actNextPage->trigger();  // nothing beyond the last page
  EXPECT_EQ(preview.PageIndex(), 2);
  preview.ebPageNo->setValue(1);
  EXPECT_EQ(preview.PageIndex(), 0);
  QTest::keyClick(&preview, Qt::Key_PageDown);
  EXPECT_EQ(preview.PageIndex(), 1);
  preview.actFirstPage->trigger();
  EXPECT_EQ(preview.PageIndex(), 0);

  EXPECT_EQ(preview.Zoom(), TfmPreview::TZoom::WholePage);
  const double whole = preview.Scale();
  // The whole page fits the view.
  EXPECT_LE(preview.PageView()->height(), preview.PageView()->parentWidget()->height() + 1);
  preview.actPageWidth->trigger();
  EXPECT_TRUE(preview.actPageWidth->isChecked());
  EXPECT_FALSE(preview.actWholePage->isChecked());
  EXPECT_GT(preview.Scale(), whole);
  EXPECT_LE(preview.PageView()->width(), preview.PageView()->parentWidget()->width() + 1);
  preview.actHundredPercent->trigger();
  EXPECT_DOUBLE_EQ(preview.Scale(), preview.logicalDpiX() / 25.4);

  const QImage page = preview.PageView()->grab().toImage();
  EXPECT_GT(DarkPixels(page), 2000);  // the form is painted
}

class TTestPlugIn : public TPreviewPlugIn {
 public:
  explicit TTestPlugIn(int &alive) : Alive(alive) { ++Alive; }
  ~TTestPlugIn() override { --Alive; }
  void CreateToolbarItems(TfmPreview &preview) override {
    auto *action = new QAction("Print to file", preview.Toolbar());
    action->setObjectName("actTestPlugIn");
    preview.Toolbar()->insertAction(preview.sepPrint, action);
    Document = &preview.Document();
  }
  int &Alive;
  const report::TReportDocument *Document = nullptr;
};

TEST_F(PreviewTest, EveryPreviewWindowGetsItsOwnInstanceOfEachPlugIn) {
  int alive = 0;
  RegisterPreviewPlugIn("test", [&] { return std::make_unique<TTestPlugIn>(alive); });
  {
    TfmPreview first(Form(1, true)), second(Form(1, true));
    EXPECT_EQ(alive, 2);
    for (TfmPreview *preview : {&first, &second}) {
      const QList<QAction *> actions = preview->Toolbar()->actions();
      const auto at = std::find_if(actions.begin(), actions.end(),
                                   [](QAction *a) { return a->objectName() == "actTestPlugIn"; });
      ASSERT_NE(at, actions.end());
      ASSERT_NE(at, actions.begin());
      EXPECT_EQ(*(at - 1), preview->actPrint);  // where the plug-in put it
      EXPECT_EQ(*(at + 1), preview->sepPrint);
    }
  }
  EXPECT_EQ(alive, 0);  // gone with their windows
  UnregisterPreviewPlugIn("test");
  TfmPreview third(Form(1, true));
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(third.Toolbar()->findChild<QAction *>("actTestPlugIn"), nullptr);
}

TEST_F(PreviewTest, PrintsThroughTheDialogsPrinterIntoAPdf) {
  for (bool valid : {true, false}) {
    TfmPreview preview(Form(45, valid));
    const QString pdf = QString::fromStdString(Home.Root()) + (valid ? "/valid.pdf" : "/invalid.pdf");
    int dialogs = 0;
    preview.RunPrintDialog = [&](QPrinter &printer) {
      ++dialogs;
      EXPECT_EQ(printer.docName(), "Report");
      EXPECT_TRUE(printer.fullPage());
      EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    preview.actPrint->trigger();
    EXPECT_EQ(dialogs, 1);
    const std::string text = PdfText(pdf);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);  // three pages
    for (const char *expected :
         {"Tax Zemra 2008 DI Form - Energy Grants Credit Scheme", "CLAIM TYPE", "Energy Grants Credit scheme",
          "CLAIM INFORMATION", "01/07/2007", "Activity", "ROAD - Road Transport", "CNG - Compressed Natural Gas",
          "1044", "Date declaration made", "GENERIC PAYMENTS SYSTEM", "Entity's Declaration",
          "Kestrel Haulage Pty Ltd", "Tax Agent's Declaration", "Agent's Reference No.",
          "THIS FORM CANNOT BE LODGED WITH THE ATO AS A PAPER REPRESENTATION OF THE FORM.", "05/07/2008 09:03:07"})
      EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find(report::InvalidFormText) != std::string::npos, !valid);
    EXPECT_EQ(text.find(report::DoNotSignText) != std::string::npos, !valid);
  }
}

TEST_F(PreviewTest, PrintsOnlyTheChosenPagesAndNothingWhenTheDialogIsCancelled) {
  TfmPreview preview(Form(45, true));
  const QString pdf = QString::fromStdString(Home.Root()) + "/range.pdf";
  preview.RunPrintDialog = [&](QPrinter &printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(3, 3);
    return true;
  };
  preview.PrintClick();
  const std::string text = PdfText(pdf);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  EXPECT_NE(text.find("Tax Agent's Declaration"), std::string::npos);
  EXPECT_EQ(text.find("CLAIM TYPE"), std::string::npos);

  const QString cancelled = QString::fromStdString(Home.Root()) + "/cancelled.pdf";
  preview.RunPrintDialog = [&](QPrinter &printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(cancelled);
    return false;
  };
  preview.PrintClick();
  EXPECT_FALSE(QFile::exists(cancelled));
  EXPECT_TRUE(Dialogs.Shown.empty());
}

}  // namespace
}  // namespace zm
