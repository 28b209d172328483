// The full check of the partner registers: numbers for rows without one,
// nameless rows deleted, all in one write transaction.
#include "DataFolder.h"
#include "partners/TeljesEllenorzes.h"
#include "platform/db/Recordset.h"
#include "platform/forms/DataControl.h"

#include <QtTest>

using namespace polvex;

namespace {
const QString kFile = QStringLiteral("betarol.mdb");
const QString kTable = QStringLiteral("beraktar");
const QString kNev = QStringLiteral("BerNev");

// A row as "name:number"; "~" stands for Null in either place.
QVariantMap row(const QString& text)
{
    // The text must contain a colon, as both parts are read. An empty part before it is an empty
    // name, which is not the same as Null: ":5" has an empty name, "~:5" a Null one.
    const QStringList p = text.split(QLatin1Char(':'));
    QVariantMap m;
    m.insert(kNev, p.at(0) == QLatin1String("~") ? QVariant() : QVariant(p.at(0)));
    // "B:0" stores a real 0 and "B:~" a Null; the check has to number both.
    m.insert(kAzonositoOszlop, p.at(1) == QLatin1String("~") ? QVariant() : QVariant(p.at(1).toInt()));
    return m;
}

QStringList rows(const testing::DataFolder& data)
{
    QStringList out;
    // In rowid order the rows come back as they were inserted, whatever numbers they were given,
    // so before and after can be compared place by place.
    for (const auto& r : data.open(kFile)->query(QStringLiteral("SELECT BerNev, recordID FROM beraktar ORDER BY rowid")))
        out.append((r.at(0).isNull() ? QStringLiteral("~") : r.at(0).toString()) + QLatin1Char(':') +
                   (r.at(1).isNull() ? QStringLiteral("~") : r.at(1).toString()));
    return out;
}

// The order matters to the results: SQLite sorts Null before numbers, so rows without a number
// come first and are numbered in the order they are met.
void openInNumberOrder(forms::DataControl& dc, const testing::DataFolder& data)
{
    dc.open(data.open(kFile), db::Source{kTable, {}, {}, {{kAzonositoOszlop}}});
}
} // namespace

class TestTeljesEllenorzes : public QObject {
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // The highest number, 5, belongs to the row that is deleted, yet it still counts: B gets 6
        // and not 4.
        QTest::newRow("0 numbered, nameless deleted") << QStringList{"B:0", "C:3", ":5"}
                                                      << QStringList{"B:6", "C:3"};
        // X takes 3 before it goes, so Z gets 4.
        QTest::newRow("a nameless row uses up a number") << QStringList{"~:~", "Z:~", "Y:2"}
                                                         << QStringList{"Z:4", "Y:2"};
        // Only missing numbers are filled in; two rows with the same number are left alone.
        QTest::newRow("shared numbers stay") << QStringList{"P:4", "Q:4"} << QStringList{"P:4", "Q:4"};
        // With no number in the table, numbering starts at 1. The name is not trimmed before it is
        // judged empty.
        QTest::newRow("a name of blanks is a name") << QStringList{"   :~"} << QStringList{"   :1"};
        QTest::newRow("the seeded row goes") << QStringList{":1"} << QStringList{};
    }
    void check()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        testing::DataFolder data;
        for (const QString& r : before)
            data.insert(kFile, kTable, row(r));
        forms::DataControl dc(QStringLiteral("Beraktarozok"));
        openInNumberOrder(dc, data);
        QList<int> progress;
        QVERIFY(TeljesEllenorzes(dc, kNev, [&](int done) { progress.append(done); }));
        QCOMPARE(rows(data), after);
        // Deleted rows are counted as steps too, hence the comparison with the rows before the
        // check and not after.
        QCOMPARE(progress.size(), before.size()); // one step a row
        // The control's own recordset must have followed the deletions, not just the file.
        QCOMPARE(dc.rs().recordCount(), int(after.size()));
    }

    // Either row would change if the check got through: B would be numbered and the nameless one
    // deleted.
    void lockedFileChangesNothing()
    {
        testing::DataFolder data;
        for (const char* r : {"B:0", ":5"})
            data.insert(kFile, kTable, row(r));
        forms::DataControl dc(QStringLiteral("Beraktarozok"));
        openInNumberOrder(dc, data);
        auto other = data.open(kFile);
        other->begin();
        // The uncommitted update is what makes the other connection a writer. The control was
        // opened before it, so it is the check that meets the lock and not the opening.
        other->execute(QStringLiteral("UPDATE beraktar SET BerFax = '1'"));
        QVERIFY(!TeljesEllenorzes(dc, kNev));
        other->rollback();
        // Read after the rollback, so what is compared is what the failed check itself left in the
        // file.
        QCOMPARE(rows(data), (QStringList{"B:0", ":5"}));
        QCOMPARE(dc.rs().recordCount(), 2);
    }
};

// Starts a QCoreApplication only, so the test needs no display, but widgets cannot be created in
// it.
QTEST_GUILESS_MAIN(TestTeljesEllenorzes)
#include "tst_teljesellenorzes.moc"
