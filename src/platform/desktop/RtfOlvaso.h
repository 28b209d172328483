#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace desktop {

// Reads rich text (RTF) into a document: paragraphs, line breaks and tabs,
// bold, italic, underline and type size, the characters of the file's code
// page (\'xx, through iconv; code page 1250 unless the file names another,
// or UTF-8 for 65001) and Unicode characters (\uN); a field shows its result.
// Font and colour tables, pictures, binary data (\binN) and the other
// destinations are passed over; a NUL is never put in. Time is linear in the
// length of the text. The document's old content is replaced.
// False, with the document left empty, when the text is not rich text.
bool rtfBeolvasas(const QByteArray& rtf, QTextDocument& doc);

// The same from a file; false when it is missing, unreadable or not rich text.
bool rtfFajlBeolvasas(const QString& path, QTextDocument& doc);

} // namespace desktop
