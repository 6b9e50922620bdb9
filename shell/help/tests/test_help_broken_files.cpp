// Damaged help files: each is refused before chmlib reads it, and help shows
// the "cannot be read" box instead of ending the module. The variants are a
// help file compiled here with one header field set to 0, to its maximum or
// past the end of the file; data/broken/ holds a file that once made chmlib
// divide by zero while opening it (its LZX window size is 0). A file whose
// headers are sound but whose page reads as binary bytes gives the same box
// on every way to the page, and the page shown stays.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <chm_lib.h>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "shell/help/ChmFile.h"
#include "shell/help/ChmHeaderCheck.h"
#include "shell/help/HTMLHelp.h"
#include "shell/help/HelpPageText.h"
#include "shell/help/HelpViewer.h"

namespace zm {
namespace {

const std::string Reproducer = std::string(ZM_HELP_TEST_DATA) + "/broken/lzx_window_zero.chm";

std::string ReadBytes(const std::string &Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteBytes(const std::string &Path, const std::string &Bytes) {
  std::ofstream(Path, std::ios::binary) << Bytes;
}

uint64_t Field(const std::string &Bytes, uint64_t At, int Width) {
  uint64_t Value = 0;
  for (int I = Width - 1; I >= 0; --I) Value = (Value << 8) | static_cast<unsigned char>(Bytes[At + I]);
  return Value;
}

void SetField(std::string &Bytes, uint64_t At, int Width, uint64_t Value) {
  for (int I = 0; I < Width; ++I) Bytes[At + I] = static_cast<char>(Value >> (8 * I));
}

// A help file compiled in src from the pages given (names and texts), the
// first its default topic; answers its path.
std::string CompileHelp(const QString &src, const std::string &title,
                        const std::vector<std::pair<std::string, std::string>> &pages) {
  QDir().mkpath(src);
  const std::string Dir = src.toStdString();
  std::string Files;
  for (const auto &[Name, Text] : pages) {
    std::ofstream(Dir + "/" + Name) << Text;
    Files += Name + "\n";
  }
  std::ofstream(Dir + "/p.hhp") << "[OPTIONS]\nCompiled file=help.chm\nDefault topic=" << pages.front().first
                                << "\nDisplay compile progress=No\nTitle=" << title << "\n\n[FILES]\n" << Files;
  QProcess Chmcmd;
  Chmcmd.setWorkingDirectory(src);
  Chmcmd.start(ZM_CHMCMD, {"p.hhp"});
  Chmcmd.waitForFinished(30000);
  return Dir + "/help.chm";
}

// Where the header and the tables lie in a valid help file; the objects are
// found through chmlib itself.
struct TLayout {
  uint64_t Directory = 0;   // the directory header
  uint64_t FirstChunk = 0;  // the first directory chunk
  uint64_t ResetTable = 0;
  uint64_t ControlData = 0;
};

TLayout LayoutOf(const std::string &Path, const std::string &Bytes) {
  TLayout L;
  L.Directory = Field(Bytes, 0x48, 8);
  L.FirstChunk = L.Directory + 0x54;
  const uint64_t Data = Field(Bytes, 0x58, 8);
  chmFile *File = chm_open(Path.c_str());
  if (!File) return L;
  chmUnitInfo Info{};
  if (chm_resolve_object(File,
                         "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
                         "InstanceData/ResetTable",
                         &Info) == CHM_RESOLVE_SUCCESS)
    L.ResetTable = Data + Info.start;
  if (chm_resolve_object(File, "::DataSpace/Storage/MSCompressed/ControlData", &Info) == CHM_RESOLVE_SUCCESS)
    L.ControlData = Data + Info.start;
  chm_close(File);
  return L;
}

class BrokenHelpFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int Argc = 1;
    static char Name[] = "test_help_broken_files";
    static char *Argv[] = {Name, nullptr};
    if (!qApp) new QApplication(Argc, Argv);
    Dir = new QTemporaryDir;
    Valid = new std::string(CompileHelp(
        Dir->filePath("src"), "Valid",
        {{"Front_page.htm",
          "<html><head><title>Front</title></head><body><h1>Front</h1>" + std::string(3000, 'x') + "</body></html>"}}));
  }

  static void TearDownTestSuite() {
    delete Valid;
    delete Dir;
  }

  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(*Valid));
    SetDialogService(&Dialogs);
  }

  void TearDown() override {
    CloseHelp();
    ForgetHelpFileName();
    SetDialogService(nullptr);
  }

  // Opens the help file's front page and gives the texts of the boxes shown.
  std::vector<std::string> BoxesShownFor(const std::string &Path) {
    Dialogs.Shown.clear();
    InitHelp(Path);
    ShowHelpContext(0);
    std::vector<std::string> Texts;
    for (const auto &Box : Dialogs.Shown) Texts.push_back(Box.Text);
    return Texts;
  }

  static QTemporaryDir *Dir;
  static std::string *Valid;
  TScriptedDialogService Dialogs;
};

QTemporaryDir *BrokenHelpFileTest::Dir = nullptr;
std::string *BrokenHelpFileTest::Valid = nullptr;

