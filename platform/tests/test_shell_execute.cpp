#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/ShellExecute.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

using testing::ReadFile;
using testing::TTempFolder;
using testing::WaitFor;
using testing::WriteFile;

// A folder of stand-in programs on PATH that write their arguments, one a
// line, to <name>.args.
struct TFakeDesktop {
  TTempFolder Dir;
  testing::TEnvironment Env;
  TFakeDesktop() {
    std::filesystem::create_directories(Dir / "bin");
    for (const char *name : {"xdg-open", "lp"}) Program(name);
    Env.Set("PATH", Dir / "bin");
  }
  void Program(const std::string &name) {
    const std::string path = Dir / ("bin/" + name);
    WriteFile(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + (Dir / name) +
                        ".args.part\"\n/bin/mv \"" + (Dir / name) + ".args.part\" \"" + (Dir / name) + ".args\"\n");
    ::chmod(path.c_str(), 0755);
  }
  // Waits for the record to appear, as the program runs in a process of its own. A test that
  // starts the same program twice must remove the first record, or it would read the old one.
  std::string Args(const std::string &name) {
    const std::string path = Dir / (name + ".args");
    WaitFor([&] { return std::filesystem::exists(path); });
    return ReadFile(path);
  }
};

TEST(ShellExecute, StartsTheDesktopProgramsWithAnArgumentList) {
  TFakeDesktop desktop;
  TTempFolder docs;
  // A shell would split this name at the blanks and the semicolon. Getting it back as one line
  // shows that it travelled as a single argument.
  const std::string doc = docs / "return; rm -rf x.pdf";
  WriteFile(doc, "%PDF");

  EXPECT_GT(ShellExecuteFile(TShellOperation::Open, doc, "ignored"), 32);
  // The parameter string "ignored" does not show up: parameters are not passed on when a document
  // is opened.
  EXPECT_EQ(desktop.Args("xdg-open"), doc + "\n");
  std::filesystem::remove(desktop.Dir / "xdg-open.args");

  EXPECT_GT(ShellExecuteFile(TShellOperation::Print, doc, ""), 32);
  EXPECT_EQ(desktop.Args("lp"), doc + "\n");

  EXPECT_GT(ShellExecuteFile(TShellOperation::Explore, docs.Path(), ""), 32);
  EXPECT_EQ(desktop.Args("xdg-open"), docs.Path() + "\n");
}

TEST(ShellExecute, AWebAddressGoesToTheDesktopAsItStands) {
  TFakeDesktop desktop;
  EXPECT_GT(ShellExecuteFile(TShellOperation::Open, "HTTPS://www.pellamzemra.example/", ""), 32);
  EXPECT_EQ(desktop.Args("xdg-open"), "HTTPS://www.pellamzemra.example/\n");
  // Only an address without blanks counts; anything else is a file name.
  EXPECT_EQ(ShellExecuteFile(TShellOperation::Open, "https://x.example/ a", ""), 3);
  // Other schemes are not taken as web addresses either, so this is looked up as a path whose
  // folder does not exist.
  EXPECT_EQ(ShellExecuteFile(TShellOperation::Open, "ftp://x.example/", ""), 3);
}

TEST(ShellExecute, ARelativeNameBecomesAnAbsolutePath) {
  TFakeDesktop desktop;
  TTempFolder docs;
  // Passed on as it stands, this name would look like an option to the program that receives it;
  // an absolute path begins with a slash.
  WriteFile(docs / "-n.txt", "x");
  char *cwd = ::getcwd(nullptr, 0);
  ASSERT_EQ(::chdir(docs.Path().c_str()), 0);
  // The result is checked after the old working folder is restored, so later tests do not start in
  // a folder that is gone.
  int result = ShellExecuteFile(TShellOperation::Open, "-n.txt", "");
  ASSERT_EQ(::chdir(cwd), 0);
  std::free(cwd);
  EXPECT_GT(result, 32);
  EXPECT_EQ(desktop.Args("xdg-open"), docs / "-n.txt\n");
}

TEST(ShellExecute, AProgramIsStartedWithItsParameters) {
  TFakeDesktop desktop;
  desktop.Program("ZemraKestrom.exe");
  // Quotes group a parameter and are dropped, and a run of blanks separates just once: the string
  // gives RETURN=5, DIR=/a b and READONLY, with no empty argument between them.
  EXPECT_GT(ShellExecuteFile(TShellOperation::Open, desktop.Dir / "bin/ZemraKestrom.exe",
                             "RETURN=5 \"DIR=/a b\"  READONLY"),
            32);
  EXPECT_EQ(desktop.Args("ZemraKestrom.exe"), "RETURN=5\nDIR=/a b\nREADONLY\n");
}

TEST(ShellExecute, AnExecutableDocumentIsOpenedNotRun) {
  TFakeDesktop desktop;
  TTempFolder docs;
  // The execute bit alone must not make a file a program; its content is a PDF, so it goes to the
  // desktop's opener.
  WriteFile(docs / "form.pdf", "%PDF-1.4");
  ::chmod((docs / "form.pdf").c_str(), 0755);
  EXPECT_GT(ShellExecuteFile(TShellOperation::Open, docs / "form.pdf", ""), 32);
  EXPECT_EQ(desktop.Args("xdg-open"), docs / "form.pdf\n");
}

TEST(ShellExecute, FailuresGiveTheShellsCodes) {
  TFakeDesktop desktop;
  TTempFolder docs;
  WriteFile(docs / "a.txt", "x");
  // The literal is split after \x7F because E is a hex digit and would be read as part of the
  // escape. The file starts like an ELF program but cannot be run.
  WriteFile(docs / "broken", "\x7F" "ELF but not a program at all");
  ::chmod((docs / "broken").c_str(), 0755);

  EXPECT_EQ(ShellExecuteFile(TShellOperation::Open, docs / "missing.txt", ""), ShellResult::FileNotFound);
  EXPECT_EQ(ShellExecuteFile(TShellOperation::Open, docs / "nofolder/a.txt", ""), ShellResult::PathNotFound);
  EXPECT_EQ(ShellExecuteFile(TShellOperation::Open, "", ""), ShellResult::FileNotFound);
  EXPECT_EQ(ShellExecuteFile(TShellOperation::Open, docs / "broken", ""), ShellResult::BadFormat);

  // This folder was never made, so neither xdg-open nor lp can be found.
  desktop.Env.Set("PATH", docs / "empty");
  EXPECT_EQ(ShellExecuteFile(TShellOperation::Open, docs / "a.txt", ""), ShellResult::NoAssociation);
  EXPECT_EQ(ShellExecuteFile(TShellOperation::Print, docs / "a.txt", ""), ShellResult::NoAssociation);

  // Programs of the desktop's names in the current folder are never taken,
  // whatever empty or relative entries PATH holds.
  desktop.Env.Set("PATH", ":.:bin");
  char *cwd = ::getcwd(nullptr, 0);
  ASSERT_EQ(::chdir(desktop.Dir.Path().c_str()), 0);
  std::filesystem::copy_file("bin/xdg-open", "xdg-open");
  ::chmod("xdg-open", 0755);
  const int open = ShellExecuteFile(TShellOperation::Open, docs / "a.txt", "");
  const int print = ShellExecuteFile(TShellOperation::Print, docs / "a.txt", "");
  ASSERT_EQ(::chdir(cwd), 0);
  std::free(cwd);
  EXPECT_EQ(open, ShellResult::NoAssociation);
  EXPECT_EQ(print, ShellResult::NoAssociation);
}

}  // namespace
}  // namespace zm
