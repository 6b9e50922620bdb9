// The PDF, RTF and XLS exporters: a valid and an invalid return of 20
// claim lines exported in each format and read back with independent
// readers (pdftotext, unrtf, xlrd); the registry by extension; a failed
// export leaves no partial file and an existing file as it was.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <limits>
#include <tuple>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/tests/TestEnvironment.h"
#include "report/PrintDI.h"
#include "report/export/FileExporter.h"
#include "report/export/RtfExporter.h"
#include "report/export/XlsExporter.h"
#include "report/export/tests/ExportTestSupport.h"
#include "report/tests/DIReturn.h"

namespace zm::report {
namespace {

using test::Count;

TReportDocument Form(int lines, bool valid) {
  auto form = test::MakeDIReturn(lines);
  TdmPrintDI print;
  print.FormFile = form.get();
  print.FormValid = valid;
  print.Clock = [] { return TPrintTime{2008, 7, 5, 9, 3, 7}; };
  return print.Print();
}

// The texts every export of the form must hold, with the claim lines.
std::vector<std::string> FormTexts(int lines) {
  std::vector<std::string> texts = {"EIN:",
                                    "123 456 782",
                                    "53 004 085 616",
                                    "Tax Zemra 2008 DI Form - Energy Grants Credit Scheme",
                                    "CLAIM TYPE",
                                    "Energy Grants Credit scheme",
                                    "Claim Application",
                                    "CLAIM INFORMATION",
                                    "01/07/2007",
                                    "30/06/2008",
                                    "Fuel Type",
                                    "Date declaration made",
                                    "15/07/2008",
                                    "GENERIC PAYMENTS SYSTEM",
                                    "Kestrel Haulage Pty Ltd",
                                    "Tax Agent's Declaration",
                                    "KESTREL01",
                                    "55501234",
                                    "THIS FORM CANNOT BE LODGED WITH THE ATO AS A PAPER REPRESENTATION OF THE FORM."};
  const char *activities[] = {"ROAD - Road Transport",    "AGRI - Agriculture",       "ELEC - Generate Electricity",
                              "FISH - Fishing",           "FSTY - Forestry",          "MARI - Marine Transport",
                              "MINE - Mining Operations", "NURS - Nursing & Medical", "SPEC - Specified Industrial",
                              "RAIL - Rail Transport",    "BURN - Burner Use"};
  for (int i = 0; i < lines; ++i) {
    texts.push_back(activities[i % 11]);
    texts.push_back(std::to_string(1000 + i));
  }
  texts.push_back("CNG - Compressed Natural Gas");
  return texts;
}

// The text a reader finds in an exported file.
std::string ReadBack(const std::string &ext, const std::string &file) {
  if (ext == "pdf") return test::Run("pdftotext -layout '" + file + "' - 2>&1");
  if (ext == "rtf") return test::Run("unrtf --text '" + file + "' 2>&1");
  return test::Run("/usr/bin/python3 '" ZM_READ_XLS "' '" + file + "' 2>&1");
}

class FileExport : public ::testing::Test {
 protected:
  testing::TTempFolder Dir;
};

TEST_F(FileExport, AreFoundByTheirDefaultExtensionInRegistrationOrder) {
  const auto &exporters = FileExporters().Exporters();
  ASSERT_EQ(exporters.size(), 3u);
  EXPECT_EQ(exporters[0]->DefaultExtension(), "pdf");
  EXPECT_EQ(exporters[1]->DefaultExtension(), "rtf");
  EXPECT_EQ(exporters[2]->DefaultExtension(), "xls");
  EXPECT_EQ(FileExporters().Find("PDF"), exporters[0].get());  // without regard to case
  EXPECT_EQ(FileExporters().Find("Xls"), exporters[2].get());
  EXPECT_EQ(FileExporters().Find("doc"), nullptr);
  EXPECT_EQ(FileExporters().Find(""), nullptr);
  // The export settings of the pack: 40-bit PDF encryption kept, but off;
  // the Excel grid in thousandths of a millimetre.
  const TExportSettings &settings = exporters[0]->Settings;
  EXPECT_EQ(settings.PdfEncryptionLevel, 40);
  EXPECT_FALSE(settings.PdfEncrypted);
  EXPECT_EQ(settings.ExcelGridHeight, 4234);
  EXPECT_EQ(settings.ExcelGridWidth, 16934);
}

TEST_F(FileExport, ValidAndInvalidReturnsReadBackInEveryFormat) {
  for (bool valid : {true, false}) {
    const TReportDocument document = Form(20, valid);
    ASSERT_GE(document.Pages.size(), 2u);
    for (const char *ext : {"pdf", "rtf", "xls"}) {
      SCOPED_TRACE(std::string(ext) + (valid ? " valid" : " invalid"));
      const std::string file = Dir / (std::string(valid ? "valid." : "invalid.") + ext);
      FileExporters().Find(ext)->ExportToFile(document, file);
      const std::string text = ReadBack(ext, file);
      for (const std::string &expected : FormTexts(20)) EXPECT_NE(text.find(expected), std::string::npos) << expected;
      // The red marks: the footer's on every page, "Do not sign" in both
      // signature boxes; none on a valid return.
      const size_t pages = document.Pages.size();
      EXPECT_EQ(Count(text, InvalidFormText), valid ? 0 : pages);
      EXPECT_EQ(Count(text, DoNotSignText), valid ? 0u : 2u);
      if (std::string(ext) == "xls") {
        // The marks' cells are red, the form's texts are not.
        size_t redCells = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
          if (line.find("\tred\t") != std::string::npos) {
            ++redCells;
            EXPECT_TRUE(line.find(InvalidFormText) != std::string::npos ||
                        line.find(DoNotSignText) != std::string::npos)
                << line;
          }
        EXPECT_EQ(redCells, valid ? 0 : pages + 2);
      }
    }
  }
}

TEST_F(FileExport, PdfEmbedsLiberationSansAndCompressesItsStreams) {
  const std::string file = Dir / "form.pdf";
  FileExporters().Find("pdf")->ExportToFile(Form(20, false), file);
  const std::string fonts = test::Run("pdffonts '" + file + "'");
  EXPECT_EQ(Count(fonts, "LiberationSans"), 2u) << fonts;  // regular and bold
  EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
  std::istringstream rows(fonts);
  std::string row;
  std::getline(rows, row);
  std::getline(rows, row);
  for (std::string line; std::getline(rows, line);) EXPECT_NE(line.find(" yes "), std::string::npos) << line;
  // Page content and font files are compressed: no text operators in clear.
  const std::string bytes = test::ReadFile(file);
  EXPECT_GE(Count(bytes, "/FlateDecode"), 4u);
  EXPECT_EQ(Count(bytes, "Kestrel Haulage"), 0u);
  EXPECT_EQ(test::Run("pdfinfo '" + file + "' | grep -c '^Encrypted: *no'"), "1\n");
  EXPECT_NE(test::Run("pdfinfo '" + file + "'").find("595.276 x 841.89 pts (A4)"), std::string::npos);
}

TEST_F(FileExport, RtfHasOneFramePerTextAndOnePageBreakBetweenPages) {
  const TReportDocument document = Form(20, false);
  const std::string rtf = FileExporters().Find("rtf")->Render(document);
  size_t texts = 0;
  for (const TPage &page : document.Pages)
    for (const TPageItem &item : page.Items) texts += std::holds_alternative<TTextItem>(item);
  EXPECT_EQ(Count(rtf, "\\pvpg\\phpg\\posx"), texts);
  EXPECT_EQ(Count(rtf, "\\page\n"), document.Pages.size() - 1);
  EXPECT_EQ(Count(rtf, "\\cf2 "), document.Pages.size() + 2);  // the red marks
  for (char c : rtf) EXPECT_TRUE(c == '\n' || (c >= 32 && c <= 126)) << int(c);
  // The bullets of the agent's declaration carry a degree sign.
  EXPECT_NE(rtf.find("     \\'b0     I have prepared"), std::string::npos);
  EXPECT_EQ(RtfEscape("a\\b{c}\xe9\x01"), "a\\\\b\\{c\\}\\'e9\\'01");
}

TEST_F(FileExport, XlsPlacesTextsOnThePositionalGrid) {
  // One text at 20 mm from the left, 10 mm from the top: row 2, column 1.
  TReportDocument document;
  TPage page;
  TTextItem text;
  text.Text = "Grid";
  text.X = 20;
  text.Baseline = 10;
  text.Width = 8;
  text.Frame = {20, 6, 30, 5};
  page.Items.push_back(text);
  text.Text = "Right";
  text.X = 60;
  text.Width = 9;
  text.Align = TAlign::Right;  // anchored at its right end, 69 mm: column 4
  page.Items.push_back(text);
  document.Pages = {page, page};
  const std::string file = Dir / "grid.xls";
  FileExporters().Find("xls")->ExportToFile(document, file);
  // A page is 71 rows of 4.234 mm.
  EXPECT_EQ(ReadBack("xls", file),
            "Report\t2\t1\tblack\tGrid\nReport\t2\t4\tblack\tRight\n"
            "Report\t73\t1\tblack\tGrid\nReport\t73\t4\tblack\tRight\n");
}

// The UTF-8 form of a Latin-1 text, as the reader prints it.
std::string Utf8(const std::string &latin1) {
  std::string out;
  for (char c : latin1) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80) {
      out += c;
    } else {
      out += char(0xC0 | (u >> 6));
      out += char(0x80 | (u & 0x3F));
    }
  }
  return out;
}

