// Measures the database work that grows with the data, on a generated data
// folder of 10,000 articles and 1,000,000 receipt and issue lines (made once
// in bench-data/ beside the program and kept for later runs).
#include "articles/Keszlet.h"
#include "common/KeszletSzuro.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {

constexpr int kArticles = 10000;
constexpr int kReceipts = 600000;
constexpr int kIssues = 400000;

const QStringList kWords{"Csavar", "Anyacsavar", "Alátét", "Szög", "Tipli", "Csempe", "Ékszíj", "Őrlő", "Zsanér", "Gyűrű"};

QString articleName(int i)
{
    return QStringLiteral("%1 M%2 %3").arg(kWords.at(i % kWords.size())).arg(i % 97).arg(i, 5, 10, QLatin1Char('0'));
}

QString goodsCode(int i)
{
    return QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0'));
}

QString benchFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data"));
}

void fillLines(db::Database& fo, const QString& table, int count, quint32 seed)
{
    QRandomGenerator rnd(seed);
    fo.begin();
    db::Statement st(fo, QStringLiteral("INSERT INTO \"%1\" (\"MEGNEVEZES\", \"ARUKOD\", \"MENNYISEG\", \"NETTO\") VALUES (?, ?, ?, ?)").arg(table));
    for (int n = 0; n < count; ++n) {
        const int a = int(rnd.bounded(kArticles));
        st.bind(1, articleName(a));
        st.bind(2, goodsCode(a));
        st.bind(3, double(1 + rnd.bounded(50)));
        st.bind(4, 100.0 + a);
        st.step();
        st.reset();
    }
    fo.commit();
}

void makeData()
{
    const QString dir = benchFolder();
    if (QFile::exists(QDir(dir).filePath(QStringLiteral("ready"))))
        return;
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QDir fresh(QStringLiteral(POLVEX_FRESH_DATA_DIR));
    for (const QString& f : fresh.entryList(QDir::Files))
        QFile::copy(fresh.filePath(f), QDir(dir).filePath(f));

    auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), dir);
    betarol->begin();
    {
        db::Statement st(*betarol, QStringLiteral("INSERT INTO \"Cikkszám\" (\"cikkszám\", \"megnevezés\", \"ARUKOD\", \"MENNYISEG\") VALUES (?, ?, ?, 0)"));
        for (int i = 0; i < kArticles; ++i) {
            st.bind(1, QStringLiteral("C%1").arg(i));
            st.bind(2, articleName(i));
            st.bind(3, goodsCode(i));
            st.step();
            st.reset();
        }
    }
    betarol->commit();
    auto fo = db::Database::open(QStringLiteral("polvex.qxb"), dir);
    fillLines(*fo, QStringLiteral("BEVET"), kReceipts, 1);
    fillLines(*fo, QStringLiteral("KIVET"), kIssues, 2);
    QFile ready(QDir(dir).filePath(QStringLiteral("ready")));
    ready.open(QIODevice::WriteOnly);
}

const QString kStockOfOne = QStringLiteral(
    "SELECT (SELECT coalesce(sum(\"MENNYISEG\"), 0) FROM \"BEVET\" WHERE \"ARUKOD\" = ?1 AND \"MEGNEVEZES\" = ?2)"
    " - (SELECT coalesce(sum(\"MENNYISEG\"), 0) FROM \"KIVET\" WHERE \"ARUKOD\" = ?1 AND \"MEGNEVEZES\" = ?2)");

} // namespace

