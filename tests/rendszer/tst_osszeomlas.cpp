// A workstation killed (SIGKILL) at random moments while it posts receipts,
// numbers their documents, takes order numbers, renames articles over their
// lines and imports exchange files, many times over on one data folder. After every kill each
// database file passes the engine's integrity check and every change is
// whole or absent:
// - an order number is given once (a line that has its number is whole);
// - a posting: the stored stock of every article is what its lines say, so
//   a line stored with its quantity has its stock raised with it;
// - a rename: the article's name in the article table is the name of every
//   one of its receipt and issue lines;
// - an import: a batch's lines are in the receipt lines all or none;
// - a receipt document: its row is there exactly when its line has its number.
#include "Munkaallomasok.h"

#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

using namespace testing;

class TestOsszeomlas : public QObject {
    Q_OBJECT

private slots:
    void killedAtRandomMoments()
    {
        TerhelesMappa m({QStringLiteral("A")});
        const QString mappa = m.data.path();
        const int olesek = terhelesDarab(25, 400);
        QRandomGenerator veletlen(4711);
        QHash<QString, int> kozben; // the operation under way when killed
        for (int i = 1; i <= olesek; ++i) {
            Munkaallomas a(mappa, QStringLiteral("A"), {"bevet", "rendeles", "atnevezes", "import", "bizonylat"}, 1000000, quint32(i));
            QVERIFY2(a.indult(), qPrintable(QStringLiteral("run %1 did not start: ").arg(i) + a.hibakimenet()));
            QThread::msleep(veletlen.bounded(10, 500));
            a.megol();
            QString utolso, hibas;
            for (const QStringList& s : a.naplo()) {
                if (s.value(0) == QLatin1String("muvelet"))
                    utolso = s.value(1);
                else if (s.value(0) == QLatin1String("varatlan") || s.value(0) == QLatin1String("kiszokott")
                         || s.value(0) == QLatin1String("programvege"))
                    hibas += s.join(u' ') + u'\n';
            }
            QVERIFY2(hibas.isEmpty(), qPrintable(QStringLiteral("run %1: ").arg(i) + hibas));
            QCOMPARE(a.kilepesMod(), QProcess::CrashExit); // killed, not ended by itself
            ++kozben[utolso];
            const QStringList hibak = ellenorzes::mind(mappa);
            QVERIFY2(hibak.isEmpty(), qPrintable(QStringLiteral("killed in run %1 during %2:\n").arg(i).arg(utolso) + hibak.join(u'\n')));
        }
        QStringList osszes;
        for (auto it = kozben.begin(); it != kozben.end(); ++it)
            osszes.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
        qInfo("%d kills, during: %s", olesek, qPrintable(osszes.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestOsszeomlas)
#include "tst_osszeomlas.moc"