TEST_F(FileExport, XlsGivesEveryPrintedTextACellOfItsOwn) {
  // Returns of 19 to 60 claim lines move the form's closing texts through
  // every position of a page, wrapped paragraphs among them; one reader run
  // reads every workbook. Blank texts print nothing and make no cell.
  std::map<std::string, std::vector<std::string>> expected, cells;
  std::string command = "/usr/bin/python3 '" ZM_READ_XLS "'";
  for (int lines = 19; lines <= 60; ++lines) {
    const TReportDocument document = Form(lines, lines % 2 == 0);
    const std::string file = Dir / ("lines" + std::to_string(lines) + ".xls");
    FileExporters().Find("xls")->ExportToFile(document, file);
    std::vector<std::string> &texts = expected[file];
    for (const TPage &page : document.Pages)
      for (const std::string &text : PageTexts(page))
        if (text.find_first_not_of(' ') != std::string::npos) texts.push_back(Utf8(text));
    std::sort(texts.begin(), texts.end());
    command += " '" + file + "'";
  }
  std::istringstream out(test::Run(command + " 2>&1"));
  std::vector<std::string> *current = nullptr;
  for (std::string line; std::getline(out, line);) {
    if (line.rfind("=== ", 0) == 0) {
      current = &cells[line.substr(4)];
      continue;
    }
    ASSERT_NE(current, nullptr) << line;
    size_t at = 0;
    for (int tab = 0; tab < 4 && at != std::string::npos; ++tab) at = line.find('\t', at + (tab > 0));
    ASSERT_NE(at, std::string::npos) << line;
    current->push_back(line.substr(at + 1));
  }
  for (auto &[file, texts] : expected) {
    std::vector<std::string> found = cells[file], missing, extra;
    std::sort(found.begin(), found.end());
    std::set_difference(texts.begin(), texts.end(), found.begin(), found.end(), std::back_inserter(missing));
    std::set_difference(found.begin(), found.end(), texts.begin(), texts.end(), std::back_inserter(extra));
    EXPECT_EQ(missing, std::vector<std::string>{}) << file;
    EXPECT_EQ(extra, std::vector<std::string>{}) << file;
  }
}

