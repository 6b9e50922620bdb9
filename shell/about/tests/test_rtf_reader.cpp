/*
 * Feeds small RTF texts to ReadRtf and compares the text and formats that arrive in a
 * QTextDocument with the expected ones. The fixture starts the Qt application before a test body
 * runs and holds the one document that Read fills and FormatOf inspects. The table tests call Read
 * repeatedly on that document, so they also require each reading to replace what the last one
 * left. The later tests use the real licence file named by ZM_LICENCE_FILE, both whole and cut
 * short.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <fstream>
#include <iterator>
#include <string>

#include "base/Errors.h"
#include "shell/about/RtfReader.h"
#include "shell/tests/QtTestApp.h"

namespace zm {
namespace {

class RtfReader : public ::testing::Test {
 protected:
  void SetUp() override { test::EnsureApp(); }
  // Uses toRawText because toPlainText would turn no-break spaces into blanks and line breaks into
  // newlines. Only the paragraph separator U+2029 becomes '\n' here, so a \line still shows as
  // U+2028 in the expected texts.
  QString Read(const char *rtf) {
    ReadRtf(QByteArray(rtf), Doc);
    return Doc.toRawText().replace(QChar(0x2029), QChar('\n'));
  }
  // The character format of the first occurrence of the text.
  QTextCharFormat FormatOf(const QString &text) {
    QTextCursor found = Doc.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor at(&Doc);
    // A cursor reports the format of the character before it, so it must stand one past the start
    // of the match to describe the match's first character.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
  }
  QTextDocument Doc;
};

TEST_F(RtfReader, ShowsParagraphsAndCharacterFormats) {
  EXPECT_EQ(Read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\r\n"
                 "\\pard\\qc\\b\\fs28 Title\\b0\\fs20\\par\r\n"
                 "\\pard Plain \\i slanted\\i0  \\ul under\\ulnone{\\b  bold} after\\line next\\tab tab\\par\r\n"
                 "\\plain last}"),
            QString::fromUtf8("Title\nPlain slanted under bold after\u2028next\ttab\nlast"));
  EXPECT_EQ(FormatOf("Title").fontWeight(), QFont::Bold);
  // \fs counts half points: \fs28 is 14 points, and the \fs20 that follows gives 10.
  EXPECT_DOUBLE_EQ(FormatOf("Title").fontPointSize(), 14.0);
  EXPECT_EQ(Doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
  // The second \pard must undo the \qc of the title, or the centring would carry on into this
  // paragraph.
  EXPECT_EQ(Doc.begin().next().blockFormat().alignment(), Qt::AlignLeft);
  EXPECT_EQ(FormatOf("Plain").fontWeight(), QFont::Normal);
  EXPECT_DOUBLE_EQ(FormatOf("Plain").fontPointSize(), 10.0);
  EXPECT_TRUE(FormatOf("slanted").fontItalic());
  EXPECT_FALSE(FormatOf("under").fontItalic());
  EXPECT_TRUE(FormatOf("under").fontUnderline());
  EXPECT_EQ(FormatOf("bold").fontWeight(), QFont::Bold);  // the group's own
  EXPECT_EQ(FormatOf("after").fontWeight(), QFont::Normal);  // ended with it
  EXPECT_FALSE(FormatOf("after").fontUnderline());
  // After \plain the size must be absent from the format, not merely set to some default value.
  EXPECT_FALSE(FormatOf("last").hasProperty(QTextFormat::FontPointSize));
}

TEST_F(RtfReader, ReadsCharactersInTheDocumentsCodePage) {
  struct {
    const char *Rtf;
    const char *Text;
  } cases[] = {
      {"{\\rtf1\\ansi \\'a9 2008 \\'80\\'e9}", "\u00A9 2008 \u20AC\u00E9"},
      {"{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}", "\u0410\u0431"},
      {"{\\rtf1 \\uc1\\u8364?x\\u-3972?\\uc2\\u233\\'e9\\'e9y}", "\u20ACx\uF07C\u00E9y"},
      {"{\\rtf1 a\\\\b\\{c\\}d\\~e\\-f\\_g}", "a\\b{c}d\u00A0ef\u2011g"},
      {"{\\rtf1 \\ldblquote q\\rdblquote  \\endash  \\emdash}", "\u201Cq\u201D \u2013 \u2014"},
  };
  for (const auto &c : cases) EXPECT_EQ(Read(c.Rtf), QString::fromUtf8(c.Text)) << c.Rtf;
}

TEST_F(RtfReader, PassesOverWhatItDoesNotShow) {
  // The three bytes after "\bin3 " are raw data, so "{}x" is passed over without its braces
  // counting as a group, and only the z is shown.
  struct {
    const char *Rtf;
    const char *Text;
  } cases[] = {
      {"{\\rtf1 A{\\pict\\wmetafile8\\picw100 0a0b0c0d{\\*\\blipuid 1234}}B}", "AB"},
      {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"https://x\"}{\\fldrslt link}} here}", "link here"},
      {"{\\rtf1 {\\*\\generator Writer;}{\\*\\unknowndest skipped {\\b nested}}shown}", "shown"},
      {"{\\rtf1 {\\info{\\title T}{\\author A}}{\\header head}body\\bin3 {}xz}", "bodyz"},
      {"{\\rtf1 \\unknownword12 text\\zz}", "text"},
  };
  for (const auto &c : cases) EXPECT_EQ(Read(c.Rtf), QString::fromUtf8(c.Text)) << c.Rtf;
}

TEST_F(RtfReader, ADamagedTextGivesWhatCouldBeRead) {
  struct {
    const char *Rtf;
    const char *Text;
  } cases[] = {
      {"{\\rtf1 Hello \\b world", "Hello world"},         // never closed
      {"{\\rtf1 one}} two", "one"},                        // text after the end
      {"{\\rtf1 bad\\'zzhex\\'4", "badzzhex4"},            // broken character codes
      {"{\\rtf1 {{{{deep", "deep"},                        // groups never closed
      {"{\\rtf1 x\\u", "x"},                               // cut in a control word
      {"{\\rtf1 \\fs999999999999 big}", "big"},            // a parameter out of range
      {"Not rich text at all.\nSecond line", "Not rich text at all.\nSecond line"},
  };
  for (const auto &c : cases) EXPECT_EQ(Read(c.Rtf), QString::fromUtf8(c.Text)) << c.Rtf;
  // Text below the nesting limit is dropped, while the "a" read before it is kept.
  EXPECT_EQ(Read(("{\\rtf1 a" + std::string(100000, '{') + "b").c_str()), "a");  // nested beyond reason

  // The licence cut at every point reads without failing, and what it
  // reads is a beginning of the whole text.
  std::ifstream in(ZM_LICENCE_FILE, std::ios::binary);
  const std::string licence((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A licence that could not be opened gives an empty string, and the loop below would then pass
  // without testing anything.
  ASSERT_GT(licence.size(), 1000u);
  ReadRtf(QByteArray::fromStdString(licence), Doc);
  const QString whole = Doc.toPlainText();
  for (size_t cut = 0; cut < licence.size(); cut += 7) {
    ReadRtf(QByteArray::fromStdString(licence.substr(0, cut)), Doc);
    const QString part = Doc.toPlainText().trimmed();
    // The last two characters are left out of the comparison because a cut inside a character code
    // can show its leftover digit as text, as \'4 does in the table above. For a part of one
    // character left() gets a negative count and returns the whole part.
    EXPECT_TRUE(whole.startsWith(part.left(part.size() - 2))) << cut;
  }
}

TEST_F(RtfReader, AFileThatCannotBeReadIsReported) {
  try {
    LoadRtfFile("/nonexistent/Zemra Licence.RTF", Doc);
    ADD_FAILURE() << "no error";
  } catch (const Exception &e) {
    EXPECT_STREQ(e.what(), "Cannot open file \"/nonexistent/Zemra Licence.RTF\". No such file or directory");
  }
  // The same document must still load normally after the failed attempt.
  LoadRtfFile(ZM_LICENCE_FILE, Doc);
  EXPECT_TRUE(Doc.toPlainText().startsWith("Tax Zemra Software Licence Agreement\n"));
}

}  // namespace
}  // namespace zm
