// The benchmark of the database work that grows with the data, against the
// sqlite3 shell doing the same work on the same files in the same run.
//
//   build/bench/bench_db [--small] [--passes N] [--only STEP]
//
// Reads run on a generated data folder of 10,000 articles and 1,000,000
// receipt and issue lines (bench-data/ beside the program, made once and
// kept); the long writes run on a fresh copy of a folder of 50,000 articles
// and lines (bench-writes/), and the import reads an invoicing program's file
// of 100,000 articles. --small makes a tenth of each, for a quick look.
//
// Every step runs as a process of its own, once per pass: this program with
// --step (which prints the time of the work itself and the longest hold of a
// write lock), and the sqlite3 shell with the collation loaded, whose ".timer"
// gives the time of its statements. The table shows the median of the passes:
// the work of each, their ratio, the whole process of each and the layer's
// peak memory.
#include "articles/Keszlet.h"
#include "common/KeszletSzuro.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "movements/UjZirFormX.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/forms/DataControl.h"
#include "reference/ArfolyamKivetekbe.h"
#include "stock/KeszletAdatok.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The sizes: the full ones, or a tenth of each with --small.
struct Meretek {
    int cikkek = 10000;
    int bevet = 600000;
    int kivet = 400000;
    int irasSorok = 50000;   // articles, issue lines, lines to rename in bench-writes/
    int importSorok = 100000;
};
Meretek g_meret;
bool g_kicsi = false;

const QStringList kWords{"Csavar", "Anyacsavar", "Alátét", "Szög", "Tipli", "Csempe", "Ékszíj", "Őrlő", "Zsanér", "Gyűrű"};

QString articleName(int i)
{
    return QStringLiteral("%1 M%2 %3").arg(kWords.at(i % kWords.size())).arg(i % 97).arg(i, 5, 10, QLatin1Char('0'));
}

QString goodsCode(int i)
{
    return QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0'));
}

const QString kAtirandoNev = QStringLiteral("Átírandó cikk");
const QString kAtirandoKod = QStringLiteral("Z99999");

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

QString folder(const QString& name)
{
    return QDir(programDir()).filePath(name + (g_kicsi ? QStringLiteral("-small") : QString()));
}

QString readFolder() { return folder(QStringLiteral("bench-data")); }
QString writeTemplate() { return folder(QStringLiteral("bench-writes")); }
QString writeFolder() { return folder(QStringLiteral("bench-writes-run")); }

void copyFresh(const QString& dir)
{
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QDir fresh(QStringLiteral(POLVEX_FRESH_DATA_DIR));
    for (const QString& f : fresh.entryList(QDir::Files))
        QFile::copy(fresh.filePath(f), QDir(dir).filePath(f));
}

