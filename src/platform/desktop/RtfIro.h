#pragma once
#include <QByteArray>
#include <QString>

namespace desktop {

// Writes a text kept in plain Markdown as rich text (RTF), the form in which
// the manual and the help files are read by the program and by any word
// processor. What it knows of Markdown:
// - "% title": the document's title, centred; further "%" lines right after
//   it are subtitles;
// - "# ", "## ", "### ": headings of three levels;
// - "- " or "* ": a list item, "1. " a numbered one; two more spaces of
//   indent put an item one level deeper; an indented line goes on with the
//   item above it;
// - any other lines: a paragraph, up to the next blank line;
// - inside the text: **bold**, *italic*, `literal`, and a backslash before
//   a character that would otherwise be markup.
// The text is written in code page 1250 (\'xx); characters the code page
// lacks become \uN. Bold, italic, paragraphs and characters read back
// through rtfBeolvasas unchanged.
QByteArray markdownbolRtf(const QString& markdown);

} // namespace desktop
