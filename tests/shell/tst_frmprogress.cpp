// The progress window: shown beside its owner, its text, and Esc.
#include "shell/frmProgress.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using polvex::frmProgress;

class TestFrmProgress : public QObject {
    Q_OBJECT

private slots:
    void showsWithoutWaitingCentredOverItsOwner()
    {
        QWidget owner;
        owner.resize(600, 400);
        owner.show();
        frmProgress p;
        p.mutat(&owner);
        p.szoveg(QStringLiteral("Kapcsolódás az adatbázishoz..."));
        p.mutat(&owner); // twice without hiding: still one window
        p.szoveg(QStringLiteral("Lekérdezés futtatása..."));
        QVERIFY(p.isVisible());
        QVERIFY(!p.isModal());
        // Owned by the window it works for (so it stays above it), a window
        // of its own, in the middle of its owner.
        QCOMPARE(p.parentWidget(), &owner);
        QVERIFY(p.isWindow());
        QVERIFY((p.geometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(p.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Lekérdezés futtatása..."));
        p.hide();
        QVERIFY(!p.isVisible());
        QCOMPARE(p.szoveg(), QStringLiteral("Lekérdezés futtatása...")); // kept for the next use
        QCOMPARE(p.size(), QSize(398, 46));
    }

    void escRaisesMegszakitasOncePerPress()
    {
        frmProgress p;
        p.mutat(nullptr);
        QSignalSpy spy(&p, &frmProgress::Megszakitas);
        QTest::keyClick(&p, Qt::Key_Escape);
        QTest::keyClick(&p, Qt::Key_A);
        QTest::keyClick(&p, Qt::Key_Escape);
        QCOMPARE(spy.count(), 2);
        QVERIFY(p.isVisible()); // Esc does not close it
    }
};

QTEST_MAIN(TestFrmProgress)
#include "tst_frmprogress.moc"