void fillArticles(db::Database& betarol, int count, const QVariant& stock = 0.0)
{
    db::WriteTransaction tx(betarol);
    db::Statement st(betarol, QStringLiteral("INSERT INTO \"Cikkszám\" (\"cikkszám\", \"megnevezés\", \"ARUKOD\", \"MENNYISEG\") VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < count; ++i) {
        st.bind(1, QStringLiteral("C%1").arg(i));
        st.bind(2, articleName(i));
        st.bind(3, goodsCode(i));
        st.bind(4, stock);
        st.step();
        st.reset();
    }
    tx.commit();
}

void fillLines(db::Database& fo, const QString& table, int count, quint32 seed, int articles,
               const QString& fixedName = {})
{
    QRandomGenerator rnd(seed);
    db::WriteTransaction tx(fo);
    // The unit and the VAT rate go with the article, as the stock-taking
    // groups them; the dates spread over 2024.
    const QString datum = table == QLatin1String("BEVET") ? QStringLiteral("BEDATUM") : QStringLiteral("KIDATUM");
    db::Statement st(fo, QStringLiteral("INSERT INTO \"%1\" (\"MEGNEVEZES\", \"ARUKOD\", \"MENNYISEG\", \"NETTO\","
                                        " \"MENNY_EGYS\", \"AFA\", \"BESZERZAR\", \"%2\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                             .arg(table, datum));
    for (int n = 0; n < count; ++n) {
        const int a = int(rnd.bounded(articles));
        st.bind(1, fixedName.isEmpty() ? articleName(a) : fixedName);
        st.bind(2, fixedName.isEmpty() ? goodsCode(a) : kAtirandoKod);
        st.bind(3, double(1 + rnd.bounded(50)));
        st.bind(4, 100.0 + a);
        st.bind(5, a % 4 == 0 ? QStringLiteral("kg") : QStringLiteral("db"));
        st.bind(6, a % 3 == 0 ? 5.0 : 27.0);
        st.bind(7, 60.0 + a);
        st.bind(8, QDate(2024, 1, 1).addDays(n % 366));
        st.step();
        st.reset();
    }
    tx.commit();
}

bool ready(const QString& dir)
{
    return QFile::exists(QDir(dir).filePath(QStringLiteral("ready")));
}

void markReady(const QString& dir)
{
    QFile f(QDir(dir).filePath(QStringLiteral("ready")));
    f.open(QIODevice::WriteOnly);
}

void makeData()
{
    if (!ready(readFolder())) {
        const QString dir = readFolder();
        copyFresh(dir);
        fillArticles(*db::Database::open(QStringLiteral("betarol.mdb"), dir), g_meret.cikkek);
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), dir);
        fillLines(*fo, QStringLiteral("BEVET"), g_meret.bevet, 1, g_meret.cikkek);
        fillLines(*fo, QStringLiteral("KIVET"), g_meret.kivet, 2, g_meret.cikkek);
        markReady(dir);
    }
    if (!ready(writeTemplate())) {
        const QString dir = writeTemplate();
        copyFresh(dir);
        // Every stock cache stale (Null), so that the write-back writes every row.
        fillArticles(*db::Database::open(QStringLiteral("betarol.mdb"), dir), g_meret.irasSorok, QVariant());
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), dir);
        // The lines of one article, to be renamed, and in KIVET the lines
        // that get the rate.
        fillLines(*fo, QStringLiteral("BEVET"), g_meret.irasSorok, 3, 1, kAtirandoNev);
        fillLines(*fo, QStringLiteral("KIVET"), g_meret.irasSorok, 4, 1, kAtirandoNev);
        // The invoicing program's article file, for the import.
        const QString szamla = QDir(dir).filePath(QStringLiteral("szamla"));
        QDir().mkpath(szamla);
        QFile::copy(QDir(dir).filePath(QStringLiteral("betarol.mdb")), QDir(szamla).filePath(QStringLiteral("Betarol.mdb")));
        auto forras = db::Database::open(QStringLiteral("Betarol.mdb"), szamla);
        forras->execute(QStringLiteral("DELETE FROM \"Cikkszám\""));
        db::WriteTransaction tx(*forras);
        db::Statement st(*forras, QStringLiteral("INSERT INTO \"Cikkszám\" (\"cikkszám\", \"megnevezés\", \"ARUKOD\", \"MENNYISEG\", \"NETTO\") VALUES (?, ?, ?, 0, ?)"));
        for (int i = 0; i < g_meret.importSorok; ++i) {
            st.bind(1, QStringLiteral("S%1").arg(i));
            st.bind(2, QStringLiteral("Számlázó ") + articleName(i));
            st.bind(3, goodsCode(i));
            st.bind(4, 10.0 + i % 1000);
            st.step();
            st.reset();
        }
        tx.commit();
        markReady(dir);
    }
}

void freshWriteCopy()
{
    const QString dir = writeFolder();
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    QDir().mkpath(QDir(dir).filePath(QStringLiteral("szamla")));
    const QDir from(writeTemplate());
    for (const QString& f : from.entryList(QDir::Files))
        QFile::copy(from.filePath(f), QDir(dir).filePath(f));
    QFile::copy(QDir(from.filePath(QStringLiteral("szamla"))).filePath(QStringLiteral("Betarol.mdb")),
                QDir(dir).filePath(QStringLiteral("szamla/Betarol.mdb")));
}

