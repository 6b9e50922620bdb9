// A small reader of rich text (RTF) into a QTextDocument, enough for a
// licence agreement: text, paragraphs and line breaks, bold, italic,
// underline, font sizes, paragraph alignment, "\'hh" characters in the
// document's code page and "\u" characters. Groups it does not show
// (font and colour tables, pictures, field instructions, headers, and every
// "\*" destination it does not know) are passed over. A damaged text gives
// what could be read up to the damage; a text that is no RTF at all is
// shown as plain text.
#pragma once

#include <QByteArray>

#include <string>

class QTextDocument;

namespace zm {

// Replaces the document's content with the rich text.
void ReadRtf(const QByteArray &rtf, QTextDocument &document);

// Reads the file into the document; a file that cannot be read raises
// zm::Exception "Cannot open file "<name>". <reason>".
void LoadRtfFile(const std::string &fileName, QTextDocument &document);

}  // namespace zm
