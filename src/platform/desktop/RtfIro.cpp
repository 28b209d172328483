/*
 * Turns a text in a small Markdown dialect into a complete RTF document. blokkok() first cuts the
 * text line by line into headings, list items and paragraphs, still holding their inline marks;
 * Iro then writes the RTF header and, for each block, its paragraph format and its text. Inline
 * marks become RTF groups in jelolt(), and szoveg() escapes what is left, asking Kodlap1250 for
 * the code page byte of characters outside ASCII. The result is plain ASCII, since other
 * characters go out as escapes.
 */
#include "platform/desktop/RtfIro.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <iconv.h>

namespace desktop {

namespace {

// A character of code page 1250, or 0 where the code page lacks it.
class Kodlap1250 {
public:
    // Where iconv cannot open the conversion, bajt() gives 0 for every character, and szoveg()
    // then writes them by their Unicode number instead.
    Kodlap1250() : m_cd(iconv_open("CP1250", "UTF-8")) {}
    ~Kodlap1250()
    {
        if (m_cd != iconv_t(-1))
            iconv_close(m_cd);
    }
    // A copy would close the same iconv descriptor a second time.
    Kodlap1250(const Kodlap1250&) = delete;
    Kodlap1250& operator=(const Kodlap1250&) = delete;

    unsigned char bajt(QChar c)
    {
        // Answers are kept per character, a 0 for "not in the code page" too, so iconv is asked
        // once for each.
        const auto it = m_tar.constFind(c.unicode());
        if (it != m_tar.constEnd())
            return *it;
        unsigned char b = 0;
        if (m_cd != iconv_t(-1)) {
            QByteArray be = QString(c).toUtf8();
            char* inp = be.data();
            size_t inLeft = size_t(be.size());
            char ki[4];
            char* out = ki;
            size_t outLeft = sizeof ki;
            // Counts only when the whole character became exactly one byte, that is when three of
            // the four places in `ki` are left.
            if (iconv(m_cd, &inp, &inLeft, &out, &outLeft) != size_t(-1) && outLeft == sizeof ki - 1)
                b = static_cast<unsigned char>(ki[0]);
            // Puts the converter back to its starting state, so that a failed character cannot
            // affect the next one.
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        m_tar.insert(c.unicode(), b);
        return b;
    }

private:
    iconv_t m_cd;
    QHash<char16_t, unsigned char> m_tar;
};

enum class Fajta { Cim, Alcim, Fejezet, Szakasz, Alszakasz, Tetel, Bekezdes };

// `szoveg` still holds the inline marks and backslash escapes; jelolt() resolves them when the
// block is written.
struct Blokk {
    Fajta fajta;
    int szint = 0;    // list items: 0 is the outermost
    QString jel;      // list items: "\bullet" or the number with its point
    QString szoveg;
};

// The paragraph formats, in the fonts of the font table (\f0 Times New
// Roman for the text, \f1 Arial Narrow for the headings).
QByteArray bekezdesFormatum(const Blokk& b)
{
    // Each format begins with \pard, which clears the paragraph settings of the block before, and
    // ends with a space, which closes the last control word so that the text cannot run into it.
    switch (b.fajta) {
    case Fajta::Cim: return "\\pard\\qc\\sb240\\sa120\\f1\\fs48\\b ";
    case Fajta::Alcim: return "\\pard\\qc\\sa480\\f1\\fs32\\b ";
    case Fajta::Fejezet: return "\\pard\\keepn\\sb360\\sa160\\f1\\fs34\\b ";
    case Fajta::Szakasz: return "\\pard\\keepn\\sb240\\sa120\\f1\\fs28\\b ";
    case Fajta::Alszakasz: return "\\pard\\keepn\\sb180\\sa80\\f1\\fs24\\b ";
    case Fajta::Tetel:
        // The negative first-line indent hangs the marker out to the left of the item's text.
        // Level 0 is indented by 567 twips, level 1 by 567 + 397 = 964.
        return "\\pard\\li" + QByteArray::number(567 + 397 * b.szint) + "\\fi-283\\sa60\\f0\\fs24 ";
    case Fajta::Bekezdes: break;
    }
    return "\\pard\\qj\\sa120\\f0\\fs24 ";
}

bool fejlec(Fajta f)
{
    return f == Fajta::Cim || f == Fajta::Alcim || f == Fajta::Fejezet || f == Fajta::Szakasz || f == Fajta::Alszakasz;
}

class Iro {
public:
    QByteArray dokumentum(const QList<Blokk>& blokkok)
    {
        QString cim;
        // The first title of the text goes into the document's properties; without one the
        // property stays empty.
        for (const Blokk& b : blokkok)
            if (b.fajta == Fajta::Cim) {
                cim = b.szoveg;
                break;
            }
        m_ki = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\n"
               "{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}{\\f1\\fswiss\\fcharset238 Arial Narrow;}"
               "{\\f2\\fmodern\\fcharset238 Courier New;}}\n";
        m_ki += "{\\info{\\title ";
        m_sor = 0;
        szoveg(cim, false);
        m_ki += "}{\\author Quintor}}\n\\paperw11906\\paperh16838\\margl1418\\margr1418\\margt1418\\margb1418\n";
        for (qsizetype i = 0; i < blokkok.size(); ++i) {
            const Blokk& b = blokkok.at(i);
            m_ki += bekezdesFormatum(b);
            // A rough allowance for the format just written, which szoveg() did not count; it only
            // decides where lines of the file end.
            m_sor = 40;
            if (b.fajta == Fajta::Tetel) {
                // The control word's own delimiter, then the space of the text.
                if (b.jel.startsWith(QLatin1Char('\\')))
                    m_ki += b.jel.toLatin1() + "  ";
                else
                    szoveg(b.jel + QLatin1Char(' '), false);
            }
            jelolt(b.szoveg);
            // \pard does not reset character formatting, so without this the bold would run on
            // into the next paragraph.
            if (fejlec(b.fajta))
                m_ki += "\\b0";
            // The last paragraph ends with the document, not with an empty one.
            m_ki += i + 1 < blokkok.size() ? "\\par\n" : "\n";
        }
        m_ki += "}\n";
        return m_ki;
    }

private:
    // Text with its inline marks; every group opened is closed at the end.
    void jelolt(const QString& s)
    {
        bool felkover = false, dolt = false, szo = false;
        QString futo;
        auto kiir = [&] {
            szoveg(futo, true);
            futo.clear();
        };
        // Opens or closes one kind of mark. The text gathered so far is written first, so that it
        // lands on the right side of the brace. A closing brace ends the innermost group, so marks
        // have to nest for the formatting to match; the braces balance in any order.
        auto valt = [&](bool& allapot, const char* nyito) {
            kiir();
            m_ki += allapot ? QByteArray("}") : QByteArray(nyito);
            allapot = !allapot;
        };
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s.at(i);
            // Inside backticks only another backtick means anything: asterisks and backslashes are
            // plain text there.
            if (szo) {
                if (c == QLatin1Char('`'))
                    valt(szo, "");
                else
                    futo += c;
            } else if (c == QLatin1Char('\\') && i + 1 < s.size()) {
                // The character after a backslash is taken as it is, so \* gives an asterisk. A
                // backslash at the very end of the text stands for itself.
                futo += s.at(++i);
            } else if (c == QLatin1Char('`')) {
                valt(szo, "{\\f2 ");
            } else if (c == QLatin1Char('*') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('*')) {
                // The double asterisk is tested before the single one, which would otherwise read
                // it as italics opened and closed at once.
                ++i;
                valt(felkover, "{\\b ");
            } else if (c == QLatin1Char('*')) {
                valt(dolt, "{\\i ");
            } else {
                futo += c;
            }
        }
        kiir();
        for (bool nyitott : {felkover, dolt, szo})
            if (nyitott)
                m_ki += '}';
    }