// ---- the layer's side: one step in this process --------------------------

// The longest time a write transaction of a watched connection held its
// lock: from its BEGIN to the end of its COMMIT or ROLLBACK.
struct Zarak {
    qint64 kezdet = -1;
    qint64 leghosszabb = 0;
    QElapsedTimer ora;
};
Zarak g_zarak;

int trace(unsigned type, void*, void* p, void* x)
{
    const char* sql = nullptr;
    if (type == SQLITE_TRACE_STMT)
        sql = static_cast<const char*>(x);
    else if (type == SQLITE_TRACE_PROFILE)
        sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
    if (!sql)
        return 0;
    const QByteArray s = QByteArray(sql).trimmed().toUpper();
    if (type == SQLITE_TRACE_STMT && s.startsWith("BEGIN"))
        g_zarak.kezdet = g_zarak.ora.nsecsElapsed();
    else if (type == SQLITE_TRACE_PROFILE && g_zarak.kezdet >= 0
             && (s.startsWith("COMMIT") || s.startsWith("END") || s == "ROLLBACK")) {
        g_zarak.leghosszabb = std::max(g_zarak.leghosszabb, g_zarak.ora.nsecsElapsed() - g_zarak.kezdet);
        g_zarak.kezdet = -1;
    }
    return 0;
}

std::shared_ptr<db::Database> watched(const QString& file, const QString& dir)
{
    auto d = db::Database::open(file, dir);
    sqlite3_trace_v2(d->handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, trace, nullptr);
    return d;
}

const db::Source kArticlesByName{QStringLiteral("Cikkszám"), {}, {}, {db::SortKey{QStringLiteral("megnevezés"), false}}};

const QString kStockOfEvery = QStringLiteral(
    "SELECT \"ARUKOD\", \"MEGNEVEZES\", sum(\"MENNYISEG\") FROM \"%1\" GROUP BY \"ARUKOD\", \"MEGNEVEZES\"");

// The stock query's day, and the stock-taking's.
const QDate kNap(2024, 6, 1);
QString napSql()
{
    return QLatin1Char('\'') + kNap.toString(Qt::ISODate) + QLatin1Char('\'');
}
// A statement of the stock figures with its "?" values written in, for the shell.
QString beirva(QString sql, const QVariantList& ertekek)
{
    for (const QVariant& v : ertekek) {
        const int i = sql.indexOf(QLatin1Char('?'));
        const QString t = v.typeId() == QMetaType::QDate ? QLatin1Char('\'') + v.toDate().toString(Qt::ISODate) + QLatin1Char('\'')
                                                         : v.toString();
        sql.replace(i, 1, t);
    }
    return sql;
}
QString osszegekSql(const QString& tabla, const db::Source& f, const polvex::keszlet::Arak& a)
{
    return beirva(polvex::keszlet::ListaOsszegekLekerdezes(tabla, f, a), f.params) + QLatin1Char(';');
}
QString rendezveSql(const QString& tabla, const db::Source& f)
{
    QStringList kulcsok;
    for (const db::SortKey& k : f.orderBy)
        kulcsok << db::quoteIdentifier(k.column);
    kulcsok << QStringLiteral("rowid");
    return QStringLiteral("SELECT rowid FROM %1 ORDER BY %2;").arg(tabla, kulcsok.join(QStringLiteral(", ")));
}

const QString kSortBy = QStringLiteral("SELECT rowid FROM \"BEVET\" ORDER BY (\"MEGNEVEZES\" || '') COLLATE %1, rowid");

void fail(const char* what)
{
    std::fprintf(stderr, "bench_db: %s\n", what);
    std::exit(2);
}

void check(bool ok, const char* what)
{
    if (!ok)
        fail(what);
}