TEST_F(FileExport, AFailedExportLeavesNoPartialFileAndTheOldFileAsItWas) {
  const TReportDocument document = Form(20, true);
  // A folder that does not exist.
  const std::string missing = Dir / "missing/form.pdf";
  try {
    FileExporters().Find("pdf")->ExportToFile(document, missing);
    ADD_FAILURE() << "no error";
  } catch (const EExportError &e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + missing + "\". No such file or directory");
  }
  EXPECT_FALSE(std::filesystem::exists(missing));

  // A full disk (a file-size limit that holds for every user): the file
  // that was there stays as it was, and nothing else is left.
  const std::string existing = Dir / "form.rtf";
  test::WriteFile(existing, "the old file");
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  for (const char *ext : {"pdf", "rtf", "xls"}) {
    const std::string target = std::string(ext) == "rtf" ? existing : Dir / (std::string("form.") + ext);
    EXPECT_THROW(FileExporters().Find(ext)->ExportToFile(document, target), EExportError) << ext;
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(test::ReadFile(existing), "the old file");
  std::vector<std::string> left;
  for (const auto &entry : std::filesystem::directory_iterator(Dir.Path())) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"form.rtf"});
}

// Found by outside testing: an export over a FIFO, directly or through a
// link, replaced it with a plain file. It is refused with the reason, and the
// FIFO and the link stay.
TEST_F(FileExport, AnExportOverAFifoIsRefusedAndLeavesIt) {
  const TReportDocument document = Form(1, true);
  const std::string fifo = Dir / "form.fifo", link = Dir / "form.pdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_symlink("form.fifo", link);
  for (const std::string &target : {fifo, link}) {
    for (const char *ext : {"pdf", "rtf", "xls"}) {
      try {
        FileExporters().Find(ext)->ExportToFile(document, target);
        ADD_FAILURE() << "no error " << ext;
      } catch (const EExportError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + target + "\". " + target + " is not a regular file");
      }
    }
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// An export through a link that another user put in a shared sticky folder
// is refused with the link's name, and the file it points at stays.
TEST_F(FileExport, AnExportThroughAnotherUsersLinkInASharedFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser: a link of another user";
  const std::string pub = Dir / "pub", link = pub + "/form.pdf", target = Dir / "kept.pdf";
  ASSERT_EQ(::mkdir(pub.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(pub.c_str(), 01777), 0);
  test::WriteFile(target, "kept");
  std::filesystem::create_symlink(target, link);
  ASSERT_EQ(::lchown(link.c_str(), 60003, 60003), 0);
  try {
    FileExporters().Find("pdf")->ExportToFile(Form(1, true), link);
    ADD_FAILURE() << "exported through the link";
  } catch (const EExportError &e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + link + "\". " + link +
                                         " is a link that another user put in a shared folder; it is not followed");
  }
  EXPECT_EQ(test::ReadFile(target), "kept");
}

// The errno the stand-in writer refuses with.
int gRefusal = 0;
bool Refuse(const std::string &, std::string_view, int *error) {
  *error = gRefusal;
  return false;
}

// The message of an export of the document to file by an ordinary user (a
// child process gives up root where the test runs as root, for user 65534),
// "no error" when it was written.
std::string ExportAsOrdinaryUser(const TReportDocument &document, const std::string &ext, const std::string &file) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    std::string message = "no error";
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      message = "cannot give up root";
    else
      try {
        FileExporters().Find(ext)->ExportToFile(document, file);
      } catch (const EExportError &e) {
        message = e.what();
      }
    (void)!::write(pipe[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  char buffer[512];
  const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
  ::close(pipe[0]);
  ::waitpid(child, nullptr, 0);
  return std::string(buffer, size_t(std::max<ssize_t>(n, 0)));
}

TEST_F(FileExport, AFolderThatCannotBeWrittenGivesTheRealReason) {
  const TReportDocument document = Form(1, true);
  // The kernel's own refusal: a folder that exists without write
  // permission, written by a process that is not the superuser.
  const std::string locked = Dir / "locked";
  ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
  ASSERT_EQ(::chmod(Dir.Path().c_str(), 0711), 0);
  EXPECT_EQ(ExportAsOrdinaryUser(document, "xls", locked + "/form.xls"),
            "Cannot create file \"" + locked + "/form.xls\". Permission denied");
  EXPECT_FALSE(std::filesystem::exists(locked + "/form.xls"));

  // Refusals a test cannot make for real, from a stand-in writer: the
  // message carries the writer's own reason.
  const std::pair<int, const char *> reasons[] = {{EACCES, "Permission denied"},
                                                  {EROFS, "Read-only file system"},
                                                  {ENOSPC, "No space left on device"},
                                                  {EDQUOT, "Disk quota exceeded"},
                                                  {0, "Write error"}};
  detail::SetFileWriter(Refuse);
  for (const auto &[error, reason] : reasons) {
    gRefusal = error;
    for (const char *ext : {"pdf", "rtf", "xls"}) {
      const std::string file = Dir / (std::string("form.") + ext);
      try {
        FileExporters().Find(ext)->ExportToFile(document, file);
        ADD_FAILURE() << "no error " << ext;
      } catch (const EExportError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + file + "\". " + reason);
      }
    }
  }
  detail::SetFileWriter(nullptr);
}

// Found by outside testing: an export replaced a file that its user may not
// write, in a folder the user may write into: another user's file became
// the exporter's, and the user's own read-only file was replaced. Such a
// file is refused as writing over it would be, and stays as it was.
TEST_F(FileExport, AFileTheUserMayNotWriteIsRefusedAndStays) {
  const TReportDocument document = Form(1, true);
  const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
  const std::string folder = Dir / "writable";
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(Dir.Path().c_str(), 0711), 0);
  ASSERT_EQ(::chown(folder.c_str(), user, static_cast<gid_t>(-1)), 0);
  struct TCase {
    const char *name;
    uid_t owner;
    mode_t mode;
  };
  std::vector<TCase> cases = {{"the user's own read-only file", user, 0444}};
  if (::geteuid() == 0) cases.push_back({"another user's file", 60003, 0644});
  for (const TCase &c : cases)
    for (const char *ext : {"pdf", "rtf", "xls"}) {
      const std::string file = folder + "/form." + ext;
      test::WriteFile(file, "kept");
      ASSERT_EQ(::chown(file.c_str(), c.owner, static_cast<gid_t>(-1)), 0);
      ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
      EXPECT_EQ(ExportAsOrdinaryUser(document, ext, file), "Cannot create file \"" + file + "\". Permission denied")
          << c.name;
      EXPECT_EQ(test::ReadFile(file), "kept") << c.name;
      struct stat st {};
      EXPECT_TRUE(::stat(file.c_str(), &st) == 0 && st.st_uid == c.owner && (st.st_mode & 07777) == c.mode) << c.name;
    }
}