class BenchDatabase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QElapsedTimer t;
        t.start();
        makeData();
        qInfo("data folder %s ready in %lld ms", qPrintable(benchFolder()), t.elapsed());
    }

    void openAndWalkReceipts()
    {
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), benchFolder());
        QBENCHMARK_ONCE {
            db::Recordset rs(fo, QStringLiteral("BEVET"));
            double sum = 0;
            for (; !rs.eof(); rs.moveNext())
                sum += rs.value(3).toDouble();
            QVERIFY(sum > 0);
            QCOMPARE(rs.recordCount(), kReceipts);
        }
    }

    void openReceiptsOnly()
    {
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), benchFolder());
        QBENCHMARK {
            db::Recordset rs(fo, QStringLiteral("BEVET"));
            QCOMPARE(rs.recordCount(), kReceipts);
        }
    }

    void findArticleByName()
    {
        auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), benchFolder());
        db::Recordset rs(betarol, db::Source{QStringLiteral("Cikkszám"), {}, {}, {{QStringLiteral("megnevezés"), false}}});
        const auto c = db::Criteria::like(QStringLiteral("megnevezés"), QStringLiteral("zsanér m5*"));
        QBENCHMARK {
            QVERIFY(rs.findFirst(c));
        }
    }

    void stockOfOneArticle()
    {
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), benchFolder());
        QBENCHMARK {
            const QVariant v = fo->scalar(kStockOfOne, {goodsCode(4321), articleName(4321)});
            QVERIFY(v.isValid());
        }
    }

    void stockOfEveryArticle()
    {
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), benchFolder());
        QBENCHMARK_ONCE {
            QHash<QString, double> stock;
            for (const auto& r : fo->query(QStringLiteral("SELECT \"ARUKOD\", \"MEGNEVEZES\", sum(\"MENNYISEG\") FROM \"BEVET\" GROUP BY \"ARUKOD\", \"MEGNEVEZES\"")))
                stock[r.at(0).toString() + QChar(0) + r.at(1).toString()] += r.at(2).toDouble();
            for (const auto& r : fo->query(QStringLiteral("SELECT \"ARUKOD\", \"MEGNEVEZES\", sum(\"MENNYISEG\") FROM \"KIVET\" GROUP BY \"ARUKOD\", \"MEGNEVEZES\"")))
                stock[r.at(0).toString() + QChar(0) + r.at(1).toString()] -= r.at(2).toDouble();
            QCOMPARE(stock.size(), kArticles);
        }
    }

    // Through the stock routines themselves: the stock of one article
    // ("Készletezés adott sorra"), by name alone, and of every article
    // ("Készletezés összes adatra") over the article list in name order.
    void szamitottKeszletOfOneArticle()
    {
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), benchFolder());
        int i = 0;
        QBENCHMARK {
            const int a = (4321 + 7919 * i++) % kArticles;
            QVERIFY(polvex::SzamitottKeszlet(*fo, goodsCode(a), articleName(a)).has_value());
        }
    }

    void szamitottKeszletByNameAlone()
    {
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), benchFolder());
        QBENCHMARK {
            QVERIFY(polvex::SzamitottKeszletNevre(*fo, articleName(4321)).has_value());
        }
    }

    void cikkKeszleteOsszWritingEveryRow()
    {
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), benchFolder());
        auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), benchFolder());
        betarol->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"MENNYISEG\" = NULL")); // every cache stale
        db::Recordset rs(betarol, db::Source{QStringLiteral("Cikkszám"), {}, {}, {{QStringLiteral("megnevezés"), false}}});
        QBENCHMARK_ONCE {
            QCOMPARE(polvex::CikkKeszleteOssz(*fo, rs), kArticles);
        }
        QCOMPARE(betarol->scalar(QStringLiteral("SELECT count(*) FROM \"Cikkszám\" WHERE \"MENNYISEG\" IS NULL")).toInt(), 0);
    }

    void cikkKeszleteOsszNothingToWrite()
    {
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), benchFolder());
        auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), benchFolder());
        db::Recordset rs(betarol, db::Source{QStringLiteral("Cikkszám"), {}, {}, {{QStringLiteral("megnevezés"), false}}});
        polvex::CikkKeszleteOssz(*fo, rs); // the caches are current now
        QBENCHMARK_ONCE {
            QCOMPARE(polvex::CikkKeszleteOssz(*fo, rs), kArticles);
        }
    }

    // The article window's list: the articles in name order with their 39
    // columns, opened as the window opens it and shown a screenful (30 rows)
    // at a time, as the grid asks for them.
    void openArticleList()
    {
        auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), benchFolder());
        QBENCHMARK {
            forms::DataControl lista(QStringLiteral("Cikkszam"));
            lista.open(betarol, polvex::keszletszuro::Cikkszamform.teljes);
            forms::RecordsetModel modell(&lista);
            modell.setColumns(lista.rs().fieldNames().mid(0, 39));
            QCOMPARE(modell.rowCount(), kArticles);
            for (int r = 0; r < 30; ++r)
                for (int c = 0; c < modell.columnCount(); ++c)
                    modell.data(modell.index(r, c), Qt::DisplayRole);
        }
    }

    void scrollArticleListScreenful()
    {
        auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), benchFolder());
        forms::DataControl lista(QStringLiteral("Cikkszam"));
        lista.open(betarol, polvex::keszletszuro::Cikkszamform.teljes);
        forms::RecordsetModel modell(&lista);
        modell.setColumns(lista.rs().fieldNames().mid(0, 39));
        int elso = 0;
        QBENCHMARK {
            // The next screenful down the list, through to the end and round again.
            elso = (elso + 30) % (kArticles - 30);
            for (int r = elso; r < elso + 30; ++r)
                for (int c = 0; c < modell.columnCount(); ++c)
                    modell.data(modell.index(r, c), Qt::DisplayRole);
            QVERIFY(!modell.data(modell.index(elso, 1), Qt::DisplayRole).toString().isEmpty());
        }
    }

    // Moving the window's current row down the list, as the navigation bar
    // or the arrow keys do: each move shows the row in the bound boxes.
    void stepThroughArticleList()
    {
        auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), benchFolder());
        forms::DataControl lista(QStringLiteral("Cikkszam"));
        lista.open(betarol, polvex::keszletszuro::Cikkszamform.teljes);
        QBENCHMARK {
            if (!lista.moveNext() || lista.rs().eof())
                lista.moveFirst();
        }
    }
};

QTEST_GUILESS_MAIN(BenchDatabase)
#include "bench_db.moc"