// The receipt window's opening question answered No, as a user looking at
// the lines does; any other prompt is a failure of the step.
class NemValasz : public desktop::Prompts {
public:
    void message(const QString&, const QString&, Icon) override { fail("unexpected message"); }
    Answer ask(const QString&, const QString&, Buttons, Icon) override { return Answer::No; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep() override {}
    void setBusy(bool) override {}
    bool busy() const override { return false; }
};

struct Lepes {
    const char* nev;
    const char* leiras;
    bool iras;                        // on a fresh copy of bench-writes/
    std::function<void()> reteg;      // the layer's work
    std::function<QString()> shell;   // the shell's SQL for the same work
    const char* shellFajl;            // the file the shell opens
};

QList<Lepes> lepesek()
{
    using db::Recordset;
    QList<Lepes> l;
    l.append({"open", "open BEVET (every key)", false,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                  Recordset rs(fo, QStringLiteral("BEVET"));
                  check(rs.recordCount() == g_meret.bevet, "open");
              },
              [] { return QStringLiteral("SELECT rowid FROM \"BEVET\";"); }, "polvex.qxb"});
    l.append({"receiptwindow", "the receipt window opens on its last line (No to its question)", false,
              [] {
                  QDir::setCurrent(readFolder());
                  NemValasz valasz;
                  desktop::Services::setPrompts(&valasz);
                  polvex::UjZirFormX w;
                  QString utolso;
                  QObject::connect(&w, &forms::Ablak::megnyitva, &w, [&] {
                      utolso = w.bevet().rs().value(QStringLiteral("MEGNEVEZES")).toString();
                      check(w.bevet().rs().absolutePosition() == g_meret.bevet - 1, "receiptwindow: the last line");
                      w.SetQui(0); // closed without the exit routine: the data stay as they are
                      QTimer::singleShot(0, &w, [&w] { w.close(); });
                  });
                  w.megnyitas();
                  desktop::Services::setPrompts(nullptr);
                  check(!utolso.isEmpty(), "receiptwindow");
              },
              [] {
                  return QStringLiteral("ATTACH 'betarol.mdb' AS b;\n"
                                        "SELECT rowid FROM \"BEVET\";\n"
                                        "SELECT * FROM \"BEVET\" WHERE rowid = (SELECT max(rowid) FROM \"BEVET\");\n"
                                        "SELECT rowid FROM b.\"Cikkszám\" ORDER BY \"megnevezés\", rowid;\n"
                                        "SELECT rowid FROM b.\"beraktar\" ORDER BY \"BerNev\", rowid;");
              },
              "polvex.qxb"});
    l.append({"walk", "walk over BEVET reading one column", false,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                  Recordset rs(fo, QStringLiteral("BEVET"));
                  const int f = rs.fieldIndex(QStringLiteral("MENNYISEG"));
                  double sum = 0;
                  int n = 0;
                  for (; !rs.eof(); rs.moveNext(), ++n)
                      sum += rs.value(f).toDouble();
                  check(sum > 0 && n == g_meret.bevet, "walk");
              },
              [] { return QStringLiteral("SELECT rowid FROM \"BEVET\";\nSELECT \"MENNYISEG\" FROM \"BEVET\";"); },
              "polvex.qxb"});
    l.append({"find", "find by name pattern on the sorted article list (every match)", false,
              [] {
                  auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), readFolder());
                  Recordset rs(betarol, kArticlesByName);
                  const auto c = db::Criteria::like(QStringLiteral("megnevezés"), QStringLiteral("zsanér m5*"));
                  int n = 0;
                  for (bool ok = rs.findFirst(c); ok; ok = rs.findNext(c))
                      ++n;
                  check(n > 0, "find");
              },
              [] {
                  return QStringLiteral("SELECT rowid FROM \"Cikkszám\" ORDER BY \"megnevezés\", rowid;\n"
                                        "SELECT rowid FROM \"Cikkszám\" WHERE \"megnevezés\" LIKE 'zsanér m5%' ORDER BY \"megnevezés\", rowid;");
              },
              "betarol.mdb"});
    l.append({"stock", "stock of every article (two totals by key)", false,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                  QHash<QString, double> stock;
                  for (const auto& r : fo->query(kStockOfEvery.arg(QStringLiteral("BEVET"))))
                      stock[r.at(0).toString() + QChar(0) + r.at(1).toString()] += r.at(2).toDouble();
                  for (const auto& r : fo->query(kStockOfEvery.arg(QStringLiteral("KIVET"))))
                      stock[r.at(0).toString() + QChar(0) + r.at(1).toString()] -= r.at(2).toDouble();
                  check(stock.size() == g_meret.cikkek, "stock");
              },
              [] { return kStockOfEvery.arg(QStringLiteral("BEVET")) + QStringLiteral(";\n") + kStockOfEvery.arg(QStringLiteral("KIVET")) + QLatin1Char(';'); },
              "polvex.qxb"});
    l.append({"stocklist", "\"Készletezés összes adatra\" over the article list, nothing to write", false,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                  auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), readFolder());
                  Recordset rs(betarol, kArticlesByName);
                  check(polvex::CikkKeszleteOssz(*fo, rs) == g_meret.cikkek, "stocklist");
              },
              [] {
                  return QStringLiteral(
                      "ATTACH 'betarol.mdb' AS b;\n"
                      "SELECT c.rowid, c.\"MENNYISEG\","
                      " (SELECT coalesce(sum(\"MENNYISEG\"), 0) FROM \"BEVET\" WHERE \"ARUKOD\" = c.\"ARUKOD\" AND \"MEGNEVEZES\" = c.\"megnevezés\")"
                      " - (SELECT coalesce(sum(\"MENNYISEG\"), 0) FROM \"KIVET\" WHERE \"ARUKOD\" = c.\"ARUKOD\" AND \"MEGNEVEZES\" = c.\"megnevezés\")"
                      " FROM b.\"Cikkszám\" AS c ORDER BY c.\"megnevezés\", c.rowid;");
              },
              "polvex.qxb"});
    l.append({"sortlist", "open BEVET sorted by name", false,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                  Recordset rs(fo, db::Source{QStringLiteral("BEVET"), {}, {}, {db::SortKey{QStringLiteral("MEGNEVEZES"), false}}});
                  check(rs.recordCount() == g_meret.bevet, "sortlist");
              },
              [] { return QStringLiteral("SELECT rowid FROM \"BEVET\" ORDER BY \"MEGNEVEZES\", rowid;"); }, "polvex.qxb"});
    for (const char* coll : {"HU", "BINARY"}) {
        const QString c = QString::fromLatin1(coll);
        l.append({coll[0] == 'H' ? "sort_hu" : "sort_binary",
                  coll[0] == 'H' ? "sort of the 600,000 names, HU" : "sort of the 600,000 names, BINARY", false,
                  [c] {
                      auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                      db::Statement st(*fo, kSortBy.arg(c));
                      int n = 0;
                      while (st.step())
                          ++n;
                      check(n == g_meret.bevet, "sort");
                  },
                  [c] { return kSortBy.arg(c) + QLatin1Char(';'); }, "polvex.qxb"});
    }
    // The stock query: its opening figures (zero stocks, the day's receipts
    // and issues at selling and purchase price) and its three lists in their
    // base state; its total stock; and the stock-taking's snapshot of a day.
    l.append({"stockquery", "the stock query's opening figures and its lists in their base state", false,
              [] {
                  namespace k = polvex::keszlet;
                  auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), readFolder());
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                  k::ListaOsszegek(*betarol, k::forras::NullasKeszlet(), k::CikkArak);
                  const auto be = k::ListaOsszegek(*fo, k::forras::Napi(k::forras::Mozgas::Bevet, kNap), k::MozgasArak);
                  const auto ki = k::ListaOsszegek(*fo, k::forras::Napi(k::forras::Mozgas::Kivet, kNap), k::MozgasArak);
                  check(be.sorok > 0 && ki.sorok > 0, "stockquery sums");
                  Recordset cikkek(betarol, k::forras::Cikkek());
                  Recordset bevet(fo, k::forras::Alap(k::forras::Mozgas::Bevet));
                  Recordset kivet(fo, k::forras::Alap(k::forras::Mozgas::Kivet));
                  check(cikkek.recordCount() == g_meret.cikkek && bevet.recordCount() == g_meret.bevet
                            && kivet.recordCount() == g_meret.kivet, "stockquery lists");
              },
              [] {
                  namespace k = polvex::keszlet;
                  using k::forras::Mozgas;
                  return QStringLiteral("ATTACH 'betarol.mdb' AS b;\n")
                      + osszegekSql(QStringLiteral("b.\"Cikkszám\""), k::forras::NullasKeszlet(), k::CikkArak)
                      + osszegekSql(QStringLiteral("\"BEVET\""), k::forras::Napi(Mozgas::Bevet, kNap), k::MozgasArak)
                      + osszegekSql(QStringLiteral("\"KIVET\""), k::forras::Napi(Mozgas::Kivet, kNap), k::MozgasArak)
                      + rendezveSql(QStringLiteral("b.\"Cikkszám\""), k::forras::Cikkek())
                      + rendezveSql(QStringLiteral("\"BEVET\""), k::forras::Alap(Mozgas::Bevet))
                      + rendezveSql(QStringLiteral("\"KIVET\""), k::forras::Alap(Mozgas::Kivet));
              },
              "polvex.qxb"});
    l.append({"stocktotal", "\"Összes készlet\": the total stock and its values over every article", false,
              [] {
                  namespace k = polvex::keszlet;
                  auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), readFolder());
                  check(k::ListaOsszegek(*betarol, k::forras::Cikkek(), k::CikkArak).sorok == g_meret.cikkek, "stocktotal");
              },
              [] {
                  namespace k = polvex::keszlet;
                  return osszegekSql(QStringLiteral("\"Cikkszám\""), k::forras::Cikkek(), k::CikkArak);
              },
              "betarol.mdb"});
    // The day's rows of an earlier pass are removed first, by both.
    l.append({"snapshot", "the stock-taking's snapshot of a day over every line (after removing an earlier pass's rows)", false,
              [] {
                  auto fo = watched(QStringLiteral("polvex.qxb"), readFolder());
                  fo->execute(QStringLiteral("DELETE FROM \"LELTAR\" WHERE \"TS\" = ?"), {kNap});
                  check(polvex::keszlet::LeltarPillanatkep(*fo, kNap) > 0, "snapshot");
              },
              [] {
                  return QStringLiteral("DELETE FROM \"LELTAR\" WHERE \"TS\" = %1;\nBEGIN IMMEDIATE;\n"
                                        "SELECT count(*) FROM \"LELTAR\" WHERE \"TS\" = %1;\n%2;\nCOMMIT;")
                      .arg(napSql(), QString(polvex::keszlet::LeltarPillanatkepLekerdezes()).replace(QStringLiteral("?1"), napSql()));
              },
              "polvex.qxb"});
    l.append({"deleteall", "\"Törlés-MINDEN ADAT\" over the articles", true,
              [] {
                  forms::DataControl lista(QStringLiteral("Cikkszam"));
                  lista.open(watched(QStringLiteral("betarol.mdb"), writeFolder()), polvex::keszletszuro::Cikkszamform.teljes);
                  check(polvex::MindenSorTorlese(lista, polvex::zarolas::CikkZarolt) == g_meret.irasSorok, "deleteall");
              },
              [] { return QStringLiteral("DELETE FROM \"Cikkszám\";"); }, "betarol.mdb"});
    l.append({"rate", "the rate into the issue lines", true,
              [] {
                  forms::DataControl ki(QStringLiteral("KIVET"));
                  ki.open(watched(QStringLiteral("polvex.qxb"), writeFolder()), db::Source{QStringLiteral("KIVET"), {}, {}, {}});
                  check(polvex::ArfolyamKivetekbe(ki.rs(), QStringLiteral("EUR"), 391.25) == g_meret.irasSorok, "rate");
              },
              [] {
                  return QStringLiteral("UPDATE \"KIVET\" SET \"Devizanem\" = 'EUR', \"Árfolyam\" = 391.25, \"DevizaÁrfolyam\" = 391.25,"
                                        " \"NettoDevizaEgységár\" = round(coalesce(\"NETTO\", 0) / 391.25, 2);");
              },
              "polvex.qxb"});
    l.append({"stockwrite", "the stock write-back over the articles, every row stale", true,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), writeFolder());
                  auto betarol = watched(QStringLiteral("betarol.mdb"), writeFolder());
                  Recordset rs(betarol, kArticlesByName);
                  check(polvex::CikkKeszleteOssz(*fo, rs) == g_meret.irasSorok, "stockwrite");
              },
              [] { return QStringLiteral("UPDATE \"Cikkszám\" SET \"MENNYISEG\" = 0;"); }, "betarol.mdb"});
    l.append({"rename", "the renaming of one article's lines (receipts and issues)", true,
              [] {
                  auto fo = watched(QStringLiteral("polvex.qxb"), writeFolder());
                  const auto e = polvex::MegnevezesAtiras(*fo, {kAtirandoKod, kAtirandoNev}, QStringLiteral("Új név"));
                  check(e && e->bevet == g_meret.irasSorok && e->kivet == g_meret.irasSorok, "rename");
              },
              [] {
                  return QStringLiteral("BEGIN IMMEDIATE;\n"
                                        "UPDATE \"BEVET\" SET \"MEGNEVEZES\" = 'Új név' WHERE \"ARUKOD\" = 'Z99999' AND \"MEGNEVEZES\" = 'Átírandó cikk';\n"
                                        "UPDATE \"KIVET\" SET \"MEGNEVEZES\" = 'Új név' WHERE \"ARUKOD\" = 'Z99999' AND \"MEGNEVEZES\" = 'Átírandó cikk';\n"
                                        "COMMIT;");
              },
              "polvex.qxb"});
    return l;
}