// One page with a text, a line and a box, every position on the paper.
TReportDocument SmallReport() {
  TReportDocument document;
  TPage page;
  TTextItem text;
  text.Text = "Edge";
  text.X = 0;
  text.Baseline = 297;
  text.Width = 10;
  text.Frame = {0, 292, 210, 5};
  page.Items.push_back(text);
  page.Items.push_back(TLineItem{0, 0, 210, 297, 0.2});
  page.Items.push_back(TBoxItem{{10, 10, 200, 287}, 0.5});
  document.Pages = {page, page};
  return document;
}

TEST_F(FileExport, PageModelsNoFormatCanHoldAreRefusedWithTheReason) {
  const double NaN = std::numeric_limits<double>::quiet_NaN(), Inf = std::numeric_limits<double>::infinity();
  auto text = [](TReportDocument &d, size_t page = 0) -> TTextItem & { return std::get<TTextItem>(d.Pages[page].Items[0]); };
  auto line = [](TReportDocument &d) -> TLineItem & { return std::get<TLineItem>(d.Pages[0].Items[1]); };
  auto box = [](TReportDocument &d) -> TBoxItem & { return std::get<TBoxItem>(d.Pages[0].Items[2]); };
  const std::string notNumber = "Page 1 of the report holds a position or size that is not a number.";
  const std::string offPaper = "Page 1 of the report holds an item that lies off the paper.";
  const std::string badSize = "Page 1 of the report holds a font size, pen width or size out of range.";
  const std::string paper = "The report's paper size is out of range.";
  struct TCase {
    const char *Name;
    std::function<void(TReportDocument &)> Change;
    std::string Reason;
  };
  const TCase cases[] = {
      {"no pages", [](TReportDocument &d) { d.Pages.clear(); }, "The report has no pages."},
      {"NaN text position", [&](TReportDocument &d) { text(d).X = NaN; }, notNumber},
      {"infinite baseline", [&](TReportDocument &d) { text(d).Baseline = Inf; }, notNumber},
      {"NaN frame", [&](TReportDocument &d) { text(d).Frame.Height = NaN; }, notNumber},
      {"NaN font size", [&](TReportDocument &d) { text(d).Font.Size = NaN; }, notNumber},
      {"NaN line end", [&](TReportDocument &d) { line(d).Y2 = NaN; }, notNumber},
      {"infinite box", [&](TReportDocument &d) { box(d).Rect.Width = -Inf; }, notNumber},
      {"NaN pen", [&](TReportDocument &d) { box(d).PenWidth = NaN; }, notNumber},
      {"fault on the second page",
       [&](TReportDocument &d) { text(d, 1).X = NaN; },
       "Page 2 of the report holds a position or size that is not a number."},
      {"text below the page", [&](TReportDocument &d) { text(d).Baseline = 1e9; }, offPaper},
      {"text left of the page", [&](TReportDocument &d) { text(d).X = -1; }, offPaper},
      {"frame past the page", [&](TReportDocument &d) { text(d).Frame.Width = 211; }, offPaper},
      {"line end past the page", [&](TReportDocument &d) { line(d).X2 = 4e9; }, offPaper},
      {"box past the page", [&](TReportDocument &d) { box(d).Rect.Top = 300; }, offPaper},
      {"box of negative height", [&](TReportDocument &d) { box(d).Rect.Height = -1; }, offPaper},
      {"font of no size", [&](TReportDocument &d) { text(d).Font.Size = 0; }, badSize},
      {"font past Excel's largest", [&](TReportDocument &d) { text(d).Font.Size = 410; }, badSize},
      {"text of negative width", [&](TReportDocument &d) { text(d).Width = -1; }, badSize},
      {"text wider than any frame", [&](TReportDocument &d) { text(d).Width = 1e300; }, badSize},
      {"negative pen", [&](TReportDocument &d) { line(d).PenWidth = -0.1; }, badSize},
      {"NaN paper", [&](TReportDocument &d) { d.Paper.Height = NaN; }, paper},
      {"paper of no width", [](TReportDocument &d) { d.Paper.Width = 0; }, paper},
      {"paper past the largest PDF page", [](TReportDocument &d) { d.Paper.Height = 1e12; }, paper},
      {"margins wider than the paper", [](TReportDocument &d) { d.Paper.Margin = 105; }, paper},
  };
  for (const char *ext : {"pdf", "rtf", "xls"}) {
    const TFileExporter &exporter = *FileExporters().Find(ext);
    EXPECT_NO_THROW(exporter.Render(SmallReport())) << ext;  // every edge of the paper is on it
    for (const TCase &c : cases) {
      TReportDocument document = SmallReport();
      c.Change(document);
      try {
        exporter.Render(document);
        ADD_FAILURE() << ext << ": " << c.Name << " was not refused";
      } catch (const EExportError &e) {
        EXPECT_EQ(std::string(e.what()), c.Reason) << ext << ": " << c.Name;
      }
    }
  }

  // What only a worksheet cannot hold: more rows than it has (a page is 71
  // rows), or a page wider than its columns.
  TReportDocument long_ = SmallReport();
  long_.Pages.resize(65536 / 71 + 1, long_.Pages[0]);
  TXlsExporter narrow;
  narrow.Settings.ExcelGridWidth = 100;  // 0.1 mm columns: 2,100 of them
  const std::tuple<const TFileExporter *, TReportDocument, std::string> xlsCases[] = {
      {FileExporters().Find("xls"), long_, "The report has too many pages for an Excel worksheet."},
      {&narrow, SmallReport(), "The report is too wide for an Excel worksheet."}};
  for (const auto &[exporter, document, reason] : xlsCases) {
    try {
      exporter->Render(document);
      ADD_FAILURE() << reason;
    } catch (const EExportError &e) {
      EXPECT_EQ(std::string(e.what()), reason);
    }
  }
  long_.Pages.resize(65536 / 71);  // as many pages as fit
  EXPECT_NO_THROW(FileExporters().Find("xls")->Render(long_));
}

}  // namespace
}  // namespace zm::report
