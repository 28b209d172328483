// The set-wise write: each kind writes the rows it says and gives their
// keys; the connection's write rule is asked first, and a refusal, or a
// meant row that is gone, leaves every row as it was.
#include "DataFolder.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldRule.h"
#include "platform/db/SetWrite.h"
#include "platform/db/TextRule.h"
#include "platform/db/WriteRule.h"

#include <QScopeGuard>
#include <QtTest>

using db::DbError;
using db::SetWrite;
using K = db::SetWrite::Kind;

namespace {
const QString kFile = QStringLiteral("kitarol.mdb");
const QString kTable = QStringLiteral("Címzett");

struct Folder {
    testing::DataFolder data;
    std::shared_ptr<db::Database> db = data.open(kFile);
    std::vector<qint64> keys;
    Folder()
    {
        for (const char* n : {"a", "b", "c"})
            keys.push_back(data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QString::fromUtf8(n)}}));
    }
    QStringList names() const
    {
        QStringList out;
        for (const QVariantList& r : db->query(QStringLiteral("SELECT \"CimNev\" FROM \"Címzett\" ORDER BY rowid")))
            out.append(r.at(0).toString());
        return out;
    }
};

// A write of each kind on the rows a, b, c (keys 0, 1, 2 of the folder).
SetWrite irasa(const QString& eset, const std::vector<qint64>& keys)
{
    const QString nev = QStringLiteral("\"CimNev\" = ?");
    if (eset == QLatin1String("add"))
        return {K::Add, kTable, QStringLiteral("(\"CimNev\") VALUES (?)"), {}, {QStringLiteral("d")}};
    if (eset == QLatin1String("add from a query"))
        return {K::Add, kTable, QStringLiteral("(\"CimNev\") SELECT \"CimNev\" || '2' FROM \"Címzett\" WHERE \"CimNev\" <> ?"),
                {}, {QStringLiteral("b")}};
    if (eset == QLatin1String("change by condition"))
        return {K::Change, kTable, QStringLiteral("\"CimNev\" = \"CimNev\" || ?"), nev, {QStringLiteral("!"), QStringLiteral("b")}};
    if (eset == QLatin1String("change by key"))
        return {K::Change, kTable, nev, {}, {QStringLiteral("x")}, {keys.at(0), keys.at(2)}};
    if (eset == QLatin1String("delete by condition"))
        return {K::Delete, kTable, {}, QStringLiteral("\"CimNev\" <> ?"), {QStringLiteral("b")}};
    return {K::Delete, kTable, {}, {}, {}, {keys.at(1)}};
}

void esetek()
{
    QTest::addColumn<QString>("eset");
    QTest::addColumn<QStringList>("utana");
    QTest::addColumn<QStringList>("irt"); // the rows written, by the name each holds after (a deleted one before)
    QTest::newRow("add") << "add" << QStringList{"a", "b", "c", "d"} << QStringList{"d"};
    QTest::newRow("add from a query") << "add from a query" << QStringList{"a", "b", "c", "a2", "c2"}
                                      << QStringList{"a2", "c2"};
    QTest::newRow("change by condition") << "change by condition" << QStringList{"a", "b!", "c"} << QStringList{"b!"};
    QTest::newRow("change by key") << "change by key" << QStringList{"x", "b", "x"} << QStringList{"x", "x"};
    QTest::newRow("delete by condition") << "delete by condition" << QStringList{"b"} << QStringList{"a", "c"};
    QTest::newRow("delete by key") << "delete by key" << QStringList{"a", "c"} << QStringList{"b"};
}
} // namespace

class TestSetWrite : public QObject {
    Q_OBJECT

private slots:
    void eachKindWritesItsRowsAndGivesTheirKeys_data() { esetek(); }
    void eachKindWritesItsRowsAndGivesTheirKeys()
    {
        QFETCH(QString, eset);
        QFETCH(QStringList, utana);
        QFETCH(QStringList, irt);
        Folder f;
        QHash<qint64, QString> elotte;
        for (size_t i = 0; i < f.keys.size(); ++i)
            elotte.insert(f.keys.at(i), f.names().at(qsizetype(i)));
        const SetWrite w = irasa(eset, f.keys);
        const auto kulcsok = db::writeSet(*f.db, w);
        QStringList kulcsokSorai;
        for (const qint64 k : kulcsok)
            kulcsokSorai.append(w.kind == K::Delete ? elotte.value(k)
                                                    : f.db->scalar(QStringLiteral("SELECT \"CimNev\" FROM \"Címzett\" WHERE rowid = ?"),
                                                                   {k}).toString());
        QCOMPARE(kulcsokSorai, irt);
        QCOMPARE(f.names(), utana);
    }