int runStep(const QString& name)
{
    for (const Lepes& s : lepesek()) {
        if (QLatin1String(s.nev) != name)
            continue;
        g_zarak.ora.start();
        QElapsedTimer t;
        t.start();
        s.reteg();
        const qint64 ns = t.nsecsElapsed();
        std::printf("work_ms %.1f lock_ms %.1f\n", ns / 1e6, g_zarak.leghosszabb / 1e6);
        return 0;
    }
    fail("no such step");
    return 2;
}

// ---- the parent: processes, the shell, the table -------------------------

struct Futas {
    double munkaMs = 0;   // the work (the layer's own timer, the shell's .timer)
    double zarMs = 0;     // the longest lock hold (layer only)
    double egeszMs = 0;   // the whole process
    double csucsMb = 0;   // its peak resident memory
};

Futas spawn(const QStringList& args, const QString& stdinFile, const QString& cwd, QByteArray* out)
{
    QTemporaryFile kimenet, hibak;
    kimenet.open();
    hibak.open();
    std::vector<QByteArray> a;
    for (const QString& s : args)
        a.push_back(s.toLocal8Bit());
    std::vector<char*> argv;
    for (auto& s : a)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, stdinFile.isEmpty() ? "/dev/null" : stdinFile.toLocal8Bit().constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, kimenet.fileName().toLocal8Bit().constData(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&fa, 2, hibak.fileName().toLocal8Bit().constData(), O_WRONLY | O_TRUNC, 0);
    const QByteArray oldCwd = QDir::currentPath().toLocal8Bit();
    QDir::setCurrent(cwd);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0)
        fail("spawn");
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    Futas f;
    f.egeszMs = t.nsecsElapsed() / 1e6;
    f.csucsMb = ru.ru_maxrss / 1024.0;
    QDir::setCurrent(QString::fromLocal8Bit(oldCwd));
    posix_spawn_file_actions_destroy(&fa);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s", hibak.readAll().constData());
        fail(qPrintable(QStringLiteral("step failed: ") + args.join(QLatin1Char(' '))));
    }
    QFile o(kimenet.fileName());
    o.open(QIODevice::ReadOnly);
    *out = o.readAll();
    return f;
}

