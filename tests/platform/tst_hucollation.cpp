// The collation HU: Hungarian letters and digraphs, case and accents, and
// agreement with ICU's Hungarian collator as Qt sets it up (QCollator, case
// insensitive) on many generated texts, through both of its entries (UTF-8
// for SQLite, UTF-16 for text compared in code).
#include "platform/db/HuCollation.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>

namespace {

int sign(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int utf8(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    return polvex_hu_compare_utf8(x.constData(), int(x.size()), y.constData(), int(y.size()));
}

QCollator reference()
{
    QCollator c(QLocale(QLocale::Hungarian, QLocale::Hungary));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    c.setIgnorePunctuation(false);
    return c;
}

// Texts from pieces that the table must get right or hand over: the letters
// that make digraphs, their doubled forms, accents, case, digits, blanks and
// signs, and characters outside the table.
QString generated(QRandomGenerator& rnd)
{
    static const QStringList pieces{
        "a", "á", "A", "Á", "b", "c", "C", "cs", "Cs", "CS", "cS", "ccs", "d", "dz", "dzs", "DZS", "ddz", "e", "é", "É",
        "g", "gy", "Gy", "ggy", "i", "í", "l", "ly", "lly", "n", "ny", "Ny", "nny", "o", "ó", "ö", "Ö", "ő", "Ő", "p", "s",
        "sz", "Sz", "SZ", "ssz", "t", "ty", "tty", "u", "ú", "ü", "ű", "Ű", "z", "zs", "Zs", "zzs", "y", "x", "q", "w",
        "0", "1", "5", "9", " ", "-", ".", ",", "/", "'", "(", "%", "*", "_",
        "ä", "ß", "æ", "ł", "ř", "ç", "ñ", "å", "ø", "α", "Ж", "\u0301", "a\u0301", "o\u0308", "O\u0308", "u\u0308\u0301", "€", "°",
    };
    QString s;
    const int n = int(rnd.bounded(7));
    for (int i = 0; i < n; ++i)
        s += pieces.at(int(rnd.bounded(int(pieces.size()))));
    return s;
}

} // namespace

class TestHuCollation : public QObject {
    Q_OBJECT

private slots:
    // The table answers only after the first 20,000 comparisons of the
    // process (before them ICU alone does): the cases below go through it.
    void initTestCase()
    {
        for (int i = 0; i < 20001; ++i)
            db::compareHu(QStringLiteral("a"), QStringLiteral("b"));
    }

    void hungarianOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("cz before csa") << "cz" << "csa" << -1;
        QTest::newRow("nz before ny") << "nz" << "nya" << -1;
        QTest::newRow("sz after s") << "sz" << "sza" << -1;
        QTest::newRow("nz before sza") << "nz" << "sza" << -1;
        QTest::newRow("zs after z") << "zz" << "zsa" << -1;
        QTest::newRow("dzs after dz") << "dzz" << "dzsa" << -1;
        QTest::newRow("gy after g") << "gz" << "gya" << -1;
        QTest::newRow("ly after l") << "lz" << "lya" << -1;
        QTest::newRow("ty after t") << "tz" << "tya" << -1;
        QTest::newRow("ssz is sz sz") << "ssz" << "szsz" << 0;
        QTest::newRow("capitals equal") << "KOVÁCS" << "kovács" << 0;
        QTest::newRow("digraph in capitals equal") << "CSABA" << "Csaba" << 0;
        QTest::newRow("accents differ") << "kovacs" << "kovács" << -1;
        QTest::newRow("a before á") << "a" << "á" << -1;
        QTest::newRow("á before b") << "á" << "b" << -1;
        QTest::newRow("o before ö") << "oz" << "öa" << -1;
        QTest::newRow("ö and ő one letter") << "ÖT" << "őz" << -1;
        QTest::newRow("ö before ő") << "ö" << "ő" << -1;
        QTest::newRow("u before ü before v") << "uz" << "üa" << -1;
        QTest::newRow("digits before letters") << "9" << "a" << -1;
        QTest::newRow("blank before digits") << "M 5" << "M5" << -1;
        QTest::newRow("prefix first") << "Csavar" << "Csavar M5" << -1;
        QTest::newRow("empty first") << "" << "a" << -1;
        QTest::newRow("parting after a shared c") << "Racz" << "Racs" << -1;
        QTest::newRow("parting before a shared s") << "Rács" << "Racs" << 1;
        QTest::newRow("outside the table") << "Łódź" << "Lodz" << 1;
        QTest::newRow("ö written as o and two dots") << "o\u0308z" << "őa" << 1;
    }

    void hungarianOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(db::compareHu(a, b), expected);
        QCOMPARE(db::compareHu(b, a), -expected);
        QCOMPARE(utf8(a, b), expected);
        QCOMPARE(utf8(b, a), -expected);
        QCOMPARE(sign(reference().compare(a, b)), expected);
    }

    // Random pairs, and the neighbours of a sorted list (where the texts
    // part late, after a long shared beginning).
    void agreesWithTheCollator()
    {
        const QCollator ref = reference();
        QRandomGenerator rnd(13);
        QStringList texts;
        for (int i = 0; i < 20000; ++i)
            texts.append(generated(rnd));
        for (int i = 0; i < 4000; ++i)
            texts.append(QStringLiteral("Csavar M") + generated(rnd));
        auto same = [&](const QString& a, const QString& b) {
            const int want = sign(ref.compare(a, b));
            if (sign(db::compareHu(a, b)) != want || sign(utf8(a, b)) != want) {
                qWarning("differs: '%s' '%s' (collator %d, utf16 %d, utf8 %d)", qPrintable(a), qPrintable(b), want,
                         db::compareHu(a, b), utf8(a, b));
                return false;
            }
            return true;
        };
        int differ = 0;
        for (int i = 0; i < 200000; ++i)
            differ += !same(texts.at(int(rnd.bounded(int(texts.size())))), texts.at(int(rnd.bounded(int(texts.size())))));
        QStringList sorted = texts;
        std::sort(sorted.begin(), sorted.end(), [&](const QString& a, const QString& b) { return ref.compare(a, b) < 0; });
        for (int i = 1; i < sorted.size(); ++i) {
            differ += !same(sorted.at(i - 1), sorted.at(i));
            differ += !same(sorted.at(i), sorted.at(i - 1));
        }
        QCOMPARE(differ, 0);
    }
};

QTEST_GUILESS_MAIN(TestHuCollation)
#include "tst_hucollation.moc"