    // Plain characters. A space of the text may end the line of the file
    // (RTF passes over line ends; the space stays at the next line's start).
    void szoveg(const QString& s, bool tordelheto)
    {
        for (const QChar c : s) {
            const char16_t u = c.unicode();
            // `tordelheto` is false for the title property and list numbers, which stay on one
            // line.
            if (u == ' ' && tordelheto && m_sor >= 90) {
                m_ki += "\n ";
                m_sor = 1;
                continue;
            }
            QByteArray jel;
            if (u == '\\' || u == '{' || u == '}')
                jel = QByteArray("\\") + char(u);
            else if (u == '\t')
                jel = "\\tab ";
            else if (u >= 0x20 && u < 0x7f)
                jel = QByteArray(1, char(u));
            else if (u < 0x20)
                jel = " ";
            else if (const unsigned char b = m_kodlap.bajt(c); b >= 0x80)
                jel = "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
            else
                jel = "\\u" + QByteArray::number(qint16(u)) + '?';
            m_ki += jel;
            m_sor += int(jel.size());
        }
    }

    QByteArray m_ki;
    int m_sor = 0;
    Kodlap1250 m_kodlap;
};

// The blocks of the Markdown text.
QList<Blokk> blokkok(const QString& markdown)
{
    // Captures the indent, the marker and the text; the marker needs a space after it, so "-5" or
    // "3.14" at the start of a line makes no item.
    static const QRegularExpression tetel(QStringLiteral("^( *)([-*]|\\d+\\.) +(.*)$"));
    QList<Blokk> ki;
    // Set only right after an item or paragraph was appended, so wherever it is true ki.last()
    // exists.
    bool nyitott = false; // the last block takes further lines
    for (const QString& nyers : markdown.split(QLatin1Char('\n'))) {
        QString sor = nyers;
        if (sor.endsWith(QLatin1Char('\r')))
            sor.chop(1);
        const QString tiszta = sor.trimmed();
        if (tiszta.isEmpty()) {
            nyitott = false;
            continue;
        }
        if (sor.startsWith(QLatin1String("% "))) {
            // A "% " line straight after a title or subtitle is a subtitle, blank lines between
            // them notwithstanding, since those add no block.
            const bool alcim = !ki.isEmpty() && (ki.last().fajta == Fajta::Cim || ki.last().fajta == Fajta::Alcim);
            ki.append({alcim ? Fajta::Alcim : Fajta::Cim, 0, {}, sor.mid(2).trimmed()});
            nyitott = false;
            continue;
        }
        if (sor.startsWith(QLatin1Char('#'))) {
            const qsizetype n = sor.indexOf(QLatin1Char(' '));
            // One to three # signs and then a space: "## A" has its first space at 2 and becomes a
            // Szakasz. "#### A" or "#A" is no heading and goes on as ordinary text.
            if (n >= 1 && n <= 3 && sor.left(n) == QString(n, QLatin1Char('#'))) {
                const Fajta f = n == 1 ? Fajta::Fejezet : n == 2 ? Fajta::Szakasz : Fajta::Alszakasz;
                ki.append({f, 0, {}, sor.mid(n + 1).trimmed()});
                nyitott = false;
                continue;
            }
        }
        const auto m = tetel.match(sor);
        // Within an open paragraph an indented line that looks like an item is a continuation of
        // it; only an unindented marker starts a list there. After a blank line or another item
        // the indent is free. `nyitott` must be tested first, as ki may still be empty.
        if (m.hasMatch() && (!nyitott || ki.last().fajta == Fajta::Tetel || m.capturedLength(1) == 0)) {
            const QString jel = m.captured(2);
            // Two spaces of indent make one level, rounded down: 0 or 1 give level 0, 2 or 3 level
            // 1. Numbers are kept as typed, not counted anew.
            ki.append({Fajta::Tetel, int(m.capturedLength(1) / 2),
                       jel.endsWith(QLatin1Char('.')) ? jel : QStringLiteral("\\bullet"), m.captured(3).trimmed()});
            nyitott = true;
            continue;
        }
        if (nyitott) {
            // A wrapped line joins the open item or paragraph with a single space, its own indent
            // dropped.
            ki.last().szoveg += QLatin1Char(' ') + tiszta;
            continue;
        }
        ki.append({Fajta::Bekezdes, 0, {}, tiszta});
        nyitott = true;
    }
    return ki;
}

} // namespace

QByteArray markdownbolRtf(const QString& markdown)
{
    return Iro().dokumentum(blokkok(markdown));
}

} // namespace desktop