    // Refused by the connection's write rule: DbError Refused with the
    // rule's text, and no row changed; the program's housekeeping passes it.
    void aRefusalWritesNothing_data()
    {
        QTest::addColumn<QString>("eset");
        for (const char* eset : {"add", "add from a query", "change by condition", "change by key",
                                 "delete by condition", "delete by key"})
            QTest::newRow(eset) << QString::fromUtf8(eset);
    }
    void aRefusalWritesNothing()
    {
        QFETCH(QString, eset);
        Folder f;
        f.db->setWriteRule([] { return QStringLiteral("Nem szabad."); });
        try {
            db::writeSet(*f.db, irasa(eset, f.keys));
            QFAIL("written against the rule");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::Refused);
            QCOMPARE(e.message(), QStringLiteral("Nem szabad."));
        }
        QCOMPARE(f.names(), (QStringList{"a", "b", "c"}));

        const db::Housekeeping sajat;
        db::writeSet(*f.db, irasa(eset, f.keys));
        QVERIFY(f.names() != (QStringList{"a", "b", "c"}));
    }

    // A refused write is refused before it waits for any lock: under another
    // workstation's write lock the refusal is the rule's, not a lock failure.
    void aRefusalComesBeforeAnotherWorkstationsLock()
    {
        Folder f;
        f.db->setWriteRule([] { return QStringLiteral("Nem szabad."); });
        auto masik = f.data.open(kFile);
        masik->begin(kTable);
        const auto vege = qScopeGuard([&masik] { masik->rollback(); });
        try {
            db::writeSet(*f.db, irasa(QStringLiteral("change by key"), f.keys));
            QFAIL("written against the rule");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::Refused);
        }
    }

    // The rows meant by key are all written or none: one deleted meanwhile,
    // or outside the condition, is DbError RowDeleted, and the others stay.
    void aMeantRowThatIsNotThereWritesNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("deleted meanwhile") << QString();
        QTest::newRow("outside the condition") << QStringLiteral("\"CimNev\" <> 'c'");
    }
    void aMeantRowThatIsNotThereWritesNothing()
    {
        QFETCH(QString, where);
        Folder f;
        if (where.isEmpty())
            f.data.open(kFile)->execute(QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = ?"), {f.keys.at(2)});
        const QStringList elotte = f.names();
        for (const K kind : {K::Change, K::Delete}) {
            SetWrite w{kind, kTable, kind == K::Change ? QStringLiteral("\"CimNev\" = 'x'") : QString(), where, {},
                       {f.keys.at(0), f.keys.at(2)}};
            try {
                db::writeSet(*f.db, w);
                QFAIL("a row written that was not there");
            } catch (const DbError& e) {
                QCOMPARE(e.kind(), DbError::Kind::RowDeleted);
            }
            QCOMPARE(f.names(), elotte);
        }
    }

    // Values that the file refuses undo the statement alone: the caller's
    // transaction goes on and stores its other writes.
    void aRefusedValueLeavesTheCallersTransactionGoing()
    {
        Folder f;
        db::WriteTransaction tx(*f.db, kTable);
        try {
            db::writeSet(*f.db, {K::Add, kTable, QStringLiteral("(\"CimNev\") VALUES (?)"), {}, {qInf()}});
            QFAIL("an infinite number stored");
        } catch (const DbError& e) {
            QVERIFY(e.isRefusedValue());
        }
        db::writeSet(*f.db, {K::Add, kTable, QStringLiteral("(\"CimNev\") VALUES (?)"), {}, {QStringLiteral("d")}});
        tx.commit();
        QCOMPARE(f.names(), (QStringList{"a", "b", "c", "d"}));
    }

    // A value read from a file's row (an import's) is bound as SQLite holds
    // it where the store leaves it as it is, and is checked as the same
    // value of the program's: the same text stored (composed), or the same
    // refusal, in the rule's words.
    void aValueReadIsCheckedAsTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("oszlop");
        QTest::addColumn<QString>("kifejezes"); // the value read, in SQL
        QTest::addColumn<QString>("szabaly");   // the field's own rule: none, "digits, 3" or "4"
        QTest::addColumn<bool>("kivulrol");     // values from outside
        QTest::addColumn<QString>("eredmeny");  // the value stored, or why it is refused
        const QString nev = QStringLiteral("CimNev");
        const QString vezerlo = db::controlCharacterReason();
        QTest::newRow("plain letters") << nev << "'Szeg'" << "" << true << "Szeg";
        QTest::newRow("accented letters") << nev << "'Zsák Ödön'" << "" << true << "Zsák Ödön";
        QTest::newRow("accents decomposed") << nev << "'Zsa' || char(769) || 'k'" << "" << true << "Zsák";
        QTest::newRow("a tab among plain letters") << nev << "'a' || char(9) || 'b'" << "" << true << vezerlo;
        QTest::newRow("a NUL") << nev << "'a' || char(0)" << "" << false << vezerlo;
        QTest::newRow("a C1 control") << nev << "'Zsák' || char(133)" << "" << true << vezerlo;
        QTest::newRow("a line separator") << nev << "'a' || char(8232) || 'b'" << "" << true
                                          << "sor- vagy bekezdéselválasztót tartalmaz";
        QTest::newRow("a direction override") << nev << "char(8238) || 'abc'" << "" << true
                                              << "írásirány-vezérlő karaktert tartalmaz";
        QTest::newRow("an emoji") << nev << "'jó ' || char(128512)" << "" << true << "jó \U0001F600";
        QTest::newRow("bytes that are no UTF-8") << nev << "CAST(X'41FF42' AS TEXT)" << "" << true << db::notTextReason();
        QTest::newRow("digits, as the rule takes") << nev << "'123'" << "digits, 3" << true << "123";
        QTest::newRow("a letter among digits") << nev << "'12a'" << "digits, 3" << true
                                               << "nem beírható karaktert tartalmaz („a”)";
        QTest::newRow("digits past the length") << nev << "'1234'" << "digits, 3" << true
                                                << "túl hosszú (legfeljebb 3 karakter írható be)";
        QTest::newRow("four accented letters in eight bytes") << nev << "'Ödőn'" << "4" << true << "Ödőn";
        QTest::newRow("four letters in five, decomposed") << nev << "'O' || char(776) || 'dön'" << "4" << true << "Ödön";
        QTest::newRow("five accented letters") << nev << "'Ödönk'" << "4" << true
                                               << "túl hosszú (legfeljebb 4 karakter írható be)";
        QTest::newRow("three emoji, two units each") << nev << "char(128512, 128512, 128512)" << "4" << true
                                                     << "túl hosszú (legfeljebb 4 karakter írható be)";
        const QString szam = QStringLiteral("recordID");
        QTest::newRow("16 digits from outside") << szam << "1000000000000000" << "" << true << db::tooLargeReason();
        QTest::newRow("16 digits of the program") << szam << "1000000000000000" << "" << false << "1000000000000000";
        QTest::newRow("15 digits from outside") << szam << "999999999999999" << "" << true << "999999999999999";
        QTest::newRow("infinite, from outside") << szam << "1e999" << "" << true << "nem véges szám";
        QTest::newRow("infinite, of the program") << szam << "1e999" << "" << false << "a szám túl nagy, nem tárolható";
    }
    void aValueReadIsCheckedAsTheProgramsOwn()
    {
        QFETCH(QString, oszlop);
        QFETCH(QString, kifejezes);
        QFETCH(QString, szabaly);
        QFETCH(bool, kivulrol);
        QFETCH(QString, eredmeny);
        using C = db::FieldRule::Characters;
        QList<db::FieldRule> szabalyok;
        if (szabaly == QLatin1String("digits, 3"))
            szabalyok.append({kTable, oszlop, C::Only, QStringLiteral("0123456789"), 3});
        else if (szabaly == QLatin1String("4"))
            szabalyok.append({kTable, oszlop, C::Any, {}, 4});
        Folder f;
        db::setFieldRules(szabalyok);
        const auto vissza = qScopeGuard([] { db::setFieldRules({}); });
        SetWrite w{K::Add, kTable, QStringLiteral("(%1) VALUES (?)").arg(db::quoteIdentifier(oszlop))};
        w.fromOutside = kivulrol;
        db::SetWriter iro(*f.db, w);
        const auto eredmenye = [&](auto ertekek) {
            try {
                const qint64 kulcs = iro.run(ertekek).front();
                return f.db->scalar(QStringLiteral("SELECT %1 FROM \"Címzett\" WHERE rowid = ?").arg(db::quoteIdentifier(oszlop)),
                                    {kulcs})
                    .toString();
            } catch (const DbError& e) {
                if (!e.ruleFault().isEmpty()) {
                    // The rule's words, for the value it names.
                    [&] {
                        QCOMPARE(e.ruleFaultIndex(), 0);
                        QCOMPARE(e.refusedColumn(), oszlop);
                    }();
                    return e.ruleFault();
                }
                return e.message();
            }
        };
        db::Statement forras(*f.db, QStringLiteral("SELECT ") + kifejezes);
        QVERIFY(forras.step());
        QCOMPARE(eredmenye(db::Params{db::Param(forras, 0)}), eredmeny);
        // The same value as the program's own: a text that is UTF-8, a number.
        const QVariant sajat = forras.checkedValue(0);
        if (sajat.typeId() != QMetaType::QByteArray)
            QCOMPARE(eredmenye(QVariantList{sajat}), eredmeny);
    }

    // Inside a transaction of the caller a meant row that is gone dooms it:
    // a caller that goes on stores nothing, not even its writes before it.
    void aMeantRowGoneInsideATransactionUndoesItAll()
    {
        Folder f;
        f.data.open(kFile)->execute(QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = ?"), {f.keys.at(2)});
        db::WriteTransaction tx(*f.db, kTable);
        db::writeSet(*f.db, {K::Change, kTable, QStringLiteral("\"CimNev\" = 'x'"), {}, {}, {f.keys.at(0)}});
        try {
            db::writeSet(*f.db, {K::Delete, kTable, {}, {}, {}, {f.keys.at(1), f.keys.at(2)}});
            QFAIL("a row deleted that was not there");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::RowDeleted);
        }
        try {
            tx.commit();
            QFAIL("committed after a part failed");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::WriteFailed);
        }
        QCOMPARE(f.names(), (QStringList{"a", "b"}));
    }
};

QTEST_GUILESS_MAIN(TestSetWrite)
#include "tst_setwrite.moc"
