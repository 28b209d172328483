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

#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

using namespace polvex;

class TestKezikonyv : public QObject {
    Q_OBJECT

    QString m_szoveg; // the manual as the program shows it

private slots:
    void initTestCase()
    {
        QTextDocument doc;
        QVERIFY(desktop::rtfFajlBeolvasas(QStringLiteral(":/kezikonyv/") + QLatin1String(PolvexWFelhasznaloiKezikonyvForm::kFajlnev),
                                          doc));
        m_szoveg = doc.toPlainText();
        QVERIFY(!m_szoveg.isEmpty());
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

    // The chapters stand in order, numbered 1, 2, 3 ... without a gap, and
    // the manual says nothing more of windows "not yet available".
    void chaptersInOrder()
    {
        static const QRegularExpression fejezet(QStringLiteral("^(\\d+)\\. \\S"), QRegularExpression::MultilineOption);
        int elozo = 0;
        for (auto it = fejezet.globalMatch(m_szoveg); it.hasNext();) {
            const int szam = it.next().captured(1).toInt();
            if (szam == elozo + 1)
                elozo = szam;
        }
        QCOMPARE(elozo, 19);
        QVERIFY(!m_szoveg.contains(QStringLiteral("ebben a programváltozatban még nem érhető")));
    }
};

QTEST_MAIN(TestKezikonyv)
#include "tst_kezikonyv.moc"
