// The report preview: pages, navigation, zoom, plug-ins on the toolbar, and
// printing through a QPrinter that writes a PDF.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include "report/PrintDI.h"
#include "report/export/FileExporter.h"
#include "report/tests/DIReturn.h"
#include "shell/print/PreviewPlugIn.h"
#include "shell/print/PreviewSearch.h"
#include "shell/print/ReportPreview.h"
#include "shell/tests/ModuleTest.h"

namespace zm {
namespace {

// Drives the report preview as a user would, through its actions, keys and toolbar boxes, and
// checks the page index, the labels, the painted pixels and the text of the PDF it writes. Form
// prints a generated return into a document, and a TfmPreview is built on that document; the
// return itself is gone by then, so only the document feeds the window. The clock is fixed, which
// lets a test look for the exact stamp 05/07/2008 09:03:07. Printed output is read back with
// pdftotext, which must be on the path. The fixture supplies Home for the files written and
// Dialogs for the messages shown.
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
  // The "-" sends the text to standard output, and -layout keeps the columns apart. If the program
  // cannot start, the answer is an empty string, so a search for expected text fails rather than
  // crashes.
  QProcess p;
  p.start("pdftotext", {"-layout", file, "-"});
  p.waitForFinished(30000);
  return p.readAllStandardOutput().toStdString();
}

// Adds one for each pixel whose grey value is below 100. qGray weighs the channels 11:16:5 out of
// 32, so pure red counts (255 * 11 / 32 = 87) while pure green does not (127).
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
  // The fitted scales depend on the size of the view, so the window must be on screen before they
  // are measured.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
  EXPECT_EQ(preview.windowTitle(), "Print Preview");
  EXPECT_EQ(preview.PageCount(), 3);
  EXPECT_EQ(preview.lblPageCount->text(), " of 3 ");
  EXPECT_EQ(preview.PageIndex(), 0);
  EXPECT_FALSE(preview.actPriorPage->isEnabled());
  EXPECT_FALSE(preview.actFirstPage->isEnabled());

  preview.actNextPage->trigger();
  EXPECT_EQ(preview.PageIndex(), 1);
  // The box counts pages from 1 and PageIndex from 0: index 1 shows as 2, and setting the box to 1
  // below leads back to index 0.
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
  // Kept to compare with the page-width scale, which must come out larger in this window.
  const double whole = preview.Scale();
  // The whole page fits the view.
  EXPECT_LE(preview.PageView()->height(), preview.PageView()->parentWidget()->height() + 1);
  preview.actPageWidth->trigger();
  EXPECT_TRUE(preview.actPageWidth->isChecked());
  EXPECT_FALSE(preview.actWholePage->isChecked());
  EXPECT_GT(preview.Scale(), whole);
  EXPECT_LE(preview.PageView()->width(), preview.PageView()->parentWidget()->width() + 1);
  preview.actHundredPercent->trigger();
  // The scale is in pixels per millimetre: at 96 dots per inch it is 96 / 25.4, about 3.78, which
  // makes an A4 page of 210 mm some 794 pixels wide.
  EXPECT_DOUBLE_EQ(preview.Scale(), preview.logicalDpiX() / 25.4);

  const QImage page = preview.PageView()->grab().toImage();
  EXPECT_GT(DarkPixels(page), 2000);  // the form is painted
}

// Counts its living instances in the test's own variable, so that variable must outlive every
// window holding a plug-in.
class TTestPlugIn : public TPreviewPlugIn {
 public:
  explicit TTestPlugIn(int &alive) : Alive(alive) { ++Alive; }
  ~TTestPlugIn() override { --Alive; }
  void CreateToolbarItems(TfmPreview &preview) override {
    // The toolbar is the action's parent: it deletes the action, and findChild on the toolbar can
    // find it.
    auto *action = new QAction("Print to file", preview.Toolbar());
    action->setObjectName("actTestPlugIn");
    // insertAction puts the new action before the one given, so it lands between actPrint and the
    // separator.
    preview.Toolbar()->insertAction(preview.sepPrint, action);
    Document = &preview.Document();
  }
  int &Alive;
  const report::TReportDocument *Document = nullptr;
};

