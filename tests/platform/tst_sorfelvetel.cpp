// Adding a row through a data control: stored at once with its values, made
// current after the pending edits of the row left are stored; refused by
// another workstation's lock, nothing is stored and the position stays.
#include "DataFolder.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString kFile = QStringLiteral("kitarol.mdb");
const QString kTable = QStringLiteral("Címzett");
} // namespace

class TestSorfelvetel : public QObject {
    Q_OBJECT

private slots:
    void addedRowIsStoredAndCurrent()
    {
        testing::DataFolder data;
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Anna")}});
        QLineEdit nev;
        forms::DataControl dc(QStringLiteral("CimzettData"));
        forms::RecordsetModel grid(&dc);
        dc.bind(&nev, QStringLiteral("CimNev"));
        dc.open(data.open(kFile), db::Source{kTable, {}, {}, {}});
        nev.setText(QStringLiteral("Anna Kft")); // pending on the first row

        QVERIFY(dc.addRow({{QStringLiteral("recordID"), 7}}));
        QCOMPARE(dc.rs().absolutePosition(), 1);
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(nev.text(), QString()); // the new row shows
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" = 'Anna Kft'")), 1);
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"recordID\" = 7 AND \"CimNev\" IS NULL")), 1);

        QVERIFY(dc.addRow()); // every field empty
        QCOMPARE(data.count(kFile, kTable), 3);
        QCOMPARE(dc.rs().absolutePosition(), 2);
    }

    void lockedTableStoresNothing()
    {
        testing::DataFolder data;
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Anna")}});
        forms::DataControl dc(QStringLiteral("CimzettData"));
        dc.open(data.open(kFile), db::Source{kTable, {}, {}, {}});
        QSignalSpy failed(&dc, &forms::DataControl::storeFailed);
        auto other = data.open(kFile);
        other->begin();
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimFax\" = '1'"));
        QVERIFY(!dc.addRow({{QStringLiteral("CimNev"), QStringLiteral("Béla")}}));
        other->rollback();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(dc.rs().absolutePosition(), 0);
        QCOMPARE(dc.rs().recordCount(), 1);
        QCOMPARE(data.count(kFile, kTable), 1);
    }
};

QTEST_MAIN(TestSorfelvetel)
#include "tst_sorfelvetel.moc"
