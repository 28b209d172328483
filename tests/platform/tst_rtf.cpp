// The rich-text reader of the help files and the manual, and the writer
// that builds them from Markdown.
#include "platform/desktop/RtfIro.h"
#include "platform/desktop/RtfOlvaso.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QElapsedTimer>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

// Feeds RTF source to the reader and checks the text and character formats of the QTextDocument it
// fills. Qt Test runs a slot once for each row of its _data partner, with a fresh document each
// time. The Markdown tests go through both halves: the writer turns Markdown into RTF bytes, the
// reader loads them, and the resulting document is compared, so a disagreement between the two
// shows up here. The last slot covers input that must be refused, read from disk.
class TestRtf : public QObject {
    Q_OBJECT

private slots:
    void textOfTheFile_data()
    {
        // QFETCH looks columns up by name and type, so both must match the ones declared here.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("szoveg");
        // The byte F5 is ő in code page 1250 but õ in 1252; the rows below with F5 tell from that
        // which table was used.
        QTest::newRow("code page 1250 by \\'xx")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'c1rv\\'edzt\\'fbr\\'f5 t\\'fck\\'f6rf\\'far\\'f3g\\'e9p \\'d5\\'db}")
            << QStringLiteral("Árvíztűrő tükörfúrógép ŐŰ");
        // A C++ \x escape takes in every hex digit after it, so a raw byte may not be followed
        // directly by a letter from a to f.
        QTest::newRow("raw code page 1250 bytes")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \xf5sz \xfc\xfct\xe9s}") << QStringLiteral("ősz üütés");
        QTest::newRow("code page 1250 when the file names none") << QByteArray("{\\rtf1 \\'f5\\'fb}") << QStringLiteral("őű");
        QTest::newRow("the code page the file names") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'f5\\'e9}")
                                                      << QStringLiteral("õé");
        QTest::newRow("\\uN and its stand-in") << QByteArray("{\\rtf1 t\\u337?r\\u369\\'fb}") << QStringLiteral("tőrű");
        QTest::newRow("\\uc0 and a negative \\uN") << QByteArray("{\\rtf1\\uc0 \\u-3988 x}")
                                                  << QString(QChar(char16_t(65536 - 3988))) + QStringLiteral("x");
        // Raw line ends in the source are no text; only \par and \line break. toPlainText gives a
        // newline for both, so this row does not tell them apart.
        QTest::newRow("paragraphs, lines and tabs")
            << QByteArray("{\\rtf1 egy\\par\r\nk\\'e9t\\line h\\'e1rom\\tab n\\'e9gy}")
            << QStringLiteral("egy\nkét\nhárom\tnégy");
        QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 a\\{b\\}c\\\\d}") << QStringLiteral("a{b}c\\d");
        QTest::newRow("tables, pictures and ignorable groups are passed over")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue0;}"
                          "{\\*\\generator Msftedit;}{\\info{\\title C\\'edm}}el\\'f5{\\pict\\pngblip 89504e47}tt{\\*\\bkmkstart x}}")
            << QStringLiteral("előtt");
        QTest::newRow("a group ends the stand-ins of \\uN") << QByteArray("{\\rtf1 {\\u8364}X}") << QString::fromUtf8("\u20acX");
        QTest::newRow("the visible result of a field")
            << QByteArray("{\\rtf1 L\\'e1sd: {\\field{\\*\\fldinst HYPERLINK \"https://x.hu/\"}{\\fldrslt a honlapot}} itt}")
            << QStringLiteral("Lásd: a honlapot itt");
        // A bad hex escape loses only its \' and leaves zz as text, while \'00 adds nothing.
        QTest::newRow("\\'zz is no character") << QByteArray("{\\rtf1 a\\'zzb\\'00c}") << QStringLiteral("azzbc");
        // The two escapes C5 and 91 make one ő, so bytes have to be gathered before they are
        // decoded.
        QTest::newRow("code page 65001 is UTF-8") << QByteArray("{\\rtf1\\ansi\\ansicpg65001 \\'c5\\'91sz \xc3\xa9j}")
                                                  << QStringLiteral("ősz éj");
        QTest::newRow("binary data is passed over, braces and all")
            << QByteArray("{\\rtf1 a{\\pict\\bin5 }}\\{\\}b}") << QStringLiteral("ab");
        QTest::newRow("quotes and dashes")
            << QByteArray("{\\rtf1 \\ldblquote A\\rdblquote\\endash B\\emdash C\\bullet}")
            << QString::fromUtf8("\u201cA\u201d\u2013B\u2014C\u2022");
    }
    void textOfTheFile()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, szoveg);
        QTextDocument doc;
        QVERIFY(desktop::rtfBeolvasas(rtf, doc));
        QCOMPARE(doc.toPlainText(), szoveg);
    }

    void formatsOfTheText()
    {
        QTextDocument doc;
        // \fs counts half points, so 24 is 12 pt and 32 is 16 pt. The first space after a control
        // word belongs to it; the second is text.
        QVERIFY(desktop::rtfBeolvasas("{\\rtf1\\fs24 sima {\\b\\fs32 C\\'edm}\\par \\i d\\'f5lt\\i0  \\ul al\\'e1\\ulnone  v\\'e9ge}", doc));
        // The found cursor stands at the end of the match, so charFormat is that of the word's
        // last letter. Only the first match is looked at.
        auto formatum = [&](const QString& szo) {
            const QTextCursor c = doc.find(szo);
            return c.charFormat();
        };
        QCOMPARE(formatum(QStringLiteral("sima")).fontWeight(), int(QFont::Normal));
        QCOMPARE(formatum(QStringLiteral("sima")).fontPointSize(), 12.0);
        QCOMPARE(formatum(QStringLiteral("Cím")).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatum(QStringLiteral("Cím")).fontPointSize(), 16.0);
        QVERIFY(formatum(QStringLiteral("dőlt")).fontItalic());
        QVERIFY(!formatum(QStringLiteral("dőlt")).fontUnderline());
        QVERIFY(formatum(QStringLiteral("alá")).fontUnderline());
        // The group's end puts the bold and the size back.
        QCOMPARE(formatum(QStringLiteral("vége")).fontWeight(), int(QFont::Normal));
        QVERIFY(!formatum(QStringLiteral("vége")).fontUnderline());
        QCOMPARE(doc.blockCount(), 2);
    }

    // Many changes of format in one paragraph take linear time (a file of
    // 40,000 bold toggles took minutes), in a document that is shown.
    void manyFormatChangesAreRead()
    {
        QByteArray rtf("{\\rtf1 ");
        // Each step adds one character, as the space only ends the control word: even steps a bold
        // y, odd ones a plain x, 40,000 in all.
        for (int i = 0; i < 40000; ++i)
            rtf += i % 2 ? "\\b0 x" : "\\b y";
        rtf += "}";
        QTextEdit szerkeszto;
        QElapsedTimer ido;
        ido.start();
        QVERIFY(desktop::rtfBeolvasas(rtf, *szerkeszto.document()));
        QVERIFY2(ido.elapsed() < 3000, qPrintable(QString::number(ido.elapsed())));
        QCOMPARE(szerkeszto.document()->toPlainText().size(), 40000);
        QCOMPARE(szerkeszto.document()->find(QStringLiteral("x")).charFormat().fontWeight(), int(QFont::Normal));
        QCOMPARE(szerkeszto.document()->find(QStringLiteral("y")).charFormat().fontWeight(), int(QFont::Bold));
        // Loading must leave no undo step, or the user could undo the document's own text away.
        QVERIFY(!szerkeszto.document()->isUndoAvailable());
    }

    // The manual and the help files are written in Markdown and built into
    // rich text: what the program then reads back.
    void markdownReadsBack_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("szoveg");
        // Single line ends join with a space and blank lines give no empty paragraph, but a
        // heading ends with its own line.
        QTest::newRow("title, subtitle, headings, paragraphs")
            << "% Kézikönyv\n% Alcím\n\n# 1. Fejezet\n\nElső sor\nfolytatása.\n\n## 1.1. Pont\n### Alpont\nSzöveg."
            << "Kézikönyv\nAlcím\n1. Fejezet\nElső sor folytatása.\n1.1. Pont\nAlpont\nSzöveg.";
        // The indented line joins the item above it, while an indented dash starts a new item
        // whose indent is not part of the text.
        QTest::newRow("list items, numbered ones, a deeper level, a line that goes on")
            << "Bevezető:\n- egy\n- kettő\n  folytatás\n  - mélyebb\n1. első\n2. második"
            << QString::fromUtf8("Bevezető:\n\u2022 egy\n\u2022 kettő folytatás\n\u2022 mélyebb\n1. első\n2. második");
        // Between backticks the star and backslash are literal; outside, a backslash escapes the
        // next mark. Braces must survive as text, though they are syntax in RTF.
        QTest::newRow("marks, literals and escapes")
            << "A **vastag**, *dőlt* és `a*b{c}\\d` \\*x\\* {y} \\\\ vége"
            << "A vastag, dőlt és a*b{c}\\d *x* {y} \\ vége";
        QTest::newRow("characters inside and outside code page 1250")
            << "Árvíztűrő tükörfúrógép „idézet” – € → ☺" << QString::fromUtf8("Árvíztűrő tükörfúrógép „idézet” – € \u2192 \u263a");
        QString hosszu;
        // The words come to 350 characters, over the 200-byte line limit checked below, so the
        // writer has to break the line without losing or adding a space.
        for (int i = 0; i < 60; ++i)
            hosszu += QStringLiteral("szó%1 ").arg(i);
        QTest::newRow("a long paragraph broken over lines of the file") << hosszu << hosszu.trimmed();
    }
    void markdownReadsBack()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, szoveg);
        const QByteArray rtf = desktop::markdownbolRtf(markdown);
        for (const QByteArray& sor : rtf.split('\n'))
            QVERIFY2(sor.size() < 200, sor.constData());
        // Where char is signed, a byte above 127 is negative; a zero byte fails too.
        for (const char c : rtf)
            QVERIFY(c > 0); // seven-bit, as RTF is
        QTextDocument doc;
        QVERIFY(desktop::rtfBeolvasas(rtf, doc));
        QCOMPARE(doc.toPlainText(), szoveg);
    }

    void markdownFormats()
    {
        QTextDocument doc;
        // The last ** is never closed, so its bold has to run to the end of the paragraph.
        QVERIFY(desktop::rtfBeolvasas(desktop::markdownbolRtf(QStringLiteral("# Fejezet\n\nsima **vastag** *dőlt* **nyitva")), doc));
        auto formatum = [&](const QString& szo) { return doc.find(szo).charFormat(); };
        QCOMPARE(formatum(QStringLiteral("Fejezet")).fontWeight(), int(QFont::Bold));
        QVERIFY(formatum(QStringLiteral("Fejezet")).fontPointSize() > 12.0);
        QCOMPARE(formatum(QStringLiteral("sima")).fontWeight(), int(QFont::Normal));
        QCOMPARE(formatum(QStringLiteral("sima")).fontPointSize(), 12.0);
        QCOMPARE(formatum(QStringLiteral("vastag")).fontWeight(), int(QFont::Bold));
        QVERIFY(formatum(QStringLiteral("dőlt")).fontItalic());
        QCOMPARE(formatum(QStringLiteral("dőlt")).fontWeight(), int(QFont::Normal));
        // A mark left open ends with its paragraph.
        QCOMPARE(formatum(QStringLiteral("nyitva")).fontWeight(), int(QFont::Bold));
    }

    void notRichTextIsRefused()
    {
        QTemporaryDir dir;
        const QString utvonal = dir.filePath(QStringLiteral("a.rtf"));
        QFile f(utvonal);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Ez csak sima sz\xf6veg.");
        f.close();
        QTextDocument doc;
        // Earlier text makes the isEmpty check below meaningful: a refused file also clears the
        // document.
        doc.setPlainText(QStringLiteral("régi"));
        QVERIFY(!desktop::rtfFajlBeolvasas(utvonal, doc));
        QVERIFY(doc.isEmpty());
        QVERIFY(!desktop::rtfFajlBeolvasas(dir.filePath(QStringLiteral("nincs.rtf")), doc));
        QVERIFY(!desktop::rtfFajlBeolvasas(QString(), doc));
    }
};

// The QTextEdit above needs the application object this macro creates. The moc include after it is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