TEST_F(PreviewTest, EveryPreviewWindowGetsItsOwnInstanceOfEachPlugIn) {
  int alive = 0;
  // The factory holds a reference to the local counter, so it has to be unregistered before this
  // test returns.
  RegisterPreviewPlugIn("test", [&] { return std::make_unique<TTestPlugIn>(alive); });
  {
    TfmPreview first(Form(1, true)), second(Form(1, true));
    EXPECT_EQ(alive, 2);
    for (TfmPreview *preview : {&first, &second}) {
      const QList<QAction *> actions = preview->Toolbar()->actions();
      const auto at = std::find_if(actions.begin(), actions.end(),
                                   [](QAction *a) { return a->objectName() == "actTestPlugIn"; });
      // Both assertions guard the neighbours read below: at - 1 needs an element before it, and at
      // + 1 needs at itself to be in the list.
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

// Pixels painted in the colour that marks the search hit.
int HitPixels(const QImage &image) {
  // All four limits must hold: (255, 215, 0) counts, white fails on green and blue, and black text
  // fails on red.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      n += qRed(p) > 230 && qGreen(p) > 190 && qGreen(p) < 240 && qBlue(p) < 80;
    }
  return n;
}

TEST_F(PreviewTest, FindsTextsOnThePagesAndShowsEachHitMarkedOnItsPage) {
  TfmPreview preview(Form(45, true));
  preview.resize(900, 760);
  preview.show();
  preview.activateWindow();
  // A widget has keyboard focus only in an active window, so the hasFocus check below depends on
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
  TPreviewSearchBar &bar = *preview.SearchBar();
  EXPECT_EQ(bar.ebFindText->text(), "<FindText>");
  EXPECT_EQ(bar.CurrentHit(), nullptr);
  EXPECT_EQ(HitPixels(preview.PageView()->grab().toImage()), 0);

  // Ctrl+F goes to the box with its text selected, so typing replaces it.
  QTest::keyClick(&preview, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(bar.ebFindText->hasFocus());
  EXPECT_EQ(bar.ebFindText->selectedText(), "<FindText>");
  // Selecting everything first makes the typed text replace the last search. Return searches
  // forwards, and with Shift backwards.
  auto search = [&](const char *text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    bar.ebFindText->selectAll();
    QTest::keyClicks(bar.ebFindText, text);
    QTest::keyClick(bar.ebFindText, Qt::Key_Return, modifiers);
  };

  // The last claim line's quantity is on the second page: shown, marked.
  search("1044");
  EXPECT_EQ(preview.PageIndex(), 1);
  ASSERT_NE(bar.CurrentHit(), nullptr);
  EXPECT_EQ(bar.lblFindResult->text(), " 1 of 1");
  EXPECT_GT(HitPixels(preview.PageView()->grab().toImage()), 30);

  // Five lines of road transport on the first two pages, found without
  // regard to case from the page shown, round past the last to the first.
  search("road - ROAD");
  // The search starts at page index 1, left by the search before. Hits 1 to 3 lie on the first
  // page, so the first one from here is number 4.
  EXPECT_EQ(bar.lblFindResult->text(), " 4 of 5");  // the first on the second page
  EXPECT_EQ(preview.PageIndex(), 1);
  QTest::keyClick(&preview, Qt::Key_F3);
  EXPECT_EQ(bar.lblFindResult->text(), " 5 of 5");
  QTest::keyClick(&preview, Qt::Key_F3);
  EXPECT_EQ(bar.lblFindResult->text(), " 1 of 5");
  EXPECT_EQ(preview.PageIndex(), 0);
  // Going back from hit 1 wraps round to the last, and the page follows it.
  QTest::keyClick(&preview, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(bar.lblFindResult->text(), " 5 of 5");
  EXPECT_EQ(preview.PageIndex(), 1);
  QTest::keyClick(bar.ebFindText, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(bar.lblFindResult->text(), " 4 of 5");
  bar.actFindNext->trigger();
  EXPECT_EQ(bar.lblFindResult->text(), " 5 of 5");

  // Backwards from the last page: the last hit on it or before it.
  search("agent's reference");
  EXPECT_EQ(preview.PageIndex(), 2);
  search("road transport", Qt::ShiftModifier);
  EXPECT_EQ(bar.lblFindResult->text(), " 5 of 5");

  // Nothing found: said so, the page stays, nothing is marked.
  search("Nowhere on the form");
  EXPECT_EQ(bar.lblFindResult->text(), QString(" ") + NotFoundText);
  EXPECT_EQ(bar.CurrentHit(), nullptr);
  // Still the second page, where hit 5 of the previous search was.
  EXPECT_EQ(preview.PageIndex(), 1);
  EXPECT_EQ(HitPixels(preview.PageView()->grab().toImage()), 0);
}

// A character the printout cannot hold is on no page: a search for it finds
// nothing, rather than the question marks that stand in the printout.
TEST_F(PreviewTest, ASearchWithACharacterThePrintoutCannotHoldFindsNothing) {
  auto form = report::test::MakeDIReturn(1);
  form->SetFieldValue(diEntityName, "Who? Caf\xE9 Pty Ltd");
  report::TdmPrintDI print;
  print.FormFile = form.get();
  print.FormValid = true;
  TfmPreview preview(print.Print());
  preview.show();
  TPreviewSearchBar &bar = *preview.SearchBar();
  // If the euro sign were turned into a question mark, "Who€" would become "Who?" and match once,
  // as the fourth case does. Each search must therefore be refused before any such replacement.
  const std::pair<QString, QString> Cases[] = {
      {QString::fromUtf8("Who\u20AC"), QString(" ") + NotFoundText},
      {QString::fromUtf8("\u20AC"), QString(" ") + NotFoundText},
      {QString::fromUtf8("Caf\u00E9 \u0141"), QString(" ") + NotFoundText},
      {"Who?", " 1 of 1"},
      {QString::fromUtf8("caf\u00C9"), " 1 of 1"},  // a Latin-1 letter, without regard to case
  };
  for (const auto &[Text, Result] : Cases) {
    bar.ebFindText->setText(Text);
    QTest::keyClick(bar.ebFindText, Qt::Key_Return);
    EXPECT_EQ(bar.lblFindResult->text(), Result) << Text.toStdString();
    // A current hit exists exactly when the label does not report a failed search.
    EXPECT_EQ(bar.CurrentHit() != nullptr, Result != QString(" ") + NotFoundText) << Text.toStdString();
  }
}

TEST_F(PreviewTest, PrintsThroughTheDialogsPrinterIntoAPdf) {
  for (bool valid : {true, false}) {
    TfmPreview preview(Form(45, valid));
    const QString pdf = QString::fromStdString(Home.Root()) + (valid ? "/valid.pdf" : "/invalid.pdf");
    int dialogs = 0;
    // Stands in for the print dialog. It checks the settings the preview made beforehand, then
    // redirects the printer into a file; true means the user accepted.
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
    // pdftotext ends each page with a form feed, so three of them mean three pages.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);  // three pages
    for (const char *expected :
         {"Tax Zemra 2008 DI Form - Energy Grants Credit Scheme", "CLAIM TYPE", "Energy Grants Credit scheme",
          "CLAIM INFORMATION", "01/07/2007", "Activity", "ROAD - Road Transport", "CNG - Compressed Natural Gas",
          "1044", "Date declaration made", "GENERIC PAYMENTS SYSTEM", "Entity's Declaration",
          "Kestrel Haulage Pty Ltd", "Tax Agent's Declaration", "Agent's Reference No.",
          "THIS FORM CANNOT BE LODGED WITH THE ATO AS A PAPER REPRESENTATION OF THE FORM.", "05/07/2008 09:03:07"})
      EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Found must equal not valid: both warnings are required on an invalid form and forbidden on a
    // valid one.
    EXPECT_EQ(text.find(report::InvalidFormText) != std::string::npos, !valid);
    EXPECT_EQ(text.find(report::DoNotSignText) != std::string::npos, !valid);
  }
}

TEST_F(PreviewTest, AClaimLineHigherThanAPageReadsWholeInTheExportedPdf) {
  // A quantity of 400 numbered words, some 2,400 characters.
  auto form = report::test::MakeDIReturn(2);
  std::vector<std::string> items = form->ReadMultiValue(diClaimLines);
  items[5].clear();
  // Each word is a space, a Q and four digits, such as " Q0007", so 400 of them make 2,400
  // characters.
  for (int i = 1; i <= 400; ++i) items[5] += QString(" Q%1").arg(i, 4, 10, QChar('0')).toStdString();
  form->SetMultiValue(diClaimLines, items);
  report::TdmPrintDI print;
  print.FormFile = form.get();
  const report::TReportDocument document = print.Print();
  ASSERT_GE(document.Pages.size(), 4u);
  const QString pdf = QString::fromStdString(Home.Root()) + "/tall.pdf";
  // Goes straight to the registered exporter, without a preview window or a printer.
  report::FileExporters().Find("pdf")->ExportToFile(document, pdf.toStdString());
  const std::string text = PdfText(pdf);
  // Only a Q followed by a digit is taken, which passes over ordinary words. atoi reads "0007" as
  // 7 and stops at the first character that is no digit.
  std::vector<int> numbers, expected;
  for (size_t at = text.find('Q'); at != std::string::npos; at = text.find('Q', at + 1))
    if (std::isdigit(static_cast<unsigned char>(text[at + 1]))) numbers.push_back(std::atoi(text.c_str() + at + 1));
  for (int i = 1; i <= 400; ++i) expected.push_back(i);
  // Comparing the whole sequence shows that no word is lost, repeated or out of order where the
  // line breaks across pages.
  EXPECT_EQ(numbers, expected);
  EXPECT_NE(text.find("AGRI - Agriculture"), std::string::npos);
  EXPECT_NE(text.find("LIKE - Like Fuels"), std::string::npos);
}

TEST_F(PreviewTest, PrintsOnlyTheChosenPagesAndNothingWhenTheDialogIsCancelled) {
  TfmPreview preview(Form(45, true));
  const QString pdf = QString::fromStdString(Home.Root()) + "/range.pdf";
  preview.RunPrintDialog = [&](QPrinter &printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPrintRange(QPrinter::PageRange);
    // Print ranges count from 1, so this is the third page alone, at page index 2.
    printer.setFromTo(3, 3);
    return true;
  };
  preview.PrintClick();
  const std::string text = PdfText(pdf);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  EXPECT_NE(text.find("Tax Agent's Declaration"), std::string::npos);
  // This heading belongs to a page outside the range.
  EXPECT_EQ(text.find("CLAIM TYPE"), std::string::npos);

  const QString cancelled = QString::fromStdString(Home.Root()) + "/cancelled.pdf";
  // The output file is named before the refusal, so its absence afterwards shows that printing
  // never began.
  preview.RunPrintDialog = [&](QPrinter &printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(cancelled);
    return false;
  };
  preview.PrintClick();
  EXPECT_FALSE(QFile::exists(cancelled));
  // Cancelling is no error, so no message may appear.
  EXPECT_TRUE(Dialogs.Shown.empty());
}

}  // namespace
}  // namespace zm
