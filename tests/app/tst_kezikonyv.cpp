// The user manual against the program: every window of the window list has
// its chapter, found by the window's own caption, and every chapter heading
// of the manual names a part that the program has.
#include "DataFolder.h"
#include "app/AblakLista.h"
#include "platform/desktop/RtfOlvaso.h"
#include "platform/forms/Ablak.h"
#include "shell/AblakJegyzek.h"
#include "shell/ProgramErtekek.h"
#include "shell/segedlet/PolvexWFelhasznaloiKezikonyvForm.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace polvex;

class TestKezikonyv : public QObject {
    Q_OBJECT

    QString m_szoveg; // the manual as the program shows it
    QStringList m_fejezetek; // its chapter headings, by their format

private slots:
    void initTestCase()
    {
        QTextDocument doc;
        QVERIFY(desktop::rtfFajlBeolvasas(QStringLiteral(":/kezikonyv/") + QLatin1String(PolvexWFelhasznaloiKezikonyvForm::kFajlnev),
                                          doc));
        m_szoveg = doc.toPlainText();
        QVERIFY(!m_szoveg.isEmpty());
        // A chapter heading is a paragraph in bold 17 points; sections and
        // the numbered lists inside a chapter are smaller.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QTextCharFormat f = b.begin().fragment().charFormat();
            if (f.fontWeight() == QFont::Bold && qFuzzyCompare(f.fontPointSize(), 17.0))
                m_fejezetek.append(b.text());
        }
    }

    // A window added to the program without a chapter, or a caption changed
    // without the manual, fails here with the window's name.
    void everyWindowHasItsChapter()
    {
        ertekekAlaphelyzet();
        testing::DataFolder data;
        ablakListaFelvetel();
        const QStringList nevek = ablakNevek();
        QVERIFY(nevek.size() > 20);
        QStringList hianyzik;
        for (const QString& nev : nevek) {
            forms::Ablak* w = ablakNevSzerint(nev);
            QVERIFY2(w, qPrintable(nev));
            const QString felirat = w->windowTitle();
            if (felirat.isEmpty() || !m_szoveg.contains(felirat))
                hianyzik.append(nev + QStringLiteral(": „") + felirat + QStringLiteral("”"));
        }
        forms::Ablakok::mindTorol();
        QVERIFY2(hianyzik.isEmpty(), qPrintable(hianyzik.join(QLatin1Char('\n'))));
    }

    // The manual the program shows holds every chapter of its sources
    // (doc/kezikonyv, one file each, in the order of their names), in that
    // order and numbered 1, 2, 3 ... without a gap; and it says nothing more
    // of windows "not yet available".
    void chaptersInOrder()
    {
        const QDir forras(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../doc/kezikonyv"));
        QStringList vart;
        for (const QString& nev : forras.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
            QFile f(forras.filePath(nev));
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& sor : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                if (sor.startsWith(QLatin1String("# ")))
                    vart.append(sor.mid(2).trimmed());
        }
        QVERIFY(vart.size() > 10);
        QCOMPARE(m_fejezetek, vart);
        for (int i = 0; i < m_fejezetek.size(); ++i)
            QVERIFY2(m_fejezetek.at(i).startsWith(QString::number(i + 1) + QStringLiteral(". ")), qPrintable(m_fejezetek.at(i)));
        QVERIFY(!m_szoveg.contains(QStringLiteral("ebben a programváltozatban még nem érhető")));
    }
};

QTEST_MAIN(TestKezikonyv)
#include "tst_kezikonyv.moc"
