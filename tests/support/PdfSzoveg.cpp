/*
 * Reads the shown texts back out of a PDF, with their place, colour and whether a clip applied.
 * objektumok() cuts the file into numbered objects and unpacks their streams; pdfFeliratok() finds
 * the pages through /Kids, builds a code table for each page font with cmap(), then walks the
 * page's content operators while tracking the graphics state. One text object (BT to ET) becomes
 * one PdfFelirat. pdfSzovegek() keeps just the texts of that result, while pdfKepek() works on the
 * raw bytes. It handles PDFs laid out the way these patterns expect, not PDFs in general.
 */
#include "PdfSzoveg.h"

#include <QHash>
#include <QRegularExpression>
#include <QTransform>
#include <tuple>

namespace testing {

namespace {
struct Objektum {
    QByteArray szotar;
    QByteArray folyam; // decoded
};

QByteArray kibont(const QByteArray& szotar, const QByteArray& nyers)
{
    if (!szotar.contains("/FlateDecode"))
        return nyers;
    // qUncompress wants the expected size in front; any size will do.
    QByteArray be(4, '\0');
    // The four bytes are a big-endian size: 00 10 00 00 is 1,048,576, a first guess of 1 MiB for
    // the output buffer.
    be[0] = char(0x00);
    be[1] = char(0x10);
    be += nyers;
    return qUncompress(be);
}

QHash<int, Objektum> objektumok(const QByteArray& pdf)
{
    QHash<int, Objektum> o;
    static const QRegularExpression kezdet(QStringLiteral("(\\d+) 0 obj\\b"));
    qsizetype pos = 0;
    // Latin-1 turns each byte into one character, so positions found by the expression are valid
    // in the byte array too.
    const QString latin = QString::fromLatin1(pdf);
    while (true) {
        const auto m = kezdet.match(latin, pos);
        if (!m.hasMatch())
            break;
        const int szam = m.captured(1).toInt();
        const qsizetype eleje = m.capturedEnd();
        const qsizetype vege = pdf.indexOf("endobj", eleje);
        const qsizetype folyamKezd = pdf.indexOf("stream", eleje);
        Objektum obj;
        // A "stream" found after this object's "endobj" belongs to a later object, so this one is
        // a plain dictionary or value.
        if (folyamKezd >= 0 && (vege < 0 || folyamKezd < vege)) {
            obj.szotar = pdf.mid(eleje, folyamKezd - eleje);
            // Skips the six letters of "stream" and the line end after it, CR LF or LF, which is
            // not part of the data.
            qsizetype adat = folyamKezd + 6;
            if (pdf.at(adat) == '\r')
                ++adat;
            if (pdf.at(adat) == '\n')
                ++adat;
            const qsizetype folyamVeg = pdf.indexOf("endstream", adat);
            obj.folyam = kibont(obj.szotar, pdf.mid(adat, folyamVeg - adat));
            // Searched from the end of the stream, because packed bytes may happen to contain
            // "endobj". Going on from there also keeps the search for the next object out of the
            // stream's data.
            pos = pdf.indexOf("endobj", folyamVeg);
        } else {
            obj.szotar = pdf.mid(eleje, vege - eleje);
            pos = vege;
        }
        o.insert(szam, obj);
        if (pos < 0)
            break;
    }
    return o;
}

// Gives the object number behind a key, 5 for "/Contents 5 0 R", or -1 when there is none. Callers
// pass the -1 straight to o.value(), which returns an empty Objektum, so a broken chain ends in
// empty text.
int hivatkozas(const QByteArray& szotar, const char* kulcs)
{
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+) 0 R").arg(QLatin1String(kulcs)));
    const auto m = re.match(QString::fromLatin1(szotar));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

using Kodtabla = QHash<uint, QString>;

QString hexSzoveg(const QString& hex)
{
    QString s;
    // Four hex digits make one UTF-16 unit: "00410042" becomes "AB". A character outside the basic
    // plane comes as two units, which join correctly when appended in order.
    for (int i = 0; i + 4 <= hex.size(); i += 4)
        s.append(QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16))));
    return s;
}