TEST_F(BrokenHelpFileTest, TheReproducerGivesTheCannotBeReadBoxAndHelpGoesOn) {
  ASSERT_TRUE(std::filesystem::exists(Reproducer));
  EXPECT_FALSE(ChmHeadersAreSound(Reproducer));
  EXPECT_FALSE(TChmFile(Reproducer).IsOpen());
  EXPECT_EQ(BoxesShownFor(Reproducer),
            std::vector<std::string>{"The help file \"" + Reproducer + "\" cannot be read."});

  // A sound file afterwards is shown as usual.
  EXPECT_TRUE(BoxesShownFor(*Valid).empty());
  EXPECT_TRUE(ChmHeadersAreSound(ZM_HELP_FILE));
}

// Each header field chmlib divides by, allocates by or reads at, set to 0, to
// its maximum and past the end of the file: the file is refused. Left out are
// the values that still describe a sound file: a file header longer than the
// fields read, an uncompressed length past the file's end but inside its
// frames, a reset interval or windows per reset that wrap to a large count,
// an index root of -1 or 0 in a file whose only chunk is the first.
TEST_F(BrokenHelpFileTest, EveryHeaderFieldOutOfRangeIsRefused) {
  const std::string Bytes = ReadBytes(*Valid);
  const TLayout L = LayoutOf(*Valid, Bytes);
  ASSERT_NE(L.ResetTable, 0u);
  ASSERT_NE(L.ControlData, 0u);
  ASSERT_TRUE(ChmHeadersAreSound(*Valid));

  enum TValues { Zero = 1, Max = 2, PastEnd = 4, All = 7 };
  struct TCase {
    const char *Name;
    uint64_t At;
    int Width;
    int Values;
  };
  const uint64_t ResetEntry1 = L.ResetTable + Field(Bytes, L.ResetTable + 0x0c, 4) + 8;
  const TCase Cases[] = {
      {"file version", 0x04, 4, All},
      {"file header length", 0x08, 4, Zero | Max},
      {"directory offset", 0x48, 8, All},
      {"directory length", 0x50, 8, All},
      {"data offset", 0x58, 8, All},
      {"directory version", L.Directory + 0x04, 4, All},
      {"directory header length", L.Directory + 0x08, 4, All},
      {"chunk size", L.Directory + 0x10, 4, All},
      {"index root", L.Directory + 0x1c, 4, PastEnd},
      {"first listing chunk", L.Directory + 0x20, 4, Max | PastEnd},
      {"listing free space", L.FirstChunk + 0x04, 4, Max | PastEnd},
      {"reset table version", L.ResetTable + 0x00, 4, All},
      {"frame count", L.ResetTable + 0x04, 4, All},
      {"frame table offset", L.ResetTable + 0x0c, 4, All},
      {"uncompressed length", L.ResetTable + 0x10, 8, Zero | Max},
      {"compressed length", L.ResetTable + 0x18, 8, All},
      {"frame length", L.ResetTable + 0x20, 8, All},
      {"second frame's start", ResetEntry1, 8, All},
      {"LZX signature", L.ControlData + 0x04, 4, All},
      {"LZX reset interval", L.ControlData + 0x0c, 4, Zero},
      {"LZX window size", L.ControlData + 0x10, 4, All},
      {"LZX windows per reset", L.ControlData + 0x14, 4, Zero},
  };
  const std::string Path = Dir->filePath("variant.chm").toStdString();
  for (const TCase &C : Cases) {
    for (const TValues V : {Zero, Max, PastEnd}) {
      if (!(C.Values & V)) continue;
      const uint64_t Value = V == Zero ? 0 : V == Max ? ~uint64_t{0} >> (64 - 8 * C.Width) : Bytes.size() + 1;
      std::string Variant = Bytes;
      SetField(Variant, C.At, C.Width, Value);
      WriteBytes(Path, Variant);
      EXPECT_FALSE(ChmHeadersAreSound(Path)) << C.Name << " = " << Value;
      EXPECT_FALSE(TChmFile(Path).IsOpen()) << C.Name << " = " << Value;
    }
  }
  // Through help once: the box, and help goes on.
  std::string Variant = Bytes;
  SetField(Variant, L.Directory + 0x10, 4, 0);
  WriteBytes(Path, Variant);
  EXPECT_EQ(BoxesShownFor(Path), std::vector<std::string>{"The help file \"" + Path + "\" cannot be read."});
}

