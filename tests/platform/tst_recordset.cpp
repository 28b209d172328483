// The recordset: stored order, BOF/EOF, bookmarks, changes, requery, finds,
// and what another workstation sees and does meanwhile.
#include "DataFolder.h"
#include "Doubles.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldRule.h"
#include "platform/db/Recordset.h"
#include "platform/db/SetWrite.h"
#include "platform/db/TextRule.h"
#include "platform/db/WriteRule.h"

#include <QScopeGuard>
#include <functional>
#include <limits>
#include <sqlite3.h>

#include <QtTest>

using db::DbError;
using db::Recordset;

namespace {
const QString kFile = QStringLiteral("kitarol.mdb");
const QString kTable = QStringLiteral("Címzett");

void addNames(testing::DataFolder& data, const QStringList& names)
{
    for (const QString& n : names)
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), n}});
}

QStringList namesInOrder(Recordset& rs)
{
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append(rs.value(QStringLiteral("CimNev")).toString());
    return out;
}
} // namespace

class TestRecordset : public QObject {
    Q_OBJECT

private slots:
    void emptyTableStandsAtBofAndEof()
    {
        testing::DataFolder data;
        Recordset rs(data.open(kFile), kTable);
        QVERIFY(rs.bof());
        QVERIFY(rs.eof());
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY(!rs.hasCurrentRow());
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value(QStringLiteral("CimNev")));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.edit());
        QVERIFY_THROWS_EXCEPTION(DbError, rs.moveNext());
    }

    void navigatesInStoredOrder()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("Zoltán"), QStringLiteral("Anna"), QStringLiteral("Béla")});
        Recordset rs(data.open(kFile), kTable);
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("Zoltán"));
        QCOMPARE(namesInOrder(rs), (QStringList{"Zoltán", "Anna", "Béla"}));
        QVERIFY(rs.eof());
        QVERIFY(!rs.bof());
        rs.movePrevious();
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("Béla"));
        rs.moveFirst();
        rs.movePrevious();
        QVERIFY(rs.bof());
        QVERIFY(!rs.hasCurrentRow());
        rs.setAbsolutePosition(1);
        QCOMPARE(rs.absolutePosition(), 1);
        QCOMPARE(rs.value(0).toString(), QStringLiteral("Anna")); // by position too
    }

    void sortsByColumnsInHungarianOrder()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("csiga"), QStringLiteral("Cukor"), QStringLiteral("ábel"), QStringLiteral("Zebra"), QStringLiteral("abc")});
        Recordset rs(data.open(kFile), db::Source{kTable, {}, {}, {{QStringLiteral("CimNev"), false}}});
        QCOMPARE(namesInOrder(rs), (QStringList{"abc", "ábel", "Cukor", "csiga", "Zebra"}));
        rs.setSource(db::Source{kTable, QStringLiteral("\"CimNev\" <> ?"), {QStringLiteral("ZEBRA")}, {{QStringLiteral("CimNev"), true}}});
        QCOMPARE(namesInOrder(rs), (QStringList{"csiga", "Cukor", "ábel", "abc"}));
        // An unknown sort column is refused; the recordset keeps its source.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setSource(db::Source{kTable, {}, {}, {{QStringLiteral("nincs ilyen"), false}}}));
        QCOMPARE(rs.recordCount(), 4);
    }

    void addedRowsComeLastUntilRequery()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("Béla"), QStringLiteral("Dénes")});
        Recordset rs(data.open(kFile), db::Source{kTable, {}, {}, {{QStringLiteral("CimNev"), false}}});
        rs.addNew();
        rs.setValue(QStringLiteral("CimNev"), QStringLiteral("Anna"));
        rs.update();
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("Béla")); // position kept
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(namesInOrder(rs), (QStringList{"Béla", "Dénes", "Anna"}));
        rs.setBookmark(rs.lastModified());
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("Anna"));
        rs.requery();
        QCOMPARE(namesInOrder(rs), (QStringList{"Anna", "Béla", "Dénes"}));
    }

    void updateWritesOnlyItsRowAndOnlyChangedFields()
    {
        testing::DataFolder data;
        for (int i = 0; i < 3; ++i) // identical rows: no key tells them apart
            data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Ikrek")}, {QStringLiteral("CimSzekhely"), QStringLiteral("Pécs")}});
        auto db = data.open(kFile);
        Recordset rs(db, kTable);
        auto other = data.open(kFile);
        rs.moveNext();
        rs.edit();
        // Meanwhile another workstation changes another field of the same row.
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimSzekhely\" = 'Győr' WHERE rowid = ?"), {rs.bookmark()});
        rs.setValue(QStringLiteral("CimNev"), QStringLiteral("Második"));
        rs.update();
        const auto rows = db->query(QStringLiteral("SELECT \"CimNev\", \"CimSzekhely\" FROM \"Címzett\" ORDER BY rowid"));
        QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("Ikrek"));
        QCOMPARE(rows.at(1).at(0).toString(), QStringLiteral("Második"));
        QCOMPARE(rows.at(1).at(1).toString(), QStringLiteral("Győr")); // untouched field not written back
        QCOMPARE(rows.at(2).at(0).toString(), QStringLiteral("Ikrek"));
    }

    // A stored text holds no control character, whatever put it into the
    // edit buffer: the store is refused naming the column, and nothing is
    // written; a column that the program lets hold line breaks keeps them,
    // and nothing else.
    void aStoredTextHoldsNoControlCharacter_data()
    {
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<bool>("sortoreses"); // CimNev may hold line breaks
        QTest::addColumn<bool>("tarolva");
        QTest::newRow("accents and an emoji") << QStringLiteral("Zsák Ödön \U0001F600") << false << true;
        QTest::newRow("escape codes") << QStringLiteral("Zs\x01k\x1b[2J\x07") << false << false;
        QTest::newRow("a tab") << QStringLiteral("Zsák\tKft") << false << false;
        QTest::newRow("CR LF") << QStringLiteral("Zsák\r\nKft") << false << false;
        QTest::newRow("a Backspace character") << QStringLiteral("12\b3") << false << false;
        QTest::newRow("a C1 control character") << QStringLiteral("Zs\u0085k") << false << false;
        QTest::newRow("a line break where the column keeps them") << QStringLiteral("Zsák\r\nKft") << true << true;
        QTest::newRow("a tab where the column keeps line breaks") << QStringLiteral("Zsák\tKft") << true << false;
    }
    void aStoredTextHoldsNoControlCharacter()
    {
        QFETCH(QString, szoveg);
        QFETCH(bool, sortoreses);
        QFETCH(bool, tarolva);
        testing::DataFolder data;
        addNames(data, {QStringLiteral("Anna")});
        db::setLineBreakColumns(sortoreses ? QStringList{QStringLiteral("címzett.cimnev")} : QStringList{});
        const auto vissza = qScopeGuard([] { db::setLineBreakColumns({}); });
        auto db = data.open(kFile);
        for (const bool uj : {false, true}) {
            Recordset rs(db, kTable);
            try {
                rs.writeRow(uj ? Recordset::EditMode::Add : Recordset::EditMode::Edit, [&](Recordset& r) {
                    r.setValue(QStringLiteral("CimSzekhely"), QStringLiteral("Pécs"));
                    r.setValue(QStringLiteral("CimNev"), szoveg);
                });
                QVERIFY(tarolva);
            } catch (const DbError& e) {
                QVERIFY2(!tarolva, qPrintable(e.message()));
                QVERIFY(e.isRefusedValue());
                QCOMPARE(e.refusedColumn(), QStringLiteral("CimNev"));
                QCOMPARE(e.refusedReason([](const QString&) { return QStringLiteral("Név:"); }),
                         QStringLiteral("a(z) „Név:” mezőbe írt szöveg vezérlőkaraktert tartalmaz (tabulátor, sortörés, vezérlőkód)"));
            }
        }
        const auto rows = db->query(QStringLiteral("SELECT \"CimNev\", \"CimSzekhely\" FROM \"Címzett\" ORDER BY rowid"));
        if (tarolva) {
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows.at(0).at(0).toString(), szoveg);
            QCOMPARE(rows.at(1).at(0).toString(), szoveg);
        } else {
            QCOMPARE(rows.size(), 1); // nothing of the refused row, nor of the edit
            QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("Anna"));
            QVERIFY(rows.at(0).at(1).isNull());
        }
    }

    // A stored value holds to what typing could make of it, whatever put it
    // into the edit buffer: no text holds a character that no key types
    // into a one-line box, every text is stored composed (NFC), and a field
    // that the program's table of rules names holds to its rule besides
    // (its characters, its length in characters, a number's sign and
    // fraction). A refusal names the field, and nothing is written.
    void aStoredValueHoldsToItsFieldsRule_data()
    {
        QTest::addColumn<QString>("mezo");
        QTest::addColumn<QVariant>("ertek");
        QTest::addColumn<QVariant>("tarolt"); // none: refused
        QTest::addColumn<QString>("ok");
        const QString lone = QStringLiteral("csonka karaktert tartalmaz (egy kétrészes karakter fele)");
        const QString nemIrhato = QStringLiteral("nem beírható karaktert tartalmaz (");
        QTest::newRow("a line separator") << "CimNev" << QVariant(QStringLiteral("Zsák\u2028Kft")) << QVariant()
                                          << "sor- vagy bekezdéselválasztót tartalmaz";
        QTest::newRow("a paragraph separator") << "CimNev" << QVariant(QStringLiteral("Zsák\u2029Kft")) << QVariant()
                                               << "sor- vagy bekezdéselválasztót tartalmaz";
        QTest::newRow("a right-to-left override") << "CimNev" << QVariant(QStringLiteral("Zsák\u202EKft")) << QVariant()
                                                  << "írásirány-vezérlő karaktert tartalmaz";
        QTest::newRow("a first-strong isolate") << "CimNev" << QVariant(QStringLiteral("Zsák\u2068Kft")) << QVariant()
                                                << "írásirány-vezérlő karaktert tartalmaz";
        QTest::newRow("a lone high surrogate") << "CimNev" << QVariant(QStringLiteral("Zsák") + QChar(0xD83D)) << QVariant() << lone;
        QTest::newRow("a lone low surrogate") << "CimNev" << QVariant(QChar(0xDE00) + QStringLiteral("Zsák")) << QVariant() << lone;
        QTest::newRow("a whole emoji") << "CimNev" << QVariant(QStringLiteral("Zsák \U0001F600")) << QVariant(QStringLiteral("Zsák \U0001F600"))
                                       << "";
        QTest::newRow("a name decomposed") << "CimNev" << QVariant(QStringLiteral("Zsa\u0301k O\u0308do\u0308n"))
                                           << QVariant(QStringLiteral("Zsák Ödön")) << "";
        QTest::newRow("digits") << "CimIrszam" << QVariant(QStringLiteral("7621")) << QVariant(QStringLiteral("7621")) << "";
        QTest::newRow("a letter among digits") << "CimIrszam" << QVariant(QStringLiteral("12ab")) << QVariant() << nemIrhato + "„a”)";
        QTest::newRow("digits of another script") << "CimIrszam" << QVariant(QStringLiteral("\u0661\u0662")) << QVariant()
                                                  << nemIrhato + "„\u0661”)";
        QTest::newRow("digits past the length") << "CimIrszam" << QVariant(QStringLiteral("76211")) << QVariant()
                                                << "túl hosszú (legfeljebb 4 karakter írható be)";
        QTest::newRow("a letter the field takes") << "CimOrszag" << QVariant(QStringLiteral("I")) << QVariant(QStringLiteral("I")) << "";
        QTest::newRow("a letter the field does not take") << "CimOrszag" << QVariant(QStringLiteral("Q")) << QVariant() << nemIrhato + "„Q”)";
        QTest::newRow("an emoji at the length") << "CimTelefon" << QVariant(QStringLiteral("123\U0001F600")) << QVariant(QStringLiteral("123\U0001F600"))
                                                << "";
        QTest::newRow("an emoji past the length") << "CimTelefon" << QVariant(QStringLiteral("1234\U0001F600")) << QVariant()
                                                  << "túl hosszú (legfeljebb 5 karakter írható be)";
        QTest::newRow("a whole number") << "recordID" << QVariant(7.0) << QVariant(7) << "";
        QTest::newRow("a negative number") << "recordID" << QVariant(-7.0) << QVariant()
                                           << "érték negatív szám (a mezőbe nem írható előjel)";
        QTest::newRow("a fraction") << "recordID" << QVariant(7.5) << QVariant()
                                    << "érték nem egész szám (a mezőbe csak számjegy írható)";
        QTest::newRow("a digit the field does not take") << "recordID" << QVariant(9.0) << QVariant()
                                                         << "érték nem beírható szám („9”)";
    }
    void aStoredValueHoldsToItsFieldsRule()
    {
        QFETCH(QString, mezo);
        QFETCH(QVariant, ertek);
        QFETCH(QVariant, tarolt);
        QFETCH(QString, ok);
        testing::DataFolder data;
        addNames(data, {QStringLiteral("Anna")});
        auto db = data.open(kFile);
        // In the place of the program's table, which the folder installs.
        using Ch = db::FieldRule::Characters;
        db::setFieldRules({{kTable, QStringLiteral("CimIrszam"), Ch::Only, QStringLiteral("0123456789"), 4},
                           {kTable, QStringLiteral("CimOrszag"), Ch::Only, QStringLiteral("IN"), 1},
                           {kTable, QStringLiteral("CimTelefon"), Ch::Any, {}, 5},
                           {kTable, QStringLiteral("recordID"), Ch::Only, QStringLiteral("012345678"), 1}});
        const auto vissza = qScopeGuard([] { db::setFieldRules({}); });
        const QString lekerdezes = QStringLiteral("SELECT \"%1\" FROM \"Címzett\" ORDER BY rowid").arg(mezo);
        // The store of a row (an edit, an addition), and a set-wise write.
        for (int ut = 0; ut < 3; ++ut) {
            try {
                if (ut < 2) {
                    Recordset rs(db, kTable);
                    rs.writeRow(ut == 0 ? Recordset::EditMode::Edit : Recordset::EditMode::Add,
                                [&](Recordset& r) { r.setValue(mezo, ertek); });
                } else {
                    db::writeSet(*db, {db::SetWrite::Kind::Change, kTable, QStringLiteral("\"%1\" = ?").arg(mezo), {}, {ertek}});
                }
                QVERIFY2(tarolt.isValid(), qPrintable(QString::number(ut)));
            } catch (const DbError& e) {
                QVERIFY2(!tarolt.isValid(), qPrintable(e.message()));
                QVERIFY(e.isRefusedValue());
                QCOMPARE(e.refusedColumn(), mezo);
                const QString felirat = e.refusedReason([](const QString&) { return QStringLiteral("Mező:"); });
                QVERIFY2(felirat.startsWith(QStringLiteral("a(z) „Mező:” mezőbe írt ")), qPrintable(felirat));
                QVERIFY2(felirat.contains(ok), qPrintable(felirat));
            }
        }
        const auto rows = db->query(lekerdezes);
        if (tarolt.isValid()) {
            QCOMPARE(rows.size(), 2);
            for (const auto& r : rows)
                QCOMPARE(r.at(0), tarolt);
        } else {
            QCOMPARE(rows.size(), 1); // nothing of the refused row, nor of the edit
            QCOMPARE(db->query(QStringLiteral("SELECT \"CimNev\" FROM \"Címzett\"")).at(0).at(0).toString(), QStringLiteral("Anna"));
            QVERIFY(mezo == u"CimNev" || rows.at(0).at(0).isNull());
        }
    }

    // A change of every row of the list: each row from its own values, rows
    // deleted elsewhere not counted, and a value the column refuses (or any
    // failure of the filling) is refused as such and leaves every row as it
    // was.
    void updateAllChangesEveryRowOrNone_data()
    {
        QTest::addColumn<int>("mezo");      // the written field that gets the bad value in the third row
        QTest::addColumn<QVariant>("rossz");
        QTest::newRow("every value fits") << -1 << QVariant();
        QTest::newRow("a text for a number") << 1 << QVariant(QStringLiteral("12x"));
        QTest::newRow("too long a text") << 0 << QVariant(QString(300, QLatin1Char('x')));
        QTest::newRow("a number past the finite range") << 1 << QVariant(std::numeric_limits<double>::infinity());
        QTest::newRow("an undefined number") << 1 << QVariant(std::numeric_limits<double>::quiet_NaN());
    }
    void updateAllChangesEveryRowOrNone()
    {
        QFETCH(int, mezo);
        QFETCH(QVariant, rossz);
        testing::DataFolder data;
        for (int i = 1; i <= 4; ++i)
            data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("N%1").arg(i)}, {QStringLiteral("recordID"), i}});
        auto db = data.open(kFile);
        Recordset rs(db, kTable);
        db->execute(QStringLiteral("DELETE FROM \"Címzett\" WHERE \"recordID\" = 2"));
        const auto valtozas = [&] {
            return rs.updateAll({QStringLiteral("CimNev"), QStringLiteral("recordID")},
                                {QStringLiteral("CimSzekhely"), QStringLiteral("recordID")}, [&](const QVariantList& v) {
                                    QVariantList uj{v.at(0).toString() + QStringLiteral(" városa"), v.at(1).toInt() * 10};
                                    if (mezo >= 0 && v.at(1).toInt() == 3)
                                        uj[mezo] = rossz;
                                    return uj;
                                });
        };
        const QString tartalom = QStringLiteral("SELECT group_concat(coalesce(\"CimSzekhely\", '-') || '/' || \"recordID\", ' ') "
                                                "FROM (SELECT * FROM \"Címzett\" ORDER BY rowid)");
        if (mezo >= 0) {
            try {
                valtozas();
                QFAIL("the bad value was written");
            } catch (const DbError& e) {
                QCOMPARE(e.ok(), DbError::Ok::Elutasitott); // the value's own refusal, as the user is told it
            }
            QCOMPARE(db->scalar(tartalom).toString(), QStringLiteral("-/1 -/3 -/4"));
        } else {
            QCOMPARE(valtozas(), 3);
            QCOMPARE(db->scalar(tartalom).toString(), QStringLiteral("N1 városa/10 N3 városa/30 N4 városa/40"));
        }
    }

    // One field of given rows, each its own value: a row deleted meanwhile
    // is passed over, the other fields stay, and a value the column refuses
    // leaves every row as it was.
    void writeFieldWritesEachRowsValue()
    {
        testing::DataFolder data;
        for (int i = 1; i <= 3; ++i)
            data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("N%1").arg(i)}, {QStringLiteral("recordID"), i}});
        auto db = data.open(kFile);
        Recordset rs(db, kTable);
        db->execute(QStringLiteral("DELETE FROM \"Címzett\" WHERE \"recordID\" = 2"));
        const QString tartalom = QStringLiteral("SELECT group_concat(\"CimNev\" || '/' || \"recordID\", ' ') "
                                                "FROM (SELECT * FROM \"Címzett\" ORDER BY rowid)");
        QVERIFY_THROWS_EXCEPTION(DbError, rs.writeField(QStringLiteral("recordID"), {{1, 10}, {3, QStringLiteral("3x")}}));
        QCOMPARE(db->scalar(tartalom).toString(), QStringLiteral("N1/1 N3/3"));
        QCOMPARE(rs.writeField(QStringLiteral("recordID"), {{1, 10}, {2, 20}, {3, 30}}), 2);
        QCOMPARE(db->scalar(tartalom).toString(), QStringLiteral("N1/10 N3/30"));
        QCOMPARE(rs.writeField(QStringLiteral("recordID"), {}), 0);
    }

    void cancelAndDelete()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        Recordset rs(data.open(kFile), kTable);
        rs.edit();
        rs.setValue(QStringLiteral("CimNev"), QStringLiteral("x"));
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("x")); // the buffer shows
        rs.cancelUpdate();
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("a"));

        rs.moveNext();
        rs.deleteCurrent();
        QVERIFY(!rs.hasCurrentRow());
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value(QStringLiteral("CimNev")));
        rs.moveNext(); // from the deleted row to the one after it
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("c"));
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(data.count(kFile, kTable), 2);
    }

    // The program's write rule: every write asks it, whichever path makes it
    // (an action statement, a recordset's add, change and delete, its writes
    // over the whole list), and a refused one writes nothing and leaves no
    // edit open; reads never ask. A housekeeping scope, and a connection's
    // own rule, stand in for it.
    void theWriteRuleRefusesEveryWrite_data()
    {
        QTest::addColumn<int>("iras");
        QTest::newRow("action statement") << 0;
        QTest::newRow("add") << 1;
        QTest::newRow("change") << 2;
        QTest::newRow("delete") << 3;
        QTest::newRow("delete all") << 4;
        QTest::newRow("change all") << 5;
    }
    void theWriteRuleRefusesEveryWrite()
    {
        QFETCH(int, iras);
        testing::DataFolder data;
        addNames(data, {QStringLiteral("a"), QStringLiteral("b")});
        const std::function<void(Recordset&)> irasok[] = {
            [](Recordset& rs) { rs.database().execute(QStringLiteral("DELETE FROM \"Címzett\"")); },
            [](Recordset& rs) { rs.writeRow(Recordset::EditMode::Add, [](Recordset& r) { r.setValue(QStringLiteral("CimNev"), QStringLiteral("c")); }); },
            [](Recordset& rs) { rs.writeRow(Recordset::EditMode::Edit, [](Recordset& r) { r.setValue(QStringLiteral("CimNev"), QStringLiteral("x")); }); },
            [](Recordset& rs) { rs.deleteCurrent(); },
            [](Recordset& rs) { rs.deleteAll(); },
            [](Recordset& rs) { rs.updateAll({}, {QStringLiteral("CimNev")}, [](const QVariantList&) { return QVariantList{QStringLiteral("y")}; }); },
        };
        db::setWriteRule([] { return QStringLiteral("Nem szabad."); });
        const auto vege = qScopeGuard([] { db::setWriteRule({}); });
        auto db = db::Database::open(kFile, data.path()); // bound by the program's rule
        Recordset rs(db, kTable);
        try {
            irasok[iras](rs);
            QFAIL("the write went through");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::Refused);
            QCOMPARE(e.message(), QStringLiteral("Nem szabad."));
        }
        QCOMPARE(rs.editMode(), Recordset::EditMode::None);
        QCOMPARE(namesInOrder(rs), (QStringList{"a", "b"})); // reads go on
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" IN ('a', 'b')")), 2);
        rs.moveFirst();
        {
            const db::Housekeeping sajat;
            irasok[iras](rs);
        }
        QVERIFY(data.count(kFile, kTable, QStringLiteral("\"CimNev\" IN ('a', 'b')")) < 2 || data.count(kFile, kTable) == 3);
        auto masik = db::Database::open(kFile, data.path());
        masik->setWriteRule([] { return QString(); }); // a connection with a rule of its own
        masik->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('d')"));
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" = 'd'")), 1);
    }

    // A recordset's row rule sees the row as stored and as it would be
    // stored, by its bookmark; a refusal writes nothing and leaves no edit open.
    void aRowRuleJudgesEachRowItWrites()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("Anna"), QStringLiteral("Béla")});
        Recordset rs(data.open(kFile), kTable);
        const int nev = rs.fieldIndex(QStringLiteral("CimNev"));
        QList<Recordset::RowChange> latott;
        rs.setRowRule([&](const Recordset&, const Recordset::RowChange& c) {
            latott.append(c);
            // Béla's row stays as it is, and no row becomes Béla's.
            const bool bela = c.stored.value(nev) == QStringLiteral("Béla") || c.values.value(nev) == QStringLiteral("Béla");
            return bela ? QStringLiteral("Béla sora nem változhat.") : QString();
        });
        auto nevre = [](const QString& n) { return [n](Recordset& r) { r.setValue(QStringLiteral("CimNev"), n); }; };
        const Recordset::Bookmark anna = rs.bookmark();
        rs.writeRow(Recordset::EditMode::Edit, nevre(QStringLiteral("Anna K")));
        QCOMPARE(latott.last().mode, Recordset::EditMode::Edit);
        QCOMPARE(latott.last().key, anna);
        QCOMPARE(latott.last().stored.value(nev).toString(), QStringLiteral("Anna"));
        QCOMPARE(latott.last().values.value(nev).toString(), QStringLiteral("Anna K"));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.writeRow(Recordset::EditMode::Edit, nevre(QStringLiteral("Béla"))));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.writeRow(Recordset::EditMode::Add, nevre(QStringLiteral("Béla"))));
        QCOMPARE(latott.last().mode, Recordset::EditMode::Add);
        QVERIFY(latott.last().stored.isEmpty());
        rs.moveNext();
        QVERIFY_THROWS_EXCEPTION(DbError, rs.writeRow(Recordset::EditMode::Edit, nevre(QStringLiteral("Cecil"))));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.deleteCurrent());
        QCOMPARE(latott.last().mode, Recordset::EditMode::None);
        QVERIFY(latott.last().values.isEmpty());
        QVERIFY_THROWS_EXCEPTION(DbError, rs.deleteAll());
        QCOMPARE(rs.editMode(), Recordset::EditMode::None);
        QCOMPARE(namesInOrder(rs), (QStringList{"Anna K", "Béla"}));
        // The program's own writes pass it.
        const int elotte = int(latott.size());
        {
            const db::Housekeeping sajat;
            rs.writeRow(Recordset::EditMode::Add, nevre(QStringLiteral("Béla")));
        }
        QCOMPARE(latott.size(), elotte);
        QCOMPARE(data.count(kFile, kTable), 3);
    }

    // The row rule sees the whole row as stored, the fields that a write
    // neither reads nor writes included, whichever path writes: a store or a
    // deletion of the current row, one field of given rows, a change or a
    // deletion of every row of the list. Béla's row, closed by its seat,
    // stays as it was, and so does every other row.
    void aRowRuleSeesTheWholeStoredRow_data()
    {
        QTest::addColumn<int>("iras");
        QTest::newRow("store") << 0;
        QTest::newRow("delete") << 1;
        QTest::newRow("one field of given rows") << 2;
        QTest::newRow("change all") << 3;
        QTest::newRow("delete all") << 4;
    }
    void aRowRuleSeesTheWholeStoredRow()
    {
        QFETCH(int, iras);
        testing::DataFolder data;
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Anna")}, {QStringLiteral("CimSzekhely"), QStringLiteral("Pécs")}});
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Béla")}, {QStringLiteral("CimSzekhely"), QStringLiteral("Zárt")},
                                    {QStringLiteral("recordID"), 7}});
        Recordset rs(data.open(kFile), kTable);
        rs.moveLast();
        const Recordset::Bookmark bela = rs.bookmark();
        const int nev = rs.fieldIndex(QStringLiteral("CimNev")), szekhely = rs.fieldIndex(QStringLiteral("CimSzekhely")),
                  azonosito = rs.fieldIndex(QStringLiteral("recordID"));
        QList<Recordset::RowChange> latott;
        rs.setRowRule([&](const Recordset&, const Recordset::RowChange& c) {
            latott.append(c);
            return c.stored.value(szekhely) == QStringLiteral("Zárt") ? QStringLiteral("Zárt sor.") : QString();
        });
        const std::function<void()> irasok[] = {
            [&] { rs.writeRow(Recordset::EditMode::Edit, [](Recordset& r) { r.setValue(QStringLiteral("CimNev"), QStringLiteral("X")); }); },
            [&] { rs.deleteCurrent(); },
            [&] { rs.writeField(QStringLiteral("CimNev"), {{bela, QStringLiteral("X")}}); },
            [&] { rs.updateAll({QStringLiteral("CimNev")}, {QStringLiteral("CimNev")}, [](const QVariantList& v) { return QVariantList{v.at(0).toString() + u'X'}; }); },
            [&] { rs.deleteAll(); },
        };
        try {
            irasok[iras]();
            QFAIL("the closed row was written");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::Refused);
            QCOMPARE(e.message(), QStringLiteral("Zárt sor."));
        }
        QVERIFY(!latott.isEmpty());
        const auto it = std::find_if(latott.cbegin(), latott.cend(), [&](const Recordset::RowChange& c) { return c.key == bela; });
        QVERIFY(it != latott.cend());
        QCOMPARE(it->stored.size(), rs.fieldCount());
        QCOMPARE(it->stored.value(nev).toString(), QStringLiteral("Béla"));
        QCOMPARE(it->stored.value(azonosito).toInt(), 7);
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" IN ('Anna', 'Béla')")), 2);
    }

    // The row as this recordset saw it, and another workstation (a second
    // connection) meanwhile. A row that is gone, another row at its id (a
    // file without the row-id guard, or an INSERT OR REPLACE there), or a
    // row whose identity (its record number) changed is the deleted-row
    // case; a name that another stored since, or a field that the window's
    // computation reads (the town), is refused as a lock; nothing is
    // written then. Another field, the name typed here, a name changed and
    // back, and the connection's own writes count as nothing in between.
    // `walk`: the row became current from the block of a walk; `guard`: the
    // file keeps its row ids; `ruled`: a row rule judges the write (it lets
    // everything pass); `ownFirst`: this recordset first stores a field of
    // its own into the row (the mobile number), and the name after it.
    void aWriteTakesOnlyTheRowAsItWasRead_data()
    {
        QTest::addColumn<QStringList>("meanwhile"); // "?" the row
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("walk");
        QTest::addColumn<bool>("guard");
        QTest::addColumn<bool>("ruled");
        QTest::addColumn<bool>("ownFirst");
        QTest::addColumn<bool>("deletes");
        QTest::addColumn<int>("failure"); // a DbError::Kind, -1: none
        QTest::addColumn<QStringList>("names"); // the names in the file afterwards
        const QString setName = QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = '%1' WHERE rowid = ?");
        const QString del = QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = ?");
        const QString add = QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\", \"recordID\") VALUES ('Cecil', 3)");
        const QString replace =
            QStringLiteral("INSERT OR REPLACE INTO \"Címzett\" (rowid, \"CimNev\", \"recordID\") VALUES (?, 'Cecil', 3)");
        const QString identity = QStringLiteral("UPDATE \"Címzett\" SET \"recordID\" = 9 WHERE rowid = ?");
        const QString town = QStringLiteral("UPDATE \"Címzett\" SET \"CimSzekhely\" = 'Győr' WHERE rowid = ?");
        const int none = -1, deleted = int(DbError::Kind::RowDeleted), changed = int(DbError::Kind::RowChanged);
        const QStringList mine{"Anna", "Béla K"}, theirs{"Anna", "Béla"}, cecil{"Anna", "Cecil"};
        const struct {
            const char* name;
            QStringList meanwhile;
            bool own, walk, guard, ruled, ownFirst, deletes;
            int failure;
            QStringList names;
        } rows[] = {
            {"another field", {QStringLiteral("UPDATE \"Címzett\" SET \"CimFax\" = '1' WHERE rowid = ?")},
             false, false, true, false, false, false, none, mine},
            {"the name", {setName.arg("Béla B")}, false, false, true, false, false, false, changed, {"Anna", "Béla B"}},
            {"the name, during a walk", {setName.arg("Béla B")}, false, true, true, false, false, false, changed, {"Anna", "Béla B"}},
            {"the name, a row rule judges", {setName.arg("Béla B")}, false, false, true, true, false, false, changed, {"Anna", "Béla B"}},
            {"the name, then a store of its own", {setName.arg("Béla B")}, false, false, true, false, true, false, changed,
             {"Anna", "Béla B"}},
            {"the name, then a store of its own, a row rule judges", {setName.arg("Béla B")}, false, false, true, true, true,
             false, changed, {"Anna", "Béla B"}},
            {"another field, then a store of its own", {QStringLiteral("UPDATE \"Címzett\" SET \"CimFax\" = '1' WHERE rowid = ?")},
             false, false, true, false, true, false, none, mine},
            {"the name typed here", {setName.arg("Béla K")}, false, false, true, false, false, false, none, mine},
            {"the name and back", {setName.arg("X"), setName.arg("Béla")}, false, false, true, false, false, false, none, mine},
            {"the name, by its own connection", {setName.arg("Béla B")}, true, false, true, false, false, false, none, mine},
            {"deleted", {del}, false, false, true, false, false, false, deleted, {"Anna"}},
            {"deleted, another added", {del, add}, false, false, true, false, false, false, deleted, cecil},
            {"deleted, another added, during a walk", {del, add}, false, true, true, false, false, false, deleted, cecil},
            {"deleted, another at its id (no guard)", {del, add}, false, false, false, false, false, false, deleted, cecil},
            {"deleted, another at its id (no guard), during a walk", {del, add}, false, true, false, false, false, false, deleted,
             cecil},
            {"deleted, another at its id (no guard), a row rule judges", {del, add}, false, false, false, true, false, false,
             deleted, cecil},
            {"replaced at its id (no guard)", {replace}, false, false, false, false, false, false, deleted, cecil},
            {"replaced at its id: the guard refuses it", {replace}, false, false, true, false, false, false, none, mine},
            {"its identity", {identity}, false, false, true, false, false, false, deleted, theirs},
            {"a field its computation reads", {town}, false, false, true, false, false, false, changed, theirs},
            {"deletion: the name", {setName.arg("Béla B")}, false, false, true, false, false, true, none, {"Anna"}},
            {"deletion: deleted, another added", {del, add}, false, false, true, false, false, true, deleted, cecil},
            {"deletion: deleted, another at its id (no guard)", {del, add}, false, false, false, false, false, true, deleted, cecil},
            {"deletion: replaced at its id (no guard)", {replace}, false, false, false, false, false, true, deleted, cecil},
            {"deletion: its identity", {identity}, false, false, true, false, false, true, deleted, theirs},
            {"deletion: a field its computation reads", {town}, false, false, true, false, false, true, changed, theirs},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.meanwhile << r.own << r.walk << r.guard << r.ruled << r.ownFirst << r.deletes
                                  << r.failure << r.names;
    }
    void aWriteTakesOnlyTheRowAsItWasRead()
    {
        QFETCH(QStringList, meanwhile);
        QFETCH(bool, own);
        QFETCH(bool, walk);
        QFETCH(bool, guard);
        QFETCH(bool, ruled);
        QFETCH(bool, ownFirst);
        QFETCH(bool, deletes);
        QFETCH(int, failure);
        QFETCH(QStringList, names);
        testing::DataFolder data;
        db::setIdentityFields({{kTable, {QStringLiteral("recordID")}}});
        const auto identities = qScopeGuard([] { db::setIdentityFields({}); });
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Anna")}, {QStringLiteral("recordID"), 1}});
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Béla")}, {QStringLiteral("recordID"), 2}});
        if (!guard)
            data.sorazonositok(testing::DataFolder::Vedelem::Nincs);
        auto db = data.open(kFile);
        Recordset rs(db, kTable);
        rs.compareAlso({QStringLiteral("CimSzekhely")});
        if (ruled)
            rs.setRowRule([](const Recordset&, const Recordset::RowChange&) { return QString(); });
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("Anna"));
        if (walk)
            rs.moveNext();
        else
            rs.moveLast();
        const Recordset::Bookmark bela = rs.bookmark();
        auto other = own ? db : data.open(kFile);
        for (const QString& sql : meanwhile) {
            try {
                other->execute(sql, sql.contains(u'?') ? QVariantList{bela} : QVariantList{});
                QVERIFY(!guard || !sql.startsWith(QLatin1String("INSERT OR REPLACE")));
            } catch (const DbError&) {
                QVERIFY(guard); // the guard refuses a row at an id handed out
            }
        }
        try {
            if (ownFirst)
                rs.writeRow(Recordset::EditMode::Edit, [](Recordset& r) { r.setValue(QStringLiteral("CimMobil"), QStringLiteral("2")); });
            if (deletes)
                rs.deleteCurrent();
            else
                rs.writeRow(Recordset::EditMode::Edit, [](Recordset& r) { r.setValue(QStringLiteral("CimNev"), QStringLiteral("Béla K")); });
            QCOMPARE(failure, -1);
        } catch (const DbError& e) {
            QCOMPARE(int(e.kind()), failure);
            QVERIFY(e.isWriteFailure() == (e.kind() == DbError::Kind::RowChanged));
        }
        QCOMPARE(rs.editMode(), Recordset::EditMode::None);
        // A row a store found gone meanwhile has left the list: no current
        // row, it is among the rows gone, and the other rows stay where they
        // were.
        if (failure == int(DbError::Kind::RowDeleted) && !deletes) {
            QVERIFY(!rs.hasCurrentRow());
            QCOMPARE(rs.rowsGone(), QList<Recordset::Bookmark>{bela});
            QCOMPARE(rs.recordCount(), 1);
            rs.moveFirst();
            QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("Anna"));
        }
        QStringList left;
        for (const auto& r : db->query(QStringLiteral("SELECT \"CimNev\" FROM \"Címzett\" ORDER BY rowid")))
            left.append(r.at(0).toString());
        QCOMPARE(left, names);
    }

    // A table with no field that makes its row that row: on a file without
    // the row-id guard, another workstation's row may stand at the id of the
    // row read here, so every field read is compared, and a store into a
    // field that both rows leave empty lands in no other's row. With the
    // guard, another's change of another field is merged as ever.
    void withoutIdentityEveryFieldReadIsTheRowsOwn_data()
    {
        QTest::addColumn<QStringList>("meanwhile"); // "?" the row
        QTest::addColumn<bool>("guard");
        QTest::addColumn<bool>("twice"); // the window stores its field twice
        QTest::addColumn<int>("failure"); // a DbError::Kind, -1: none
        QTest::addColumn<QStringList>("faxes"); // the rows' fax numbers afterwards
        const QString del = QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = ?");
        const QString add = QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('Cecil')");
        const QString town = QStringLiteral("UPDATE \"Címzett\" SET \"CimSzekhely\" = 'Győr' WHERE rowid = ?");
        const int none = -1, deleted = int(DbError::Kind::RowDeleted);
        QTest::newRow("another at its id (no guard)") << QStringList{del, add} << false << false << deleted
                                                      << QStringList{"", ""};
        QTest::newRow("another at its id (no guard), a store of its own first")
            << QStringList{del, add} << false << true << deleted << QStringList{"", ""};
        QTest::newRow("nothing meanwhile (no guard)") << QStringList{} << false << false << none << QStringList{"", "1"};
        QTest::newRow("nothing meanwhile (no guard), stored twice") << QStringList{} << false << true << none
                                                                    << QStringList{"", "1"};
        QTest::newRow("another field (no guard): no telling it from another row")
            << QStringList{town} << false << false << deleted << QStringList{"", ""};
        QTest::newRow("another field (guard)") << QStringList{town} << true << false << none << QStringList{"", "1"};
        // The window's own first store counts as what it saw: another's change
        // between its two stores of one field refuses neither.
        QTest::newRow("another field between two stores of its own (guard)")
            << QStringList{town} << true << true << none << QStringList{"", "1"};
    }
    void withoutIdentityEveryFieldReadIsTheRowsOwn()
    {
        QFETCH(QStringList, meanwhile);
        QFETCH(bool, guard);
        QFETCH(bool, twice);
        QFETCH(int, failure);
        QFETCH(QStringList, faxes);
        testing::DataFolder data;
        db::setIdentityFields({});
        addNames(data, {QStringLiteral("Anna"), QStringLiteral("Béla")});
        if (!guard)
            data.sorazonositok(testing::DataFolder::Vedelem::Nincs);
        auto db = data.open(kFile);
        Recordset rs(db, kTable);
        rs.moveLast();
        const auto fax = [&rs](const char* f) {
            rs.writeRow(Recordset::EditMode::Edit, [f](Recordset& r) { r.setValue(QStringLiteral("CimFax"), QString::fromLatin1(f)); });
        };
        if (twice)
            fax("0");
        const Recordset::Bookmark bela = rs.bookmark();
        auto other = data.open(kFile);
        for (const QString& sql : meanwhile)
            other->execute(sql, sql.contains(u'?') ? QVariantList{bela} : QVariantList{});
        try {
            fax("1");
            QCOMPARE(failure, -1);
        } catch (const DbError& e) {
            QCOMPARE(int(e.kind()), failure);
        }
        QStringList left;
        for (const auto& r : db->query(QStringLiteral("SELECT coalesce(\"CimFax\", '') FROM \"Címzett\" ORDER BY rowid")))
            left.append(r.at(0).toString());
        QCOMPARE(left, faxes);
    }

    // A walk takes the rows ahead from a block read together, for a moment
    // of the program clock only: within it a move reads no row again, after
    // it another workstation's change shows.
    void aWalksBlockServesForAMomentOnly_data()
    {
        QTest::addColumn<int>("later"); // ms on the program clock
        QTest::addColumn<QString>("seen");
        QTest::newRow("within the moment") << 50 << "c";
        QTest::newRow("after it") << 150 << "C2";
        QTest::newRow("the clock set back") << -3600000 << "C2"; // a block of another time
    }
    void aWalksBlockServesForAMomentOnly()
    {
        QFETCH(int, later);
        QFETCH(QString, seen);
        testing::TestClock clock;
        testing::DataFolder data;
        addNames(data, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        Recordset rs(data.open(kFile), kTable);
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("a"));
        rs.moveNext(); // b, and c read ahead
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("b"));
        data.open(kFile)->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = 'C2' WHERE \"CimNev\" = 'c'"));
        clock.set(clock.now().addMSecs(later));
        rs.moveNext();
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), seen);
    }

    void anotherWorkstationsChangesShowAndItsDeletionFailsCleanly()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("a"), QStringLiteral("b")});
        Recordset rs(data.open(kFile), kTable);
        auto other = data.open(kFile);
        const auto first = rs.bookmark();
        rs.moveNext();
        const auto second = rs.bookmark();
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = 'A2' WHERE rowid = ?"), {first});
        other->execute(QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = ?"), {second});
        rs.moveFirst();
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("A2"));
        try {
            rs.setBookmark(second);
            QFAIL("moved to a deleted row");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::RowDeleted);
        }
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("A2")); // position kept
        rs.moveNext();
        QVERIFY_THROWS_EXCEPTION(DbError, rs.edit());
    }

    void updateUnderAnotherWorkstationsLockFailsAndKeepsTheRow()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("régi")});
        Recordset rs(data.open(kFile), kTable);
        auto other = data.open(kFile);
        rs.edit();
        rs.setValue(QStringLiteral("CimNev"), QStringLiteral("új"));
        other->begin();
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimFax\" = '1'"));
        try {
            rs.update();
            QFAIL("stored under a lock");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::WriteFailed);
        }
        other->rollback();
        QCOMPARE(rs.editMode(), Recordset::EditMode::Edit); // the edit is still there to retry or drop
        rs.cancelUpdate();
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("régi"));
        QCOMPARE(data.open(kFile)->scalar(QStringLiteral("SELECT \"CimNev\" FROM \"Címzett\"")).toString(), QStringLiteral("régi"));
    }

    void valuesKeepTheirKinds()
    {
        testing::DataFolder data;
        Recordset rs(data.open(QStringLiteral("regiszt.mdb")), QStringLiteral("Users"));
        rs.addNew();
        rs.setValue(QStringLiteral("Felhasználó"), QStringLiteral(""));
        rs.setValue(QStringLiteral("Dátum"), QDate(2024, 2, 29));
        rs.update();
        rs.requery();
        QCOMPARE(rs.value(QStringLiteral("Dátum")).toDate(), QDate(2024, 2, 29));
        QCOMPARE(rs.value(QStringLiteral("Felhasználó")).typeId(), int(QMetaType::QString));
        QVERIFY(!rs.value(QStringLiteral("Jelszó")).isValid()); // Null
        // A text that is no date cannot go into a date column.
        rs.edit();
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setValue(QStringLiteral("Dátum"), QStringLiteral("holnap")));
        rs.cancelUpdate();
        QCOMPARE(data.open(QStringLiteral("regiszt.mdb"))->scalar(QStringLiteral("SELECT \"Dátum\" FROM \"Users\"")).toString(),
                 QStringLiteral("2024-02-29"));
    }

    void findsByCriteriaInListOrder()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("ÁRPÁD Kft"), QStringLiteral("Béla"), QStringLiteral("árpa Bt"), QStringLiteral("O'Brien")});
        Recordset rs(data.open(kFile), kTable);
        QVERIFY(rs.findFirst(QStringLiteral("[CimNev] like 'árp*'")));
        QCOMPARE(rs.absolutePosition(), 0);
        QVERIFY(rs.findNext(QStringLiteral("[CimNev] like 'árp*'")));
        QCOMPARE(rs.absolutePosition(), 2);
        QVERIFY(!rs.findNext(QStringLiteral("[CimNev] like 'árp*'")));
        QCOMPARE(rs.absolutePosition(), 2); // no match leaves the position
        QVERIFY(rs.findPrevious(QStringLiteral("CimNev = 'ÁRPÁD KFT'")));
        QCOMPARE(rs.absolutePosition(), 0);
        QVERIFY(rs.findLast(QStringLiteral("CimNev like '*Bt' or CimNev = 'Béla'")));
        QCOMPARE(rs.absolutePosition(), 2);
        // A typed name with an apostrophe, through the builder: never parsed.
        QVERIFY(rs.findFirst(db::Criteria::equals(QStringLiteral("CimNev"), QStringLiteral("o'brien"))));
        QCOMPARE(rs.absolutePosition(), 3);
        // Quotes doubled in a criteria text work too.
        QVERIFY(rs.findFirst(QStringLiteral("[CimNev] = 'O''Brien'")));
        QVERIFY(!rs.findFirst(QStringLiteral("[CimNev] like '[árp*'")));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.findFirst(QStringLiteral("[CimNev] like")));
    }

    // The same finds evaluated by SQLite (where the criteria can be said in
    // SQL) and in code give the same rows, in the list's order, both ways.
    void findsAgreeOnBothPaths_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<bool>("inSql");
        QTest::newRow("pattern, accents and case") << "[megnevezés] like 'árp*'" << true;
        QTest::newRow("pattern, digraph") << "megnevezés like 'cs*'" << true;
        QTest::newRow("pattern, one character") << "megnevezés like '?sz*'" << true;
        QTest::newRow("pattern, digit") << "megnevezés like '*#'" << true;
        QTest::newRow("pattern, set") << "megnevezés like '[a-c]*'" << true;
        QTest::newRow("pattern, negated set") << "megnevezés like '[!a-c]*'" << true;
        QTest::newRow("pattern, malformed") << "megnevezés like '[abc'" << true;
        QTest::newRow("pattern, reversed range") << "megnevezés like '[z-a]*'" << true;
        QTest::newRow("not like, Null stays out") << "megnevezés not like 'a*'" << true;
        QTest::newRow("text equals, case") << "megnevezés = 'ÁRPÁD KFT'" << true;
        QTest::newRow("text equals the empty text") << "megnevezés = ''" << true;
        QTest::newRow("text order, Hungarian") << "megnevezés < 'cs'" << true;
        QTest::newRow("text between") << "megnevezés between 'b' and 'd'" << true;
        QTest::newRow("text against a number") << "megnevezés = 12" << false;
        QTest::newRow("number") << "NETTO >= 12.5" << true;
        QTest::newRow("number on the left") << "12.5 < NETTO" << true;
        QTest::newRow("number not equal, Null stays out") << "NETTO <> 100" << true;
        QTest::newRow("number between") << "NETTO between 1 and 50" << true;
        QTest::newRow("yes/no") << "flag = True" << true;
        QTest::newRow("number against a text") << "NETTO = '12,5'" << false;
        QTest::newRow("date") << "GARANCIALE = #03/05/2024#" << true;
        QTest::newRow("date before") << "GARANCIALE < #1/1/2025#" << true;
        QTest::newRow("date and time") << "GARANCIALE < #1/1/2025 10:00:00#" << false;
        QTest::newRow("is null") << "megnevezés is null" << true;
        QTest::newRow("is not null") << "NETTO is not null" << true;
        QTest::newRow("not with Null") << "not (NETTO > 20)" << true;
        QTest::newRow("and, or") << "(megnevezés like 'b*' or NETTO < 5) and not flag = 0" << true;
        QTest::newRow("column against column") << "NETTO > BESZNETTO" << false;
        QTest::newRow("mixed") << "megnevezés like 'a*' or NETTO > BESZNETTO" << false;
    }

    void findsAgreeOnBothPaths()
    {
        QFETCH(QString, criteria);
        QFETCH(bool, inSql);
        testing::DataFolder data;
        const QString file = QStringLiteral("betarol.mdb");
        const QString table = QStringLiteral("Cikkszám");
        struct Row {
            QVariant nev, netto, besz, flag, garancia;
        };
        const QList<Row> rows{
            {"ÁRPÁD Kft", 12.5, 10.0, -1, "2024-03-05"},
            {"árpa Bt", 100.0, 200.0, 0, "2025-01-01"},
            {"Csaba", QVariant(), 1.0, -1, QVariant()},
            {"cukor 5", 3.0, QVariant(), QVariant(), "2024-12-31"},
            {"Béla", 12.5, 12.5, 0, "2024-03-05"},
            {QVariant(), 20.0, 1.0, -1, "2024-02-30"},
            {"", 50.0, 60.0, 0, "nem dátum"},
            {"Szabó", 1.0, 0.0, -1, "2024-03-05 10:00:00"},
            {"Dávid", 49.99, 1.0, 0, "2023-06-01"},
            {"[abc", 7.0, 7.0, -1, "2024-03-05"},
        };
        auto db = data.open(file);
        for (const Row& r : rows)
            db->execute(QStringLiteral("INSERT INTO \"Cikkszám\" (\"megnevezés\", \"NETTO\", \"BESZNETTO\", \"flag\", \"GARANCIALE\") VALUES (?, ?, ?, ?, ?)"),
                        {r.nev, r.netto, r.besz, r.flag, r.garancia});
        Recordset rs(db, db::Source{table, {}, {}, {db::SortKey{QStringLiteral("megnevezés"), true}}});
        const db::Criteria c = db::Criteria::parse(criteria);

        // In code: every row of the list, in its order.
        QList<int> expected;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (c.matches([&](const QString& col) { return rs.value(col); }))
                expected.append(rs.absolutePosition());

        QString sql;
        QVariantList params;
        const bool said = c.toSql([&](const QString& col) {
            const int i = rs.fieldIndex(col);
            return db::Criteria::SqlColumn{db::quoteIdentifier(rs.fieldName(i)), rs.fieldKind(i)};
        }, &sql, &params);
        QCOMPARE(said, inSql);

        // Through the recordset: forwards and backwards.
        QList<int> forwards, backwards;
        for (bool ok = rs.findFirst(c); ok; ok = rs.findNext(c))
            forwards.append(rs.absolutePosition());
        for (bool ok = rs.findLast(c); ok; ok = rs.findPrevious(c))
            backwards.prepend(rs.absolutePosition());
        QCOMPARE(forwards, expected);
        QCOMPARE(backwards, expected);
    }

    // A find sees another workstation's change made after the previous find.
    void findSeesAnotherWorkstationsChange()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("alma"), QStringLiteral("körte"), QStringLiteral("szilva")});
        Recordset rs(data.open(kFile), kTable);
        const auto c = db::Criteria::like(QStringLiteral("CimNev"), QStringLiteral("k*"));
        QVERIFY(rs.findFirst(c));
        QCOMPARE(rs.absolutePosition(), 1);
        data.open(kFile)->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = 'kökény' WHERE \"CimNev\" = 'szilva'"));
        QVERIFY(rs.findNext(c));
        QCOMPARE(rs.absolutePosition(), 2);
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("kökény"));
    }

    // A walk reads the fields it uses; a field asked for later is read
    // too, and a row changed elsewhere shows once it is shown again.
    void walkReadsTheFieldsItUses()
    {
        testing::DataFolder data;
        QStringList names;
        for (int i = 0; i < 600; ++i)
            names.append(QStringLiteral("név %1").arg(i));
        addNames(data, names);
        Recordset rs(data.open(kFile), kTable);
        int n = 0;
        for (; !rs.eof(); rs.moveNext(), ++n) {
            QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), names.at(n));
            if (n == 300) // a field that the blocks did not hold so far
                QVERIFY(rs.value(QStringLiteral("CimSzekhely")).isNull());
        }
        QCOMPARE(n, 600);
        data.open(kFile)->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = 'más' WHERE \"CimNev\" = 'név 599'"));
        rs.moveLast();
        QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), QStringLiteral("más"));
        // Backwards over the whole list, the rows in their order.
        n = 599;
        for (rs.moveLast(); !rs.bof(); rs.movePrevious(), --n)
            QCOMPARE(rs.value(QStringLiteral("CimNev")).toString(), n == 599 ? QStringLiteral("más") : names.at(n));
        QCOMPARE(n, -1);
    }

    void snapshotsAreReadOnly()
    {
        testing::DataFolder data;
        addNames(data, {QStringLiteral("a"), QStringLiteral("b")});
        auto rs = Recordset::snapshot(data.open(kFile), QStringLiteral("SELECT count(*) AS n FROM \"Címzett\""));
        QCOMPARE(rs->value(QStringLiteral("n")).toInt(), 2);
        QVERIFY_THROWS_EXCEPTION(DbError, rs->edit());
        QVERIFY_THROWS_EXCEPTION(DbError, rs->addNew());
    }

    // A query's date column is a date as a table's is (the grids of the
    // query windows show it as the program's short date); an expression
    // stays as SQLite gives it.
    void aSnapshotHandsBackDatesByTheirColumnsKind()
    {
        testing::DataFolder data;
        for (const QDate& d : {QDate(2024, 3, 5), QDate(2024, 3, 6)})
            data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("KIVET"),
                        {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("KIDATUM"), d}});
        auto rs = Recordset::snapshot(data.open(QStringLiteral("polvex.qxb")),
                                      QStringLiteral("SELECT \"KIDATUM\", max(\"KIDATUM\") AS utolso FROM \"KIVET\" "
                                                     "GROUP BY \"KIDATUM\" ORDER BY \"KIDATUM\""));
        QCOMPARE(rs->value(QStringLiteral("KIDATUM")), QVariant(QDate(2024, 3, 5)));
        QCOMPARE(rs->fieldKind(0), db::ColumnKind::Date);
        QCOMPARE(rs->value(QStringLiteral("utolso")), QVariant(QStringLiteral("2024-03-05")));
        rs->requery();
        rs->moveLast();
        QCOMPARE(rs->value(QStringLiteral("KIDATUM")), QVariant(QDate(2024, 3, 6)));
    }

    // A snapshot keeps every value as the statement gave it: each kind of
    // value, the empty text apart from Null, on every row and through every
    // way of reading it (the current row, a row by position, a column, a
    // find, after a requery).
    void aSnapshotKeepsEveryValueAsGiven()
    {
        testing::DataFolder data;
        const QVariantList ertekek{qlonglong(-7), 2.5, QStringLiteral("Őrlő ékszíj"), QString(QLatin1String("")),
                                   QVariant(), QByteArray("\x00\x01\xff", 3), qlonglong(1) << 40, 3.0, -1e300,
                                   QStringLiteral("2024-03-05"), QStringLiteral("2024-02-30"), QStringLiteral("2024-13-05")};
        const QString sql = QStringLiteral(
            "SELECT ?1 AS a, ?2 AS b, ?3 AS c, ?4 AS d, ?5 AS e, ?6 AS f, ?7 AS g, ?8 AS i, ?9 AS k, ?10 AS l, ?11 AS m, ?12 AS o, 'sor ' || n AS h"
            " FROM (SELECT 1 AS n UNION ALL SELECT 2 AS n)");
        auto rs = Recordset::snapshot(data.open(kFile), sql, ertekek);
        const auto azonos = [&](const QVariantList& sor, int n) {
            QCOMPARE(sor.size(), ertekek.size() + 1);
            QCOMPARE(sor.last(), QVariant(QStringLiteral("sor %1").arg(n + 1)));
            for (int i = 0; i < ertekek.size(); ++i) {
                QCOMPARE(sor.at(i), ertekek.at(i));
                QCOMPARE(sor.at(i).typeId(), ertekek.at(i).typeId());
                QCOMPARE(sor.at(i).isNull(), ertekek.at(i).isNull());
            }
        };
        QCOMPARE(rs->recordCount(), 2);
        for (int sor = 0; sor < 2; ++sor) {
            rs->setAbsolutePosition(sor);
            QVariantList aktualis;
            for (int i = 0; i < rs->fieldCount(); ++i)
                aktualis.append(rs->value(i));
            azonos(aktualis, sor);
            azonos(rs->rowValues(sor), sor);
            azonos(rs->rowValues(sor, 1).value(0), sor);
        }
        QCOMPARE(rs->columnValues(QStringLiteral("c")), (QVariantList{ertekek.at(2), ertekek.at(2)}));
        QVERIFY(rs->findLast(db::Criteria::like(QStringLiteral("c"), QStringLiteral("őrlő*"))));
        QCOMPARE(rs->absolutePosition(), 1);
        rs->requery();
        azonos(rs->rowValues(1), 1);
    }

    // The lines of a table fetched whole in a source's order: the rows, in
    // the order, and with the values and kinds that one statement with that
    // order (the stored order among equals) gives; only the columns asked
    // for, by the names the table gives them. Names that differ in case or
    // accent only, and lines equal in every key.
    void aTablesLinesFetchedWholeAreWhatOneStatementGives_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QList<db::SortKey>>("order");
        QTest::addColumn<QStringList>("columns");
        const QStringList harom{QStringLiteral("megnevezes"), QStringLiteral("BEDATUM"), QStringLiteral("MENNYISEG")};
        const db::SortKey nev{QStringLiteral("MEGNEVEZES")}, tulaj{QStringLiteral("ELADONEV")};
        QTest::newRow("by owner and name") << QString() << QVariantList{} << QList<db::SortKey>{tulaj, nev} << harom;
        QTest::newRow("by date, latest first, then name")
            << QString() << QVariantList{} << QList<db::SortKey>{{QStringLiteral("BEDATUM"), true}, nev} << harom;
        QTest::newRow("one owner's, by name, every column")
            << QStringLiteral("ELADONEV = ?") << QVariantList{QStringLiteral("KOVÁCS")} << QList<db::SortKey>{nev} << QStringList{};
        QTest::newRow("one owner's in stored order")
            << QStringLiteral("ELADONEV = ?") << QVariantList{QStringLiteral("kovács")} << QList<db::SortKey>{} << harom;
        QTest::newRow("none") << QStringLiteral("ELADONEV = ?") << QVariantList{QStringLiteral("Senki")}
                              << QList<db::SortKey>{nev} << harom;
    }
    void aTablesLinesFetchedWholeAreWhatOneStatementGives()
    {
        QFETCH(QString, where);
        QFETCH(QVariantList, params);
        QFETCH(QList<db::SortKey>, order);
        QFETCH(QStringList, columns);
        testing::DataFolder data;
        const QString fajl = QStringLiteral("polvex.qxb");
        const QStringList tulajok{QStringLiteral("Kovács"), QStringLiteral("KOVÁCS"), QStringLiteral("Kovacs"), QStringLiteral("Ábel")};
        const QStringList nevek{QStringLiteral("csavar"), QStringLiteral("Csavar"), QStringLiteral("Cukor"), QStringLiteral("ábra"),
                                QStringLiteral("abra"), QStringLiteral("Zsák")};
        for (int i = 0; i < 60; ++i)
            data.insert(fajl, QStringLiteral("BEVET"),
                        {{QStringLiteral("MEGNEVEZES"), nevek.at((i * 7) % nevek.size())},
                         {QStringLiteral("ELADONEV"), tulajok.at((i * 5) % tulajok.size())},
                         {QStringLiteral("BEDATUM"), QDate(2024, 3, 1 + i % 4)},
                         {QStringLiteral("MENNYISEG"), i % 9 == 0 ? QVariant() : QVariant(i * 0.5)}});
        auto db = data.open(fajl);
        const db::Source source{QStringLiteral("BEVET"), where, params, order};
        auto rs = Recordset::snapshot(db, source, columns);

        QStringList oszlopok, rend;
        for (const QString& c : columns)
            oszlopok.append(db::quoteIdentifier(c));
        for (const db::SortKey& k : order)
            rend.append(db::quoteIdentifier(k.column) + (k.descending ? QStringLiteral(" DESC") : QString()));
        rend.append(QStringLiteral("rowid"));
        QStringList nevekSorban;
        const auto vart = db->query(QStringLiteral("SELECT %1 FROM \"BEVET\"%2 ORDER BY %3")
                                        .arg(oszlopok.isEmpty() ? QStringLiteral("*") : oszlopok.join(u','),
                                             where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where, rend.join(u',')),
                                    params, &nevekSorban);
        QCOMPARE(rs->recordCount(), int(vart.size()));
        QCOMPARE(rs->fieldCount(), int(nevekSorban.size()));
        if (!columns.isEmpty())
            QCOMPARE(rs->fieldName(0), QStringLiteral("MEGNEVEZES")); // the table's own name
        const int datum = rs->fieldIndex(QStringLiteral("BEDATUM"));
        for (int i = 0; i < int(vart.size()); ++i) {
            QVariantList sor = vart.at(i);
            sor[datum] = QDate::fromString(sor.at(datum).toString(), Qt::ISODate); // a date column keeps its kind
            QCOMPARE(rs->rowValues(i), sor);
        }
        // Another workstation's change shows at the next query only.
        data.open(fajl)->execute(QStringLiteral("DELETE FROM \"BEVET\""));
        QCOMPARE(rs->recordCount(), int(vart.size()));
        rs->requery();
        QCOMPARE(rs->recordCount(), 0);
    }

    // The keys in the source's order and the lines themselves are read from
    // one state of the file: another workstation cannot delete a line in
    // between, and can once the lines are read.
    void aTablesLinesAreReadFromOneStateOfTheFile()
    {
        testing::DataFolder data;
        const QString fajl = QStringLiteral("polvex.qxb");
        for (const char* nev : {"B", "A", "C"})
            data.insert(fajl, QStringLiteral("BEVET"), {{QStringLiteral("MEGNEVEZES"), QLatin1String(nev)},
                                                        {QStringLiteral("BEDATUM"), QDate(2024, 3, 5)}});
        const int varakozas = db::Database::busyTimeoutMs();
        db::Database::setBusyTimeoutMs(50);
        const auto vissza = qScopeGuard([varakozas] { db::Database::setBusyTimeoutMs(varakozas); });
        auto db = data.open(fajl);
        struct Masik {
            std::shared_ptr<db::Database> db;
            bool torolt = false, probalta = false;
        } masik{data.open(fajl)};
        // As the lines' own statement is prepared (it alone reads the date),
        // the other workstation deletes the first line.
        const auto engedely = [](void* p, int action, const char* tabla, const char* oszlop, const char*, const char*) {
            auto* m = static_cast<Masik*>(p);
            if (action == SQLITE_READ && !m->probalta && qstrcmp(tabla, "BEVET") == 0 && qstrcmp(oszlop, "BEDATUM") == 0) {
                m->probalta = true;
                try {
                    m->torolt = m->db->execute(QStringLiteral("DELETE FROM \"BEVET\" WHERE rowid = 1")) == 1;
                } catch (const DbError&) {
                }
            }
            return SQLITE_OK;
        };
        sqlite3_set_authorizer(db->handle(), engedely, &masik);
        auto rs = Recordset::snapshot(db, db::Source{QStringLiteral("BEVET"), {}, {}, {{QStringLiteral("MEGNEVEZES")}}},
                                      {QStringLiteral("MEGNEVEZES"), QStringLiteral("BEDATUM")});
        sqlite3_set_authorizer(db->handle(), nullptr, nullptr);
        QVERIFY(masik.probalta);
        QVERIFY(!masik.torolt);
        QCOMPARE(rs->columnValues(QStringLiteral("MEGNEVEZES")), (QVariantList{"A", "B", "C"}));
        QCOMPARE(masik.db->execute(QStringLiteral("DELETE FROM \"BEVET\" WHERE rowid = 1")), 1);
    }

    // Many rows held compactly give back each value as SQLite gave it: texts
    // that repeat in a column (near and far), unique ones, a cell whose kind
    // changes from row to row, rows of other kinds among rows of the same,
    // blobs, and a text longer than a block of the store.
    void aSnapshotOfManyRowsHoldsEachAsGiven()
    {
        testing::DataFolder data;
        auto db = data.open(kFile);
        const QString sql = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000)"
            " SELECT i, 'Őrlő ' || (i % 7) AS kozeli, 'Tulajdonos ' || (i * 7919 % 3001) AS tavoli, 'sor ' || i AS egyedi,"
            " CASE i % 4 WHEN 0 THEN i WHEN 1 THEN i * 0.25 WHEN 2 THEN 'x' || i ELSE NULL END AS vegyes,"
            " CASE WHEN i % 1000 = 0 THEN NULL ELSE date('2024-01-01', '+' || (i % 366) || ' days') END AS nap,"
            " CASE WHEN i % 9973 = 0 THEN printf('%.*c', 1100000, 'h') WHEN i % 11 = 0 THEN CAST('b' || i AS BLOB) ELSE '' END AS hosszu"
            " FROM n");
        auto rs = Recordset::snapshot(db, sql);
        const auto vart = db->query(sql);
        QCOMPARE(rs->recordCount(), 30000);
        for (int i = 0; i < 30000; ++i) {
            const QVariantList sor = rs->rowValues(i);
            if (sor != vart.at(i))
                QFAIL(qPrintable(QStringLiteral("row %1 differs").arg(i + 1)));
            for (int c = 0; c < sor.size(); ++c)
                if (sor.at(c).typeId() != vart.at(i).at(c).typeId() || sor.at(c).isNull() != vart.at(i).at(c).isNull())
                    QFAIL(qPrintable(QStringLiteral("row %1, column %2: another kind").arg(i + 1).arg(c)));
        }
        rs->setAbsolutePosition(9972);
        QCOMPARE(rs->value(QStringLiteral("hosszu")).toString().size(), 1100000);
    }

    void linkedTableThroughTheMainDatabase()
    {
        testing::DataFolder data;
        auto fo = data.open(QStringLiteral("polvex.qxb"));
        fo->createLink(QStringLiteral("Címzett"), QStringLiteral("Címzett"),
                       QStringLiteral(";DATABASE=") + data.file(kFile));
        Recordset rs(fo, kTable);
        rs.addNew();
        rs.setValue(QStringLiteral("CimNev"), QStringLiteral("linkelt"));
        rs.update();
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("LINKELT")}), 1);
    }
};

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