Kodtabla cmap(const QByteArray& folyam)
{
    Kodtabla t;
    const QString s = QString::fromLatin1(folyam);
    static const QRegularExpression tartomany(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<[0-9A-Fa-f]+>|\\[[^\\]]*\\])"));
    static const QRegularExpression hexek(QStringLiteral("<([0-9A-Fa-f]+)>"));
    static const QRegularExpression egyes(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    // The \1 makes a bfrange block end at endbfrange and a bfchar block at endbfchar. The dot has
    // to match newlines because the entries stand on lines of their own.
    static const QRegularExpression blokk(QStringLiteral("begin(bfrange|bfchar)(.*?)end\\1"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (auto b = blokk.globalMatch(s); b.hasNext();) {
        const auto bm = b.next();
        // bfchar entries are pairs and bfrange entries triples. The two need separate patterns, as
        // the one for triples would read across the borders of pairs.
        if (bm.captured(1) == QLatin1String("bfchar")) {
            for (auto it = egyes.globalMatch(bm.captured(2)); it.hasNext();) {
                const auto m = it.next();
                t.insert(m.captured(1).toUInt(nullptr, 16), hexSzoveg(m.captured(2)));
            }
            continue;
        }
        for (auto it = tartomany.globalMatch(bm.captured(2)); it.hasNext();) {
            const auto m = it.next();
            const uint tol = m.captured(1).toUInt(nullptr, 16);
            const uint ig = m.captured(2).toUInt(nullptr, 16);
            const QString cel = m.captured(3);
            if (cel.startsWith(QLatin1Char('['))) {
                uint kod = tol;
                // The array form lists a text for each code from tol on; the loop stops at the
                // shorter of the list and the range.
                for (auto h = hexek.globalMatch(cel); h.hasNext() && kod <= ig; ++kod)
                    t.insert(kod, hexSzoveg(h.next().captured(1)));
            } else {
                // The other form gives the first target and counts up: <0003> <0005> <0041> maps
                // 3, 4 and 5 to A, B and C.
                const uint elso = cel.mid(1, cel.size() - 2).toUInt(nullptr, 16);
                for (uint kod = tol; kod <= ig; ++kod)
                    t.insert(kod, QString(QChar(char16_t(elso + (kod - tol)))));
            }
        }
    }
    return t;
}
} // namespace

QList<QList<PdfFelirat>> pdfFeliratok(const QByteArray& pdf)
{
    const QHash<int, Objektum> o = objektumok(pdf);
    QList<int> lapok;
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it->szotar.contains("/Type /Pages"))
            continue;
        static const QRegularExpression gyerek(QStringLiteral("(\\d+) 0 R"));
        const QByteArray sz = it->szotar;
        // Cuts out the /Kids array up to its bracket, so that other references in the dictionary
        // are not taken for pages. The pages follow the order of the array.
        const qsizetype k = sz.indexOf("/Kids");
        const QByteArray kids = sz.mid(k, sz.indexOf(']', k) - k);
        for (auto m = gyerek.globalMatch(QString::fromLatin1(kids)); m.hasNext();)
            lapok.append(m.next().captured(1).toInt());
    }

    QList<QList<PdfFelirat>> eredmeny;
    // The operators that matter: the transformation (q, Q, cm), the clip,
    // the fill colour, the font, the text shown, and the text objects' ends.
    static const QRegularExpression jel(QStringLiteral(
        "(?<cm>(?:[-\\d.]+\\s+){6})cm\\b|(?<![\\w/])(?<mentes>[qQ])(?!\\w)|/(?<betu>\\w+)\\s+[-\\d.]+\\s+Tf|"
        "<(?<hex>[0-9A-Fa-f]*)>\\s*Tj|\\b(?<jel>BT|ET)\\b|(?<![\\w/])(?<vag>W\\*?)\\s+n(?!\\w)|"
        "(?<![\\w.])(?<szin>(?:[\\d.]+\\s+){3})scn\\b"));
    for (int lap : lapok) {
        const Objektum& l = o.value(lap);
        QHash<QString, Kodtabla> betuk;
        const QByteArray forras = o.value(hivatkozas(l.szotar, "Resources")).szotar;
        const qsizetype f = forras.indexOf("/Font");
        if (f >= 0) {
            const QByteArray fonts = forras.mid(f, forras.indexOf(">>", f) - f);
            static const QRegularExpression nevek(QStringLiteral("/(\\w+)\\s+(\\d+) 0 R"));
            for (auto m = nevek.globalMatch(QString::fromLatin1(fonts)); m.hasNext();) {
                const auto n = m.next();
                const int fontObj = n.captured(2).toInt();
                // Goes from the font to its /ToUnicode stream. A font without one gets an empty
                // table, and its codes add no text.
                betuk.insert(n.captured(1), cmap(o.value(hivatkozas(o.value(fontObj).szotar, "ToUnicode")).folyam));
            }
        }
        QList<PdfFelirat> sorok;
        PdfFelirat sor;
        Kodtabla aktualis;
        QTransform ctm;
        bool vagas = false; // a clip path stands in the graphics state
        QColor szin = Qt::black;
        QList<std::tuple<QTransform, bool, QColor>> verem;
        const QString tartalom = QString::fromLatin1(o.value(hivatkozas(l.szotar, "Contents")).folyam);
        for (auto it = jel.globalMatch(tartalom); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(u"cm").isEmpty()) {
                const QStringList sz = m.captured(u"cm").simplified().split(QLatin1Char(' '));
                const QTransform t(sz.at(0).toDouble(), sz.at(1).toDouble(), sz.at(2).toDouble(), sz.at(3).toDouble(),
                                   sz.at(4).toDouble(), sz.at(5).toDouble());
                // The new matrix goes on the left, since QTransform applies the left factor first.
                // Under a scale of 2, a cm that moves by 10 puts the origin at 20, not at 10.
                ctm = t * ctm;
            } else if (m.captured(u"mentes") == QLatin1String("q")) {
                verem.append({ctm, vagas, szin});
            } else if (m.captured(u"mentes") == QLatin1String("Q")) {
                // A Q without its q is ignored, as takeLast() must not be called on an empty list.
                if (!verem.isEmpty())
                    std::tie(ctm, vagas, szin) = verem.takeLast();
            } else if (!m.captured(u"vag").isEmpty()) {
                // Nothing clears this flag but the Q that brings back the state saved before the
                // clip.
                vagas = true;
            } else if (!m.captured(u"szin").isEmpty()) {
                const QStringList sz = m.captured(u"szin").simplified().split(QLatin1Char(' '));
                szin = QColor::fromRgbF(sz.at(0).toFloat(), sz.at(1).toFloat(), sz.at(2).toFloat());
            } else if (!m.captured(u"betu").isEmpty()) {
                aktualis = betuk.value(m.captured(u"betu"));
            } else if (m.captured(u"jel") == QLatin1String("BT")) {
                // The place is the origin of the text object under the current matrix. Operators
                // that move the text inside the object are not in the pattern and do not change
                // it.
                sor.hely = ctm.map(QPointF(0, 0));
                sor.vagva = vagas;
                // What is left by now is Tj or ET. Asking for an empty "jel" instead of a filled
                // "hex" keeps an empty string <> from being taken for ET.
                sor.szin = szin;
            } else if (m.captured(u"jel").isEmpty()) {
                const QString hex = m.captured(u"hex");
                for (int i = 0; i + 4 <= hex.size(); i += 4) {
                    QString c = aktualis.value(hex.mid(i, 4).toUInt(nullptr, 16));
                    // Qt names the blank by the tab that shares its glyph.
                    c.replace(QLatin1Char('\t'), QLatin1Char(' '));
                    // Several Tj in one text object join into one text; a code missing from the
                    // table adds nothing.
                    sor.szoveg += c;
                }
            } else if (!sor.szoveg.isEmpty()) {
                // A text object that showed nothing leaves no entry.
                sorok.append(sor);
                sor = {};
            }
        }
        // Keeps the text of an object whose ET did not come before the content ended.
        if (!sor.szoveg.isEmpty())
            sorok.append(sor);
        eredmeny.append(sorok);
    }
    return eredmeny;
}

QList<QStringList> pdfSzovegek(const QByteArray& pdf)
{
    QList<QStringList> eredmeny;
    for (const QList<PdfFelirat>& lap : pdfFeliratok(pdf)) {
        QStringList sorok;
        for (const PdfFelirat& f : lap)
            sorok.append(f.szoveg);
        eredmeny.append(sorok);
    }
    return eredmeny;
}

int pdfKepek(const QByteArray& pdf)
{
    // Counts image objects in the file, not how often they are drawn: one stored once and drawn
    // twice counts as one, while a soft mask counts as an image of its own.
    return int(pdf.count("/Subtype /Image"));
}

} // namespace testing