// A directory whose index leads back to itself would have chmlib look up a
// name for ever; chunk sizes no help file has would have it allocate them.
TEST_F(BrokenHelpFileTest, IndexLoopsAndOutsizedChunksAreRefused) {
  const std::string Program = ZM_HELP_FILE;
  const std::string Bytes = ReadBytes(Program);
  const TLayout L = LayoutOf(Program, Bytes);
  const auto Root = static_cast<int32_t>(Field(Bytes, L.Directory + 0x1c, 4));
  const uint64_t ChunkSize = Field(Bytes, L.Directory + 0x10, 4);
  ASSERT_GE(Root, 0) << "the program's help file has an index chunk";
  // The index chunk's first entry: its name's length (one byte), the name,
  // then the chunk it leads to (one byte while below 128).
  const uint64_t Index = L.FirstChunk + static_cast<uint64_t>(Root) * ChunkSize;
  ASSERT_EQ(Bytes.compare(Index, 4, "PMGI"), 0);
  const uint64_t NameLength = static_cast<unsigned char>(Bytes[Index + 8]);
  ASSERT_LT(NameLength, 0x80u);
  const std::string Path = Dir->filePath("loop.chm").toStdString();
  std::string Variant = Bytes;
  Variant[Index + 9 + NameLength] = static_cast<char>(Root);
  WriteBytes(Path, Variant);
  EXPECT_FALSE(TChmFile(Path).IsOpen());

  for (uint64_t Size : {uint64_t{16}, uint64_t{1} << 30}) {
    Variant = Bytes;
    SetField(Variant, L.Directory + 0x10, 4, Size);
    WriteBytes(Path, Variant);
    EXPECT_FALSE(TChmFile(Path).IsOpen()) << Size;
  }
}

// The pages are single-byte text: any byte from 0x80 up is a character of
// it, the control characters other than tab, line feed, form feed and
// carriage return are not.
TEST_F(BrokenHelpFileTest, APageReadsAsTextUnlessItHoldsControlCharacters) {
  EXPECT_TRUE(ReadsAsText("<p>caf\xe9 \x93quoted\x94\t\r\n\f\xff</p>"));
  EXPECT_TRUE(ReadsAsText(""));
  for (const char Control : {'\0', '\x01', '\x08', '\x0b', '\x1b', '\x1f', '\x7f'})
    EXPECT_FALSE(ReadsAsText(std::string("<p>a") + Control + "b</p>")) << int(Control);
}

// The page V0003.htm's directory entry damaged to lead into the file's
// compressed data: the headers are sound and the page reads in full, as
// binary bytes. Each way to it gives the box of a file that cannot be read
// and leaves the front page shown: a topic asked for from outside (first
// thing after the file was replaced), Back, Forward and a link.
TEST_F(BrokenHelpFileTest, APageThatReadsAsBinaryIsReportedAndThePageShownStays) {
  const std::string Good = ReadBytes(CompileHelp(
      Dir->filePath("twopages"), "Two",
      {{"Front_page.htm", "<html><head><title>Front</title></head><body><h1>Front</h1></body></html>"},
       {"V0003.htm", "<html><head><title>Code V3</title></head><body><h1>Code V3</h1>" + std::string(1500, 'v') +
                         "</body></html>"}}));
  // The entry: the name's length, the name, then its section (1, the
  // compressed one), start and length.
  const std::string Name = "/V0003.htm";
  const size_t Entry = Good.find(static_cast<char>(Name.size()) + Name);
  ASSERT_NE(Entry, std::string::npos);
  ASSERT_EQ(Good[Entry + 1 + Name.size()], 1);
  std::string Damaged = Good;
  Damaged[Entry + 1 + Name.size()] = 0;

  const std::string Path = Dir->filePath("damaged.chm").toStdString();
  WriteBytes(Path, Damaged);
  ASSERT_TRUE(ChmHeadersAreSound(Path));
  const std::optional<std::string> Junk = TChmFile(Path).Read("V0003.htm");
  ASSERT_TRUE(Junk.has_value()) << "the page reads in full";
  ASSERT_FALSE(ReadsAsText(*Junk));

  // The history: V0003.htm, the front page (shown), V0003.htm.
  WriteBytes(Path, Good);
  InitHelp(Path);
  ShowHelpContext(99000300);
  THelpViewer *Viewer = CurrentHelpSystem()->Viewer();
  emit Viewer->Browser()->anchorClicked(QUrl("Front_page.htm"));
  emit Viewer->Browser()->anchorClicked(QUrl("V0003.htm"));
  Viewer->BackButton()->click();
  ASSERT_EQ(Viewer->ShownTopic(), "/Front_page.htm");
  ASSERT_TRUE(Dialogs.Shown.empty());

  WriteBytes(Path, Damaged);
  const std::function<void()> Ways[] = {
      [] { ShowHelpContext(99000300); },
      [&] { Viewer->BackButton()->click(); },
      [&] { QTest::keyClick(Viewer->Browser(), Qt::Key_Right, Qt::AltModifier); },  // forward
      [&] { emit Viewer->Browser()->anchorClicked(QUrl("V0003.htm")); },
  };
  for (size_t I = 0; I < std::size(Ways); ++I) {
    Dialogs.Shown.clear();
    Ways[I]();
    ASSERT_EQ(Dialogs.Shown.size(), 1u) << I;
    EXPECT_EQ(Dialogs.Shown[0].Text, "The help file \"" + Path + "\" cannot be read.") << I;
    EXPECT_EQ(Viewer->ShownTopic(), "/Front_page.htm") << I;
    EXPECT_EQ(Viewer->Browser()->toPlainText(), "Front") << I;
  }
}

}  // namespace
}  // namespace zm
