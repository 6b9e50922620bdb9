/*
 * Turns RTF bytes into formatted text in a QTextDocument in one pass. Run sends braces to Push and
 * Pop, backslashes to ControlWord and plain bytes through the code page to Text. Push saves the
 * format state and Pop restores it, so a change made within a group ends with it. Text gathers
 * characters in Run_, which Flush writes when the format, alignment, paragraph or group changes.
 * Skipped groups are still parsed to keep the braces balanced, but nothing is written for them.
 */
#include "shell/about/RtfReader.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <iconv.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace zm {

namespace {

// Stack_ holds one TState per open group, so this bounds its growth. The 1001st nested brace ends
// the reading; the text before it is kept.
constexpr size_t MaxGroupDepth = 1000;

// Destinations whose content is never shown.
constexpr std::string_view SkippedDestinations[] = {
    "fonttbl", "colortbl", "stylesheet", "info",    "pict",      "object",   "fldinst",  "header",
    "headerl", "headerr",  "headerf",    "footer",  "footerl",   "footerr",  "footerf",  "footnote",
    "listtable", "listoverridetable", "rsidtbl", "generator", "filetbl", "revtbl", "themedata",
    "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "bkmkstart", "bkmkend", "nonshppict",
    "pgdsctbl", "mmathPr", "userprops", "docvar", "template", "xe", "tc",
};

// Control words that stand for one character.
struct TSymbolWord {
  std::string_view Word;
  char16_t Character;
};
constexpr TSymbolWord SymbolWords[] = {
    {"tab", u'\t'},       {"emdash", u'\u2014'},    {"endash", u'\u2013'},    {"bullet", u'\u2022'},
    {"lquote", u'\u2018'}, {"rquote", u'\u2019'},   {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
    {"emspace", u'\u2003'}, {"enspace", u'\u2002'}, {"line", u'\u2028'},
};

// Scoped to a group by Push and Pop, unlike the code page and the count of fallback characters
// still to drop.
struct TState {
  bool Skip = false;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int HalfPoints = 0;  // 0: the document's own size
  int UnicodeSkip = 1;
  Qt::Alignment Alignment = Qt::AlignLeft;
};

// Single-byte text of the document's code page to Unicode.
class TCodePage {
 public:
  explicit TCodePage(int number) { Set(number); }
  ~TCodePage() { Close(); }
  TCodePage(const TCodePage &) = delete;
  TCodePage &operator=(const TCodePage &) = delete;

  // Close runs first so that the earlier converter is released. A code page iconv does not know
  // falls back to 1252; if that fails too, Decode passes bytes on as Latin-1.
  void Set(int number) {
    Close();
    Converter_ = iconv_open("UTF-8", ("CP" + std::to_string(number)).c_str());
    if (Converter_ == Invalid()) Converter_ = iconv_open("UTF-8", "CP1252");
  }
  QString Decode(char byte) {
    if (static_cast<unsigned char>(byte) < 0x80 || Converter_ == Invalid()) return QString(QChar::fromLatin1(byte));
    // Null arguments put the converter back in its initial state, so a byte that failed before
    // cannot affect this one.
    iconv(Converter_, nullptr, nullptr, nullptr, nullptr);
    char out[8];
    char *in = &byte, *outPtr = out;
    size_t inLeft = 1, outLeft = sizeof out;
    // A byte that makes no character by itself, such as an undefined one, shows as U+FFFD.
    if (iconv(Converter_, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return QString(QChar(0xFFFD));
    return QString::fromUtf8(out, outPtr - out);
  }

 private:
  static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }
  void Close() {
    if (Converter_ != Invalid()) iconv_close(Converter_);
    Converter_ = Invalid();
  }
  iconv_t Converter_ = Invalid();
};

class TRtfParser {
 public:
  TRtfParser(const QByteArray &rtf, QTextDocument &document) : Text_(rtf), Cursor_(&document) {}

  void Run() {
    // Skip to the opening group; the header word is read as any other.
    while (Pos_ < Text_.size()) {
      const char c = Text_[Pos_];
      if (c == '{') {
        if (Stack_.size() >= MaxGroupDepth) break;  // damaged: no text nests that deep
        ++Pos_;
        Push();
      } else if (c == '}') {
        ++Pos_;
        if (!Pop()) break;  // the outermost group is closed: the end
      } else if (c == '\\') {
        ++Pos_;
        ControlWord();
      } else if (c == '\r' || c == '\n') {
        ++Pos_;
      } else {
        ++Pos_;
        Text(CodePage_.Decode(c), true);
      }
    }
    Flush();
  }

 private:
  void Push() {
    Stack_.push_back(State_);
    // Holds until the first text or control word in the group, because a destination name counts
    // just in that place.
    PendingDestination_ = true;
  }
  bool Pop() {
    Flush();
    UnicodeFallback_ = 0;
    if (Stack_.empty()) return false;
    State_ = Stack_.back();
    Stack_.pop_back();
    return !Stack_.empty();
  }

  // Text and formats are collected and written in runs of one format.
  void Text(const QString &s, bool countsAsFallback) {
    PendingDestination_ = false;
    if (countsAsFallback && UnicodeFallback_ > 0) {
      --UnicodeFallback_;
      return;
    }
    if (State_.Skip) return;
    QTextCharFormat format;
    format.setFontWeight(State_.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(State_.Italic);
    format.setFontUnderline(State_.Underline);
    if (State_.HalfPoints > 0) format.setFontPointSize(State_.HalfPoints / 2.0);
    if (!Run_.isEmpty() && format != RunFormat_) Flush();
    RunFormat_ = format;
    Run_ += s;
    QTextBlockFormat block = Cursor_.blockFormat();
    if (block.alignment() != State_.Alignment) {
      Flush();
      block.setAlignment(State_.Alignment);
      Cursor_.setBlockFormat(block);
    }
  }
  void Flush() {
    if (Run_.isEmpty()) return;
    Cursor_.insertText(Run_, RunFormat_);
    Run_.clear();
  }
  void Paragraph() {
    PendingDestination_ = false;
    if (State_.Skip) return;
    Flush();
    QTextBlockFormat block = Cursor_.blockFormat();
    // The alignment in force at the end of the paragraph is set on it, which also covers one
    // without text. The new block starts with the same alignment but a plain character format.
    block.setAlignment(State_.Alignment);
    Cursor_.setBlockFormat(block);
    Cursor_.insertBlock(block, QTextCharFormat());
  }

  void ControlWord() {
    if (Pos_ >= Text_.size()) return;
    const char c = Text_[Pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++Pos_;
      ControlSymbol(c);
      return;
    }
    const qsizetype start = Pos_;
    while (Pos_ < Text_.size() && std::isalpha(static_cast<unsigned char>(Text_[Pos_]))) ++Pos_;
    const std::string word(Text_.constData() + start, static_cast<size_t>(Pos_ - start));
    bool hasParam = false;
    long param = 0;
    bool negative = false;
    if (Pos_ < Text_.size() && Text_[Pos_] == '-') {
      negative = true;
      ++Pos_;
    }
    while (Pos_ < Text_.size() && std::isdigit(static_cast<unsigned char>(Text_[Pos_]))) {
      hasParam = true;
      // Growth stops at seven digits, at most 9999999, which fits an int; further digits are still
      // consumed so that they do not turn into text.
      if (param < 1000000) param = param * 10 + (Text_[Pos_] - '0');
      ++Pos_;
    }
    if (negative) param = -param;
    // One blank after a control word ends it and is not text; a second blank would be shown.
    if (Pos_ < Text_.size() && Text_[Pos_] == ' ') ++Pos_;
    Word(word, hasParam, param);
  }

  void ControlSymbol(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Text(QString(QChar::fromLatin1(c)), true);
        break;
      case '~':
        Text(QString(QChar(0x00A0)), true);
        break;
      case '_':
        Text(QString(QChar(0x2011)), true);
        break;
      case '\'': {
        const QByteArray hex = Text_.mid(Pos_, 2);
        bool ok = false;
        const int byte = hex.toInt(&ok, 16);
        // At the end of the text mid may give fewer than two characters, so the size is checked
        // besides the digits. For example "\'92" is byte 0x92, in code page 1252 U+2019.
        if (!ok || hex.size() != 2) return;  // damaged: the text goes on after it
        Pos_ += 2;
        Text(CodePage_.Decode(static_cast<char>(byte)), true);
        break;
      }
      case '*':
        // An optional destination: shown only when it is one this reader
        // knows (none of them is), so its group is passed over.
        State_.Skip = true;
        break;
      case '\r':
      case '\n':
        Paragraph();
        break;
      default:  // "\-" optional hyphen and other marks show nothing
        if (UnicodeFallback_ > 0) --UnicodeFallback_;
        break;
    }
  }

  void Word(const std::string &word, bool hasParam, long param) {
    const bool wasDestination = PendingDestination_;
    PendingDestination_ = false;
    // A control word stands for one fallback character and is dropped whole. "u" is let through so
    // that Unicode characters in a row are read.
    if (UnicodeFallback_ > 0 && word != "u") {
      --UnicodeFallback_;
      return;
    }
    if (wasDestination)
      for (std::string_view d : SkippedDestinations)
        if (word == d) {
          // Skip stays set until Pop restores the outer state; groups nested in this one copy it.
          State_.Skip = true;
          return;
        }
    const bool on = !hasParam || param != 0;
    if (word == "par" || word == "sect" || word == "page" || word == "row") {
      Paragraph();
    } else if (word == "b") {
      State_.Bold = on;
    } else if (word == "i") {
      State_.Italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" ||
               word == "ulth" || word == "ulwave") {
      State_.Underline = on;
    } else if (word == "ulnone") {
      State_.Underline = false;
    } else if (word == "fs") {
      // The unit is half a point: "\fs24" gives 12-point text. A missing, zero, negative or
      // over-large value returns to the document's own size.
      State_.HalfPoints = hasParam && param > 0 && param <= 3276 ? int(param) : 0;
    } else if (word == "plain") {
      State_.Bold = State_.Italic = State_.Underline = false;
      State_.HalfPoints = 0;
    } else if (word == "pard") {
      State_.Alignment = Qt::AlignLeft;
    } else if (word == "ql") {
      State_.Alignment = Qt::AlignLeft;
    } else if (word == "qc") {
      State_.Alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
      State_.Alignment = Qt::AlignRight;
    } else if (word == "qj") {
      State_.Alignment = Qt::AlignJustify;
    } else if (word == "ansicpg" && hasParam) {
      CodePage_.Set(int(param));
    } else if (word == "uc" && hasParam && param >= 0) {
      State_.UnicodeSkip = int(param);
    } else if (word == "u" && hasParam) {
      // The parameter is a signed 16-bit number: -3913 becomes 65536 - 3913 = 61623, U+F0B7.
      const long code = param < 0 ? param + 65536 : param;
      Text(QString(QChar(static_cast<char16_t>(code & 0xFFFF))), false);
      UnicodeFallback_ = State_.UnicodeSkip;
    } else if (word == "bin" && hasParam && param > 0) {
      // The raw bytes are jumped over, as a brace or backslash among them would be taken for RTF;
      // the minimum keeps Pos_ within a text cut short.
      Pos_ = std::min<qsizetype>(Text_.size(), Pos_ + param);
    } else {
      for (const TSymbolWord &s : SymbolWords)
        if (word == s.Word) Text(QString(QChar(s.Character)), false);
    }
  }

  // Held by reference, so the bytes must outlive the parser; ReadRtf keeps them in a local.
  const QByteArray &Text_;
  qsizetype Pos_ = 0;
  QTextCursor Cursor_;
  TState State_;
  std::vector<TState> Stack_;
  bool PendingDestination_ = false;
  int UnicodeFallback_ = 0;
  TCodePage CodePage_{1252};
  QString Run_;
  QTextCharFormat RunFormat_;
};

}  // namespace

void ReadRtf(const QByteArray &rtf, QTextDocument &document) {
  document.clear();
  // Blanks before the header are tolerated; text without "{\rtf" is shown untrimmed as Latin-1.
  const QByteArray text = rtf.trimmed();
  if (!text.startsWith("{\\rtf")) {
    document.setPlainText(QString::fromLatin1(rtf));
    return;
  }
  TRtfParser(text, document).Run();
}

void LoadRtfFile(const std::string &fileName, QTextDocument &document) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw Exception("Cannot open file \"" + fileName + "\". " + std::strerror(errno ? errno : ENOENT));
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Exception("Cannot open file \"" + fileName + "\". " + std::strerror(errno ? errno : EIO));
  ReadRtf(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), document);
}

}  // namespace zm