Futas runLayer(const Lepes& s)
{
    if (s.iras)
        freshWriteCopy();
    QByteArray out;
    Futas f = spawn({QCoreApplication::applicationFilePath(), QStringLiteral("--step"), QString::fromLatin1(s.nev),
                     g_kicsi ? QStringLiteral("--small") : QStringLiteral("--full")},
                    {}, programDir(), &out);
    const auto parts = QString::fromLatin1(out).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 4)
        fail("no figures from the step");
    f.munkaMs = parts.at(1).toDouble();
    f.zarMs = parts.at(3).toDouble();
    return f;
}

// The shell's extension: the one built beside this program, or the one that
// POLVEX_COLLATION_MODULE names.
QString collationModule()
{
    const QString env = qEnvironmentVariable("POLVEX_COLLATION_MODULE");
    return env.isEmpty() ? QStringLiteral(POLVEX_COLLATION_MODULE) : env;
}

Futas runShell(const Lepes& s)
{
    if (s.iras)
        freshWriteCopy();
    const QString dir = s.iras ? writeFolder() : readFolder();
    QTemporaryFile sql;
    sql.open();
    {
        QTextStream ts(&sql);
        ts << ".output /dev/null\n.timer on\n" << s.shell() << "\n";
    }
    sql.close();
    QByteArray out;
    Futas f = spawn({QStringLiteral("/usr/bin/sqlite3"), QStringLiteral("-cmd"),
                     QStringLiteral(".load ") + collationModule(),
                     QString::fromLatin1(s.shellFajl)},
                    sql.fileName(), dir, &out);
    static const QRegularExpression re(QStringLiteral("Run Time: real ([0-9.]+)"));
    auto it = re.globalMatch(QString::fromLatin1(out));
    while (it.hasNext())
        f.munkaMs += it.next().captured(1).toDouble() * 1000.0;
    return f;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

int runAll(int passes, const QString& only)
{
    QElapsedTimer t;
    t.start();
    makeData();
    std::printf("data folders %s and %s ready in %lld ms; %d pass(es), medians\n\n", qPrintable(readFolder()),
                qPrintable(writeTemplate()), t.elapsed(), passes);
    std::printf("| step | layer work ms | shell work ms | layer/shell | layer lock ms | layer process ms | shell process ms | layer peak MB |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    double hu = 0, bin = 0;
    for (const Lepes& s : lepesek()) {
        if (!only.isEmpty() && QLatin1String(s.nev) != only)
            continue;
        QList<double> lw, sw, lz, lp, sp, mb;
        for (int p = 0; p < passes; ++p) {
            const Futas a = runLayer(s);
            const Futas b = runShell(s);
            lw << a.munkaMs; lz << a.zarMs; lp << a.egeszMs; mb << a.csucsMb;
            sw << b.munkaMs; sp << b.egeszMs;
        }
        const double l = median(lw), sh = median(sw);
        if (QLatin1String(s.nev) == QLatin1String("sort_hu")) hu = l;
        if (QLatin1String(s.nev) == QLatin1String("sort_binary")) bin = l;
        std::printf("| %s: %s | %.0f | %.0f | %.2f | %s | %.0f | %.0f | %.0f |\n", s.nev, s.leiras, l, sh,
                    sh > 0 ? l / sh : 0.0, s.iras ? qPrintable(QString::number(median(lz), 'f', 0)) : "-",
                    median(lp), median(sp), median(mb));
        std::fflush(stdout);
    }
    if (hu > 0 && bin > 0)
        std::printf("\nHU sort / BINARY sort in the layer: %.2f\n", hu / bin);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    g_kicsi = args.contains(QStringLiteral("--small"));
    if (g_kicsi)
        g_meret = Meretek{1000, 60000, 40000, 5000, 10000};
    const int step = int(args.indexOf(QStringLiteral("--step")));
    if (step >= 0 && step + 1 < args.size())
        return runStep(args.at(step + 1));
    int passes = 3;
    if (const int i = int(args.indexOf(QStringLiteral("--passes"))); i >= 0 && i + 1 < args.size())
        passes = std::max(1, args.at(i + 1).toInt());
    QString only;
    if (const int i = int(args.indexOf(QStringLiteral("--only"))); i >= 0 && i + 1 < args.size())
        only = args.at(i + 1);
    return runAll(passes, only);
}
