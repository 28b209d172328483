// The benchmark of the database work that grows with the data, against the
// sqlite3 shell doing the same work on the same files in the same run.
//
//   build/bench/bench_db [--small | --large] [--passes N] [--only STEP[,STEP...]]
//
// Reads run on a generated data folder of 10,000 articles of 100 goods
// owners, 1,000 customers, 600,000 receipt and 400,000 issue lines with the
// partners' data copied into them as the windows copy it, and a numbered
// document for every tenth line (bench-data/ beside the program, made once
// and made again when the fresh files or this generator change); the long
// writes run on a fresh copy of a folder of 50,000 articles and lines
// (bench-writes/), and the import reads an invoicing program's file of
// 100,000 articles. --small makes a tenth of each, for a quick look;
// --large three times the read folder's articles, partners and lines (the
// writes and the import as they are), to see how the reads grow.
//
// Every step runs as a process of its own, once per pass: this program with
// --step (which prints the time of the work itself and the longest hold of a
// write lock), and the sqlite3 shell with the collation loaded, whose ".timer"
// gives the time of its statements. A window's step opens the window as the
// program does and times it until it shows (with its activation) or until
// its command is done; the shell runs the statements the window runs. The
// table shows the median of the passes: the work of each, their ratio, the
// whole process of each, the layer's and the shell's peak memory, and for a
// window's step the heap before the window opens, while open and after it
// closes.
#include "admin/SzervizFormX.h"
#include "articles/CikkImport.h"
#include "articles/Keszlet.h"
#include "common/KeszletSzuro.h"
#include "common/OszlopRendezes.h"
#include "common/SzamitottKeszlet.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "maintenance/Form1.h"
#include "movements/Bizonylat.h"
#include "movements/BizonylatBongeszo.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignFile.h"
#include "platform/db/RowIds.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "reference/ArfolyamKivetekbe.h"
#include "shell/ProgramErtekek.h"
#include "shell/TablaCsatolas.h"
#include "stock/CiksszamListaFormX.h"
#include "stock/KeszletAdatok.h"
#include "summaries/ArutulajOsszesitoForm.h"
#include "summaries/CimzettOsszesitoForm.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QCryptographicHash>
#include <QDateTime>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <functional>
#include <optional>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The sizes: the full ones, a tenth of each with --small, or three times
// the read folder's with --large.
struct Meretek {
    int cikkek = 10000;
    int bevet = 600000;
    int kivet = 400000;
    int tulajdonosok = 100;  // goods owners (beraktar); an article belongs to one
    int vevok = 1000;        // customers (Címzett)
    int irasSorok = 50000;   // articles, issue lines, lines to rename in bench-writes/
    int importSorok = 100000;
};
Meretek g_meret;
QString g_meretJel; // "small", "large", or empty for the full sizes

// What the generated folders hold; a folder made by another version of this
// text, or from other fresh files, is made again.
const char* const kAdatVerzio = "3: partners on the lines, a document for every tenth line, the main database's links";
constexpr int kBizonylatKoz = 10; // every tenth line has its document

// A count as the labels print it: 600,000.
QString szam(int n)
{
    QString t = QString::number(n);
    for (int i = int(t.size()) - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char(','));
    return t;
}

const QStringList kWords{"Csavar", "Anyacsavar", "Alátét", "Szög", "Tipli", "Csempe", "Ékszíj", "Őrlő", "Zsanér", "Gyűrű"};

QString articleName(int i)
{
    return QStringLiteral("%1 M%2 %3").arg(kWords.at(i % kWords.size())).arg(i % 97).arg(i, 5, 10, QLatin1Char('0'));
}

QString goodsCode(int i)
{
    return QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0'));
}

// A partner: its name, postcode, town, street address and tax number, as
// the receipt and issue windows copy them into every line.
QVariantList partner(bool tulajdonos, int i)
{
    static const QStringList varosok{"Budapest", "Győr", "Debrecen", "Szeged", "Pécs", "Miskolc", "Érd"};
    return {tulajdonos ? QStringLiteral("Tulajdonos %1 Kft.").arg(i, 3, 10, QLatin1Char('0'))
                       : QStringLiteral("Vevő %1 Bt.").arg(i, 4, 10, QLatin1Char('0')),
            QString::number(1000 + (i * 37) % 9000), varosok.at(i % varosok.size()),
            QStringLiteral("%1 utca %2.").arg(tulajdonos ? QStringLiteral("Raktár") : QStringLiteral("Fő")).arg(1 + i % 120),
            QStringLiteral("%1-2-%2").arg(10000000 + i * 7919 % 89999999).arg(10 + i % 30)};
}
int ownerOf(int article) { return article % g_meret.tulajdonosok; }

const QString kAtirandoNev = QStringLiteral("Átírandó cikk");
const QString kAtirandoKod = QStringLiteral("Z99999");

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

QString folder(const QString& name)
{
    return QDir(programDir()).filePath(name + (g_meretJel.isEmpty() ? QString() : QLatin1Char('-') + g_meretJel));
}

QString readFolder() { return folder(QStringLiteral("bench-data")); }
QString writeTemplate() { return folder(QStringLiteral("bench-writes")); }
QString writeFolder() { return folder(QStringLiteral("bench-writes-run")); }
QString dobrixFolder() { return folder(QStringLiteral("bench-dobrix-run")); }
QString dobrixProgram() { return folder(QStringLiteral("bench-dobrix-program")); }
QString vacuumFolder() { return folder(QStringLiteral("bench-vacuum-run")); }
QString oldIndexTemplate() { return folder(QStringLiteral("bench-data-oldindex")); }
QString postingFolder() { return folder(QStringLiteral("bench-posting-run")); }

const QDir freshDir() { return QDir(QStringLiteral(POLVEX_FRESH_DATA_DIR)); }

void copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    const QDir f(from);
    for (const QString& n : f.entryList(QDir::Files))
        QFile::copy(f.filePath(n), QDir(to).filePath(n));
}

void copyFresh(const QString& dir)
{
    copyFolder(freshDir().path(), dir);
}

// One INSERT of the named columns, bound row by row.
class Sorok {
public:
    Sorok(db::Database& d, const QString& tabla, const QStringList& oszlopok)
    {
        QStringList q, p;
        for (const QString& o : oszlopok) {
            q << db::quoteIdentifier(o);
            p << QStringLiteral("?");
        }
        m_st = std::make_unique<db::Statement>(d, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                      .arg(db::quoteIdentifier(tabla), q.join(u','), p.join(u',')));
    }
    void operator()(const QVariantList& ertekek)
    {
        for (int i = 0; i < ertekek.size(); ++i)
            m_st->bind(i + 1, ertekek.at(i));
        m_st->step();
        m_st->reset();
    }

private:
    std::unique_ptr<db::Statement> m_st;
};

void fillArticles(db::Database& betarol, int count, const QVariant& stock = 0.0)
{
    db::WriteTransaction tx(betarol);
    Sorok sor(betarol, QStringLiteral("Cikkszám"), {"cikkszám", "megnevezés", "ARUKOD", "MENNYISEG"});
    for (int i = 0; i < count; ++i)
        sor({QStringLiteral("C%1").arg(i), articleName(i), goodsCode(i), stock});
    tx.commit();
}

void fillPartners(const QString& dir)
{
    auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), dir);
    {
        db::WriteTransaction tx(*betarol);
        Sorok sor(*betarol, QStringLiteral("beraktar"), {"BerNev", "BerIrszam", "BerSzekhely", "BerCim", "BerAdoszam", "recordID"});
        for (int i = 0; i < g_meret.tulajdonosok; ++i)
            sor(partner(true, i) << i + 1);
        tx.commit();
    }
    auto kitarol = db::Database::open(QStringLiteral("kitarol.mdb"), dir);
    db::WriteTransaction tx(*kitarol);
    Sorok sor(*kitarol, QStringLiteral("Címzett"), {"CimNev", "CimIrszam", "CimSzekhely", "CimCim", "CimAdoszam", "recordID"});
    for (int i = 0; i < g_meret.vevok; ++i)
        sor(partner(false, i) << i + 1);
    tx.commit();
}

// The lines of the benchmark: the article's data, its owner's on a receipt
// line; an issue line goes to a customer, every tenth back to the article's
// owner. Every tenth line has its document. The unit and the VAT rate go
// with the article, as the stock-taking groups them; the dates spread over
// 2024.
void fillLines(db::Database& fo, bool bevet, int count, quint32 seed, int articles, const QString& fixedName = {})
{
    QRandomGenerator rnd(seed);
    db::WriteTransaction tx(fo);
    const QStringList partnerOszlopok = bevet ? QStringList{"ELADONEV", "ELADOIRSZ", "ELADOSZEKH", "ELADOCIM", "ELADOADOSZ"}
                                              : QStringList{"VEVONEV", "VEVOIRSZ", "VEVOSZEKH", "VEVOCIM", "VEVOADOSZ"};
    QStringList oszlopok{"MEGNEVEZES", "ARUKOD", "MENNYISEG", "NETTO", "MENNY_EGYS", "AFA", "BESZERZAR",
                         bevet ? "BEDATUM" : "KIDATUM", "Cikkszám", "POLCSZAM", "Készletezve",
                         bevet ? "BevétBizonylatszám" : "KivétBizonylatszám", bevet ? "recordID" : "SZAMLAZVA"};
    oszlopok << partnerOszlopok;
    Sorok sor(fo, bevet ? QStringLiteral("BEVET") : QStringLiteral("KIVET"), oszlopok);
    const QStringList bizOszlopok{"Sorszám", "Dátum", bevet ? "BevétDátum" : "KivétDátum",
                                  bevet ? "EladóNeve" : "VevöNeve", bevet ? "EladóIrszám" : "VevöIrszám",
                                  bevet ? "EladóSzékhely" : "VevöSzékhely", bevet ? "EladóCím" : "VevöCím",
                                  bevet ? "EladóAdószám" : "VevöAdószám", "Megnevezés", "Árukód", "Cikkszám",
                                  "Mennyiség", "MennyEgység", "BeszerzésiNettóÁr", "ÖsszesenNettóÁr", "Devizanem",
                                  "ÁFA", "BruttóÁr", "BruttóÖsszesen", bevet ? "Bevételezte" : "Kiadta"};
    std::optional<Sorok> bizonylat;
    if (fixedName.isEmpty())
        bizonylat.emplace(fo, bevet ? QStringLiteral("BeveteliBizonylat") : QStringLiteral("KiveteliBizonylat"), bizOszlopok);
    for (int n = 0; n < count; ++n) {
        const int a = int(rnd.bounded(articles));
        const double mennyiseg = double(1 + rnd.bounded(50));
        const double netto = 100.0 + a, afa = a % 3 == 0 ? 5.0 : 27.0, beszerzes = 60.0 + a;
        const QDate nap = QDate(2024, 1, 1).addDays(n % 366);
        const QString nev = fixedName.isEmpty() ? articleName(a) : fixedName;
        const QString kod = fixedName.isEmpty() ? goodsCode(a) : kAtirandoKod;
        const QString egyseg = a % 4 == 0 ? QStringLiteral("kg") : QStringLiteral("db");
        const QVariantList p = partner(bevet || n % 10 == 0, bevet || n % 10 == 0 ? ownerOf(a) : int(rnd.bounded(g_meret.vevok)));
        const int biz = bizonylat && n % kBizonylatKoz == 0 ? n / kBizonylatKoz + 1 : 0;
        QVariantList ertekek{nev, kod, mennyiseg, netto, egyseg, afa, beszerzes, nap, QStringLiteral("C%1").arg(a),
                             QStringLiteral("P-%1").arg(a % 400), -1, biz > 0 ? QVariant(double(biz)) : QVariant(),
                             bevet ? QVariant(QStringLiteral("2024%1%2%3.5").arg(nap.month()).arg(nap.day()).arg(n % 86400))
                                   : QVariant(QStringLiteral("N"))};
        ertekek << p;
        sor(ertekek);
        if (biz > 0)
            (*bizonylat)(QVariantList{biz, nap, nap} << p
                         << QVariantList{nev, kod, QStringLiteral("C%1").arg(a), mennyiseg, egyseg, bevet ? beszerzes : netto,
                                         (bevet ? beszerzes : netto) * mennyiseg, QStringLiteral("HUF"), afa,
                                         (afa + 100) / 100 * (bevet ? beszerzes : netto),
                                         mennyiseg * (afa + 100) / 100 * (bevet ? beszerzes : netto), QStringLiteral("wurt")});
    }
    tx.commit();
}

// The mark of a finished folder: this generator's version and the fresh
// files it was made from.
QByteArray dataMark()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArray(kAdatVerzio));
    const QDir fresh = freshDir();
    for (const QString& f : fresh.entryList(QDir::Files, QDir::Name)) {
        QFile file(fresh.filePath(f));
        if (file.open(QIODevice::ReadOnly))
            h.addData(file.readAll());
    }
    return h.result().toHex();
}

bool ready(const QString& dir)
{
    QFile f(QDir(dir).filePath(QStringLiteral("ready")));
    return f.open(QIODevice::ReadOnly) && f.readAll() == dataMark();
}

void markReady(const QString& dir)
{
    QFile f(QDir(dir).filePath(QStringLiteral("ready")));
    f.open(QIODevice::WriteOnly);
    f.write(dataMark());
}

// The list indexes of the previous version in place of the new ones.
const QString kRegiIndexek = QStringLiteral(
    "DROP INDEX \"BEVET_BEDATUM\"; CREATE INDEX \"BEVET_BEDATUM\" ON \"BEVET\" (\"BEDATUM\");"
    "DROP INDEX \"BEVET_ELADONEV\"; CREATE INDEX \"BEVET_ELADONEV\" ON \"BEVET\" (\"ELADONEV\", \"ARUKOD\", \"MENNYISEG\", \"BESZERZAR\");"
    "DROP INDEX \"BEVET_ELADONEV_BEDATUM\";"
    "DROP INDEX \"BEVET_GyártásID\"; CREATE INDEX \"BEVET_GyártásID\" ON \"BEVET\" (\"GyártásID\");"
    "CREATE INDEX \"BEVET_BevétBizonylatszám\" ON \"BEVET\" (\"BevétBizonylatszám\");"
    "DROP INDEX \"KIVET_KIDATUM_MEGNEVEZES\";"
    "CREATE INDEX \"BEVET_recordID\" ON \"BEVET\" (\"recordID\");"
    "DROP INDEX \"KIVET_VEVONEV\"; CREATE INDEX \"KIVET_VEVONEV\" ON \"KIVET\" (\"VEVONEV\", \"ARUKOD\", \"MENNYISEG\", \"BESZERZAR\");"
    "DROP INDEX \"KIVET_VEVONEV_KIDATUM\";"
    "DROP INDEX \"KIVET_Cikkszám\";"
    "CREATE INDEX \"KIVET_KivétBizonylatszám\" ON \"KIVET\" (\"KivétBizonylatszám\");");

// The main database's links to the partner, operator and article tables,
// as the program's start makes them where the program folder is the data
// folder.
void csatolasok(const QString& dir)
{
    const QString elozo = QDir::currentPath();
    QDir::setCurrent(dir);
    polvex::ertekek().ProgramMappa = dir;
    polvex::TablakCsatolasa();
    QDir::setCurrent(elozo);
}

void makeData()
{
    if (!ready(readFolder())) {
        const QString dir = readFolder();
        copyFresh(dir);
        fillArticles(*db::Database::open(QStringLiteral("betarol.mdb"), dir), g_meret.cikkek);
        fillPartners(dir);
        auto fo = db::Database::open(QStringLiteral("polvex.qxb"), dir);
        fillLines(*fo, true, g_meret.bevet, 1, g_meret.cikkek);
        fillLines(*fo, false, g_meret.kivet, 2, g_meret.cikkek);
        fo.reset();
        csatolasok(dir);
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
        fillLines(*fo, true, g_meret.irasSorok, 3, 1, kAtirandoNev);
        fillLines(*fo, false, g_meret.irasSorok, 4, 1, kAtirandoNev);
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
    // The read folder with the list indexes of the previous version, for the
    // cost of the new ones on the writes.
    if (!ready(oldIndexTemplate())) {
        copyFolder(readFolder(), oldIndexTemplate());
        QFile::remove(QDir(oldIndexTemplate()).filePath(QStringLiteral("ready")));
        db::Database::open(QStringLiteral("polvex.qxb"), oldIndexTemplate())->executeScript(kRegiIndexek);
        markReady(oldIndexTemplate());
    }
    // Dobrix's program folder: its fresh copies in Data/.
    copyFolder(freshDir().path(), QDir(dobrixProgram()).filePath(QStringLiteral("Data")));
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
    csatolasok(dir);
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

// The rest of a statement's text past `word`, which it begins with (after
// blanks, in any case); nullptr when it does not. Read in place: the trace
// runs for every statement of the layer's work, and a copy of each text
// (an import's statement of 89 columns, for each row) would be timed as the
// layer's work.
const char* pastWord(const char* sql, const char* word)
{
    while (*sql == ' ' || *sql == '\n' || *sql == '\t' || *sql == '\r')
        ++sql;
    const uint n = qstrlen(word);
    return qstrnicmp(sql, word, n) == 0 ? sql + n : nullptr;
}

bool onlyBlanks(const char* s)
{
    while (*s == ' ' || *s == '\n' || *s == '\t' || *s == '\r')
        ++s;
    return *s == 0;
}

int trace(unsigned type, void*, void* p, void* x)
{
    const char* sql = nullptr;
    if (type == SQLITE_TRACE_STMT)
        sql = static_cast<const char*>(x);
    else if (type == SQLITE_TRACE_PROFILE)
        sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
    if (!sql)
        return 0;
    const char* rollback = pastWord(sql, "ROLLBACK");
    if (type == SQLITE_TRACE_STMT && pastWord(sql, "BEGIN"))
        g_zarak.kezdet = g_zarak.ora.nsecsElapsed();
    else if (type == SQLITE_TRACE_PROFILE && g_zarak.kezdet >= 0
             && (pastWord(sql, "COMMIT") || pastWord(sql, "END") || (rollback && onlyBlanks(rollback)))) {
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

// One article's stock as the layer computes it (SzamitottKeszlet), for the
// article "c" of the statement around it.
const QString kStockOfArticle = QStringLiteral(
    "coalesce((SELECT \"v\" FROM (SELECT count(*) AS \"n\", coalesce(sum(b.\"MENNYISEG\") - coalesce("
    "(SELECT sum(k.\"MENNYISEG\") FROM \"KIVET\" AS k WHERE k.\"ARUKOD\" = coalesce(c.\"ARUKOD\", '')"
    " AND k.\"MEGNEVEZES\" = coalesce(c.\"megnevezés\", '')), 0), 0) AS \"v\""
    " FROM \"BEVET\" AS b WHERE b.\"ARUKOD\" = coalesce(c.\"ARUKOD\", '') AND b.\"MEGNEVEZES\" = coalesce(c.\"megnevezés\", ''))"
    " WHERE \"n\" > 0), 0)");

const QString kStockOfEvery = QStringLiteral(
    "SELECT \"ARUKOD\", \"MEGNEVEZES\", sum(\"MENNYISEG\") FROM \"%1\" GROUP BY \"ARUKOD\", \"MEGNEVEZES\"");

// The stock query's day, and the stock-taking's.
const QDate kNap(2024, 6, 1);
QString napSql()
{
    return QLatin1Char('\'') + kNap.toString(Qt::ISODate) + QLatin1Char('\'');
}
// A statement of the stock figures with its "?" values written in, for the shell.
// A text as an SQL literal.
QString q(const QString& s)
{
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString beirva(QString sql, const QVariantList& ertekek)
{
    for (const QVariant& v : ertekek) {
        const int i = sql.indexOf(QLatin1Char('?'));
        const QString t = v.typeId() == QMetaType::QDate   ? q(v.toDate().toString(Qt::ISODate))
                          : v.typeId() == QMetaType::QString ? q(v.toString())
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

// A table without the triggers of the row-id guard, as the files were
// before it: what the guard costs is the difference.
void withoutTheGuard(const QString& file, const QString& table)
{
    sqlite3* h = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "unguarded copy");
    for (const QString& t : db::rowIdTriggers(table))
        check(sqlite3_exec(h, QStringLiteral("DROP TRIGGER %1").arg(db::quoteIdentifier(t)).toUtf8().constData(), nullptr,
                           nullptr, nullptr) == SQLITE_OK,
              "unguarded copy: a trigger");
    sqlite3_close(h);
}

// A list's keys as the layer reads them, with the condition's "?" written in.
QString kulcsSql(const db::Source& f)
{
    QStringList kulcsok;
    for (const db::SortKey& k : f.orderBy)
        kulcsok << db::quoteIdentifier(k.column);
    kulcsok << QStringLiteral("rowid");
    return beirva(QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3;\n")
                      .arg(db::quoteIdentifier(f.table), f.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + f.where,
                           kulcsok.join(QStringLiteral(", "))),
                  f.params);
}

// A summary's list of lines as the layer fetches it whole, from one state
// of the file: the keys in the source's order (the stored order among
// equals) where it has one, then the columns its grid shows in stored order.
QString sorokSql(const db::Source& f, const QStringList& oszlopok)
{
    QStringList o;
    for (const QString& c : oszlopok)
        o << db::quoteIdentifier(c);
    const QString hol = f.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + f.where;
    const QString sorok = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid;\n")
                              .arg(o.isEmpty() ? QStringLiteral("*") : o.join(QStringLiteral(", ")), db::quoteIdentifier(f.table), hol);
    if (f.orderBy.isEmpty())
        return beirva(sorok, f.params);
    return QStringLiteral("BEGIN;\n") + kulcsSql(f) + beirva(sorok, f.params) + QStringLiteral("COMMIT;\n");
}

// The shell's statements of the goods-owner summary's opening and its
// "Minden adatra": the owner list, the four lists' opening lines, then every
// owner's lines, the receipts and issues per partner and goods code (with
// the walk of the receipts for their total) and the stock.
QString ownerAllShell()
{
    namespace a = polvex::arutulaj;
    const db::Source ures = a::Sorok(QStringLiteral("ELADONEV = ''"), {}, {});
    return QStringLiteral("ATTACH 'betarol.mdb' AS b;\nSELECT rowid FROM b.\"beraktar\";\n")
           + sorokSql(a::Sorok(QStringLiteral("ELADONEV = '***'"), {}, {db::SortKey{QStringLiteral("ELADONEV")}}), a::SorOszlopok())
           + sorokSql(ures, {}) + sorokSql(db::Source{QStringLiteral("KIVET"), QStringLiteral("VEVONEV = ''"), {}, {}}, {})
           + sorokSql(ures, {}) + sorokSql(a::MindenSor(), a::SorOszlopok()) + a::MindenBeszallitas() + QStringLiteral(";\n")
           + a::MindenVisszavetel() + QStringLiteral(";\n") + a::MindenKeszlet() + QLatin1Char(';');
}

// The shell's statements of the customer summary's opening and a
// customer's turnover: the customer list, the two lists' opening lines, the
// customer's lines fetched whole (the columns the grid shows) and a pass
// over them for their total, and the per-article list.
QString customerShell(const QString& vevo)
{
    namespace c = polvex::cimzett;
    return QStringLiteral("ATTACH 'kitarol.mdb' AS k;\nSELECT rowid FROM k.\"Címzett\";\n")
           + sorokSql(db::Source{QStringLiteral("KIVET"), QStringLiteral("VEVONEV = '***'"), {}, {db::SortKey{QStringLiteral("VEVONEV")}}},
                      c::VasarlasOszlopok())
           + sorokSql(db::Source{QStringLiteral("KIVET"), QStringLiteral("MEGNEVEZES = '***'"), {}, {}}, {})
           + sorokSql(c::Vasarlasok(vevo), c::VasarlasOszlopok())
           + QStringLiteral("SELECT \"NETTO\", \"MENNYISEG\" FROM \"KIVET\" WHERE \"VEVONEV\" = %1;\n").arg(q(vevo))
           + QString(c::Cikkenkent()).replace(QStringLiteral("?"), q(vevo)) + QLatin1Char(';');
}

// The prompts of a step: a question gets `valasz`; a message is a failure
// of the step unless it is expected (Dobrix's closing message).
class Valaszok : public desktop::Prompts {
public:
    explicit Valaszok(Answer valasz, bool uzenetek = false) : m_valasz(valasz), m_uzenetek(uzenetek) {}
    void showMessage(const QString& szoveg, const QString&, Icon) override
    {
        if (!m_uzenetek)
            fail(qPrintable(QStringLiteral("unexpected message: ") + szoveg));
    }
    Answer showQuestion(const QString&, const QString&, Buttons, Icon) override { return m_valasz; }
    std::optional<QString> showInput(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> showSaveFileName(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep() override {}
    void setBusy(bool) override {}
    bool busy() const override { return false; }

private:
    Answer m_valasz;
    bool m_uzenetek;
};

// A figure of /proc/self/status in MB ("VmHWM:", "VmRSS:").
double statusMb(const char* kulcs)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& sor : f.readAll().split('\n'))
        if (sor.startsWith(kulcs))
            return sor.mid(int(std::strlen(kulcs))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The heap in use, in MB: the bytes malloc hands out now, the large blocks
// it maps apart included (not what it keeps free for later, nor what it has
// not given back to the system: that is in the resident memory).
double halomMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1048576.0;
}

// The memory of a window step's window, kept as the program keeps its
// windows (made once, closed and opened again): the heap in use before its
// first opening, while it shows its data (the largest, when the step opens
// it more than once) and after its last closing, and the resident memory
// then. Negative: the step opens no window.
struct AblakMemoria {
    double elotte = -1, nyitva = -1, utana = -1, rssUtana = -1;
};
AblakMemoria g_ablakMemoria;

// Opens a window of the program in the read folder as the program opens it
// (modally, with its activation), runs `kesz` once it shows (a command of
// the window, the checks), and closes it without its exit routine, so that
// the data stay as they are; the memory before, during and after
// (g_ablakMemoria).
template <typename Ablak>
void ablakban(desktop::Prompts::Answer valasz, const std::function<void(Ablak&)>& kesz)
{
    QDir::setCurrent(readFolder());
    Valaszok valaszok(valasz);
    desktop::Services::setPrompts(&valaszok);
    {
        Ablak w;
        AblakMemoria& mem = g_ablakMemoria;
        if (mem.elotte < 0)
            mem.elotte = halomMb();
        bool megvolt = false;
        QObject::connect(&w, &forms::Ablak::megnyitva, &w, [&] {
            if (std::exchange(megvolt, true))
                return;
            kesz(w);
            mem.nyitva = std::max(mem.nyitva, halomMb());
            w.SetQui(0);
            QTimer::singleShot(0, &w, [&w] { w.close(); });
        });
        w.megnyitas();
        check(megvolt, "the window did not open");
        // What the closing handed over to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mem.utana = halomMb();
        mem.rssUtana = statusMb("VmRSS:");
    }
    desktop::Services::setPrompts(nullptr);
}

forms::DataControl& lista(QObject& ablak, const char* nev)
{
    auto* d = ablak.findChild<forms::DataControl*>(QLatin1String(nev));
    check(d && d->isOpen(), nev);
    return *d;
}

enum class Mappa {
    Olvas,      // the read folder
    Iras,       // a fresh copy of bench-writes/
    Dobrix,     // a fresh copy of the read folder
    Uj,         // a fresh copy of the read folder, for the postings
    RegiIndex,  // a fresh copy of the read folder with the indexes of the previous version
    IrasOrNelkul, // a fresh copy of bench-writes/ without the row-id guard on the articles
};

struct Lepes {
    QByteArray nev;
    QString leiras;
    Mappa mappa;
    std::function<void()> reteg;      // the layer's work
    std::function<QString()> shell;   // the shell's SQL for the same work
    const char* shellFajl;            // the file the shell opens
    // How the shell's work is timed: the sum of its statements' times, the
    // longest of them (a step that times each of several sorts and gives the
    // slowest), or its whole process (dot commands have no timer).
    enum class Ido { Osszeg, Leghosszabb, Folyamat } shellIdo = Ido::Osszeg;
    // The floor of a step whose statements are no script: its own run on
    // SQLite alone, in the step's folder, giving its work in ms.
    std::function<double()> sajatFloor = {};
};

// The part of a step's work that it times itself (a window's command once the
// window shows, the slowest of several sorts), in ms; otherwise the whole step.
double g_sajatMs = -1;
struct Stopper {
    QElapsedTimer t;
    Stopper() { t.start(); }
    double ms() const { return t.nsecsElapsed() / 1e6; }
};

// The shell's statements of the stock query's opening: the article list by
// name, the zero-stock count, today's receipts and issues at both prices and
// the two movement lists in their base state, each read once.
QString stockQueryShell(const QDate& nap)
{
    namespace k = polvex::keszlet;
    using k::forras::Mozgas;
    return QStringLiteral("ATTACH 'betarol.mdb' AS b;\nATTACH 'regiszt.mdb' AS r;\n")
           + rendezveSql(QStringLiteral("b.\"Cikkszám\""), k::forras::Cikkek())
           + QStringLiteral("SELECT * FROM b.\"Cikkszám\" ORDER BY \"megnevezés\", rowid LIMIT 1;\n")
           + QStringLiteral("SELECT rowid FROM r.\"SzervizParameter\";\n")
           + osszegekSql(QStringLiteral("b.\"Cikkszám\""), k::forras::NullasKeszlet(), k::CikkArak)
           + beirva(osszegekSql(QStringLiteral("\"BEVET\""), k::forras::Napi(Mozgas::Bevet, nap), k::MozgasArak), {})
           + beirva(osszegekSql(QStringLiteral("\"KIVET\""), k::forras::Napi(Mozgas::Kivet, nap), k::MozgasArak), {})
           + rendezveSql(QStringLiteral("\"BEVET\""), k::forras::Alap(Mozgas::Bevet))
           + rendezveSql(QStringLiteral("\"KIVET\""), k::forras::Alap(Mozgas::Kivet));
}

using db::Recordset;

// A table's column names, from the fresh file.
QStringList oszlopNevek(const QString& fajl, const QString& tabla)
{
    QStringList nevek;
    const auto d = db::Database::open(fajl, freshDir().path());
    for (const db::Column& c : d->table(tabla).columns)
        nevek << c.name;
    return nevek;
}

// The columns of the article window's list: the first 39 of the article table.
QStringList cikkOszlopok()
{
    return oszlopNevek(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám")).mid(0, 39);
}

constexpr int kIrasok = 50; // the writes of a write-cost step
// The writes of a write-cost step without the disk's flush: what the
// indexes cost, apart from waiting for the disk.
int flushOutWrites() { return g_meretJel == QLatin1String("small") ? 100 : 1000; }

// The flush out of the figure: on this copy, nothing waits for the disk.
const QString kFlushOutSql = QStringLiteral("PRAGMA synchronous=OFF;\n");
void flushOut(db::Database& d)
{
    for (const auto& r : d.query(QStringLiteral("SELECT name FROM pragma_database_list")))
        d.executeScript(QStringLiteral("PRAGMA %1.synchronous=OFF;").arg(db::quoteIdentifier(r.at(0).toString())));
}

// A receipt or issue line's values as the windows store them.
QVariantMap sorErtekek(bool bevet, int i)
{
    const QVariantList p = partner(bevet, bevet ? ownerOf(i) : i % g_meret.vevok);
    const QStringList po = bevet ? QStringList{"ELADONEV", "ELADOIRSZ", "ELADOSZEKH", "ELADOCIM", "ELADOADOSZ"}
                                 : QStringList{"VEVONEV", "VEVOIRSZ", "VEVOSZEKH", "VEVOCIM", "VEVOADOSZ"};
    QVariantMap m{{"MEGNEVEZES", articleName(i)}, {"ARUKOD", goodsCode(i)}, {"MENNYISEG", 5.0}, {"NETTO", 100.0 + i},
                  {"MENNY_EGYS", QStringLiteral("db")}, {"AFA", 27.0}, {"BESZERZAR", 60.0 + i},
                  {"Cikkszám", QStringLiteral("C%1").arg(i)}, {"POLCSZAM", QStringLiteral("P-%1").arg(i % 400)}};
    for (int k = 0; k < po.size(); ++k)
        m.insert(po.at(k), p.at(k));
    return m;
}

// The layer's postings or saves: the line added with its date, then its
// values stored (with the article's stock computed in the same transaction
// for a receipt). The time of the writes alone, in ms.
double sorIrasok(bool bevet, int irasok = kIrasok)
{
    const QString tabla = bevet ? QStringLiteral("BEVET") : QStringLiteral("KIVET");
    auto fo = watched(QStringLiteral("polvex.qxb"), postingFolder());
    if (irasok != kIrasok)
        flushOut(*fo);
    Recordset rs(fo, db::Source{tabla, {}, {}, {}});
    double ms = 0;
    for (int n = 0; n < irasok; ++n) {
        const int cikk = (n * 4999) % g_meret.cikkek;
        const QVariantMap ertekek = sorErtekek(bevet, cikk);
        const Stopper t;
        rs.writeRow(Recordset::EditMode::Add, [&](Recordset& r) { r.setValue(bevet ? QStringLiteral("BEDATUM") : QStringLiteral("KIDATUM"), kNap); });
        rs.moveLast();
        {
            db::WriteTransaction tx(*fo, tabla);
            rs.writeRow(Recordset::EditMode::Edit, [&](Recordset& r) {
                for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
                    r.setValue(it.key(), it.value());
            });
            if (bevet)
                check(polvex::SzamitottKeszlet(*fo, goodsCode(cikk), articleName(cikk)).has_value(), "receiptpost: the stock");
            tx.commit();
        }
        ms += t.ms();
    }
    return ms;
}

QString sorIrasokSql(bool bevet, int irasok = kIrasok)
{
    const QString tabla = bevet ? QStringLiteral("BEVET") : QStringLiteral("KIVET");
    QString sql = irasok != kIrasok ? kFlushOutSql : QString();
    for (int n = 0; n < irasok; ++n) {
        const int cikk = (n * 4999) % g_meret.cikkek;
        const QVariantMap ertekek = sorErtekek(bevet, cikk);
        QStringList sets;
        for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
            sets << db::quoteIdentifier(it.key()) + QStringLiteral(" = ")
                        + (it.value().typeId() == QMetaType::QString ? q(it.value().toString()) : it.value().toString());
        sql += QStringLiteral("BEGIN IMMEDIATE;\nINSERT INTO \"%1\" (\"%2\") VALUES (%3);\nCOMMIT;\n"
                              "BEGIN IMMEDIATE;\nUPDATE \"%1\" SET %4 WHERE rowid = (SELECT max(rowid) FROM \"%1\");\n")
                   .arg(tabla, bevet ? QStringLiteral("BEDATUM") : QStringLiteral("KIDATUM"), napSql(), sets.join(QStringLiteral(", ")));
        if (bevet)
            sql += QStringLiteral("SELECT sum(\"MENNYISEG\") - coalesce((SELECT sum(\"MENNYISEG\") FROM \"KIVET\" WHERE \"ARUKOD\" = %1 AND \"MEGNEVEZES\" = %2), 0)"
                                  " FROM \"BEVET\" WHERE \"ARUKOD\" = %1 AND \"MEGNEVEZES\" = %2;\n")
                       .arg(q(goodsCode(cikk)), q(articleName(cikk)));
        sql += QStringLiteral("COMMIT;\n");
    }
    return sql;
}

// The layer's document numbering: the next number over the document list,
// the document stored and its line given the number, one transaction each.
double bizonylatSzamozas(int irasok = kIrasok)
{
    auto fo = watched(QStringLiteral("polvex.qxb"), postingFolder());
    if (irasok != kIrasok)
        flushOut(*fo);
    Recordset bizonylatok(fo, db::Source{QStringLiteral("BeveteliBizonylat"), {}, {}, {db::SortKey{QStringLiteral("Sorszám")}}});
    double ms = 0;
    for (int n = 0; n < irasok; ++n) {
        const Stopper t;
        polvex::KovetkezoSorszam(bizonylatok, polvex::bizonylat::Bevet, {{QStringLiteral("Megnevezés"), articleName(n)}}, 1 + n * 7);
        ms += t.ms();
    }
    return ms;
}

QString bizonylatSzamozasSql(int irasok = kIrasok)
{
    QString sql = irasok != kIrasok ? kFlushOutSql : QString();
    for (int n = 0; n < irasok; ++n)
        sql += QStringLiteral("BEGIN IMMEDIATE;\nSELECT max(\"Sorszám\") FROM \"BeveteliBizonylat\";\n"
                              "INSERT INTO \"BeveteliBizonylat\" (\"Sorszám\", \"Megnevezés\") VALUES "
                              "((SELECT coalesce(max(\"Sorszám\"), 0) + 1 FROM \"BeveteliBizonylat\"), %1);\n"
                              "UPDATE \"BEVET\" SET \"BevétBizonylatszám\" = (SELECT max(\"Sorszám\") FROM \"BeveteliBizonylat\") WHERE rowid = %2;\n"
                              "COMMIT;\n")
                   .arg(q(articleName(n)))
                   .arg(1 + n * 7);
    return sql;
}

QString collationModule();

// "Adatimport számlázóból" in the layer, timed from the import's start.
void cikkImport()
{
    auto masolat = db::openForeignCopy(polvex::cikkimport::kFajl, QDir(writeFolder()).filePath(QStringLiteral("szamla")));
    db::BoundedRowReader forras(*masolat, polvex::cikkimport::kTabla, polvex::cikkimport::kLeghosszabbErtek);
    auto cikkek = watched(QStringLiteral("betarol.mdb"), writeFolder());
    const Stopper t;
    const auto e = polvex::cikkimport::Import(forras, *cikkek);
    g_sajatMs = t.ms();
    check(e.ujSorok.size() == g_meret.importSorok && e.kimaradtak.isEmpty(), "import");
}

// The import's work in one statement.
QString cikkImportSql()
{
    return QStringLiteral("ATTACH 'szamla/Betarol.mdb' AS s;\nBEGIN IMMEDIATE;\n"
                          "INSERT INTO \"Cikkszám\" SELECT * FROM s.\"Cikkszám\" ORDER BY rowid;\nCOMMIT;");
}

// SQLite's own run of the import's statements: the invoicing program's rows
// read in rowid order, each bound to the one prepared INSERT of the
// article table's first columns, in one transaction.
double importBoundFloor()
{
    sqlite3* h = nullptr;
    check(sqlite3_open_v2("betarol.mdb", &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "floor: open");
    sqlite3_enable_load_extension(h, 1);
    check(sqlite3_load_extension(h, QFile::encodeName(collationModule()).constData(), nullptr, nullptr) == SQLITE_OK,
          "floor: the collation module");
    const auto exec = [h](const QString& sql) {
        check(sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK, "floor: exec");
    };
    exec(QStringLiteral("ATTACH 'szamla/Betarol.mdb' AS s"));
    QStringList oszlopok;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT name FROM pragma_table_info('Cikkszám', 'main') ORDER BY cid", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW && oszlopok.size() < polvex::cikkimport::kOszlopok)
            oszlopok.append(QLatin1Char('"') + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) +
                            QLatin1Char('"'));
        sqlite3_finalize(st);
    }
    const Stopper t;
    const QString lista = oszlopok.join(QLatin1Char(','));
    const QByteArray olvas = QStringLiteral("SELECT %1 FROM s.\"Cikkszám\" ORDER BY rowid").arg(lista).toUtf8();
    const QByteArray ir = QStringLiteral("INSERT INTO main.\"Cikkszám\" (%1) VALUES (%2) RETURNING rowid")
                              .arg(lista, QStringList(oszlopok.size(), QStringLiteral("?")).join(QLatin1Char(',')))
                              .toUtf8();
    sqlite3_stmt* sel = nullptr;
    sqlite3_stmt* ins = nullptr;
    check(sqlite3_prepare_v2(h, olvas.constData(), -1, &sel, nullptr) == SQLITE_OK, "floor: select");
    check(sqlite3_prepare_v2(h, ir.constData(), -1, &ins, nullptr) == SQLITE_OK, "floor: insert");
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    qint64 sorok = 0;
    while (sqlite3_step(sel) == SQLITE_ROW) {
        for (int i = 0; i < int(oszlopok.size()); ++i)
            sqlite3_bind_value(ins, i + 1, sqlite3_column_value(sel, i));
        while (sqlite3_step(ins) == SQLITE_ROW)
            sorok += sqlite3_column_int64(ins, 0) > 0;
        sqlite3_reset(ins);
    }
    exec(QStringLiteral("COMMIT"));
    const double ms = t.ms();
    sqlite3_finalize(sel);
    sqlite3_finalize(ins);
    sqlite3_close(h);
    check(sorok == g_meret.importSorok, "floor: the rows");
    return ms;
}

QList<Lepes> lepesek()
{
    using db::Recordset;
    const Meretek& m = g_meret;
    QList<Lepes> l;
    l.append({"open", QStringLiteral("open BEVET (every key)"), Mappa::Olvas,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                  Recordset rs(fo, QStringLiteral("BEVET"));
                  check(rs.recordCount() == g_meret.bevet, "open");
              },
              [] { return QStringLiteral("SELECT rowid FROM \"BEVET\" ORDER BY rowid;"); }, "polvex.qxb"});
    l.append({"receiptwindow", QStringLiteral("the receipt window opens on its last line (No to its question)"), Mappa::Olvas,
              [] {
                  QString utolso;
                  ablakban<polvex::UjZirFormX>(desktop::Prompts::Answer::No, [&](polvex::UjZirFormX& w) {
                      utolso = w.bevet().rs().value(QStringLiteral("MEGNEVEZES")).toString();
                      check(w.bevet().rs().absolutePosition() == g_meret.bevet - 1, "receiptwindow: the last line");
                  });
                  check(!utolso.isEmpty(), "receiptwindow");
              },
              [] {
                  return QStringLiteral("ATTACH 'betarol.mdb' AS b;\n"
                                        "SELECT rowid FROM \"BEVET\" ORDER BY rowid;\n"
                                        "SELECT * FROM \"BEVET\" WHERE rowid = (SELECT max(rowid) FROM \"BEVET\");\n"
                                        "SELECT rowid FROM b.\"Cikkszám\" ORDER BY \"megnevezés\", rowid;\n"
                                        "SELECT rowid FROM b.\"beraktar\" ORDER BY \"BerNev\", rowid;\n"
                                        "SELECT rowid FROM \"BeveteliBizonylat\" ORDER BY \"Sorszám\", rowid;");
              },
              "polvex.qxb"});
    l.append({"issuewindow", QStringLiteral("the issue window opens on its lines by date (No to its question)"), Mappa::Olvas,
              [] {
                  ablakban<polvex::KivetFormX>(desktop::Prompts::Answer::No, [](polvex::KivetFormX& w) {
                      check(lista(w, "KivetData").rs().recordCount() == g_meret.kivet, "issuewindow");
                  });
              },
              [] {
                  return QStringLiteral("ATTACH 'kitarol.mdb' AS k;\n"
                                        "SELECT rowid FROM \"KIVET\" ORDER BY \"KIDATUM\", rowid;\n"
                                        "SELECT * FROM \"KIVET\" ORDER BY \"KIDATUM\" DESC, rowid DESC LIMIT 1;\n"
                                        "SELECT rowid FROM k.\"Címzett\" ORDER BY \"CimNev\", rowid;\n"
                                        "SELECT rowid FROM \"TorzsJogcimek\";\n"
                                        "SELECT rowid FROM \"KiveteliBizonylat\" ORDER BY \"Sorszám\", rowid;");
              },
              "polvex.qxb"});
    l.append({"walk", QStringLiteral("walk over BEVET reading one column"), Mappa::Olvas,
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
              [] { return QStringLiteral("SELECT rowid FROM \"BEVET\" ORDER BY rowid;\nSELECT \"MENNYISEG\" FROM \"BEVET\" ORDER BY rowid;"); },
              "polvex.qxb"});
    l.append({"find", QStringLiteral("find by name pattern on the sorted article list (every match)"), Mappa::Olvas,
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
    l.append({"stock", QStringLiteral("stock of every article (two totals by key)"), Mappa::Olvas,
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
    l.append({"stocklist", QStringLiteral("\"Készletezés összes adatra\" over the article list, nothing to write"), Mappa::Olvas,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                  auto betarol = db::Database::open(QStringLiteral("betarol.mdb"), readFolder());
                  Recordset rs(betarol, kArticlesByName);
                  check(polvex::CikkKeszleteOssz(*fo, rs) == g_meret.cikkek, "stocklist");
              },
              [] {
                  return QStringLiteral("ATTACH 'betarol.mdb' AS b;\n"
                                        "SELECT c.rowid, c.\"MENNYISEG\", ")
                         + kStockOfArticle + QStringLiteral(" FROM b.\"Cikkszám\" AS c ORDER BY c.\"megnevezés\", c.rowid;");
              },
              "polvex.qxb"});
    l.append({"sortlist", QStringLiteral("open BEVET sorted by name"), Mappa::Olvas,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), readFolder());
                  Recordset rs(fo, db::Source{QStringLiteral("BEVET"), {}, {}, {db::SortKey{QStringLiteral("MEGNEVEZES"), false}}});
                  check(rs.recordCount() == g_meret.bevet, "sortlist");
              },
              [] { return QStringLiteral("SELECT rowid FROM \"BEVET\" ORDER BY \"MEGNEVEZES\", rowid;"); }, "polvex.qxb"});
    for (const char* coll : {"HU", "BINARY"}) {
        const QString c = QString::fromLatin1(coll);
        l.append({coll[0] == 'H' ? "sort_hu" : "sort_binary",
                  QStringLiteral("sort of the %1 names, %2").arg(szam(m.bevet), c), Mappa::Olvas,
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
    // base state; the window opening; its total stock; and the stock-taking's
    // snapshot of a day.
    l.append({"stockquery", QStringLiteral("the stock query's opening figures and its lists in their base state"), Mappa::Olvas,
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
              [] { return stockQueryShell(kNap); }, "polvex.qxb"});
    l.append({"stockwindow", QStringLiteral("the stock query window opens (its lists and today's figures)"), Mappa::Olvas,
              [] {
                  ablakban<polvex::CiksszamListaFormX>(desktop::Prompts::Answer::No, [](polvex::CiksszamListaFormX& w) {
                      check(w.bevet().rs().recordCount() == g_meret.bevet && w.kivet().rs().recordCount() == g_meret.kivet
                                && w.cikkszam().rs().recordCount() == g_meret.cikkek,
                            "stockwindow");
                  });
              },
              [] { return stockQueryShell(QDate::currentDate()); }, "polvex.qxb"});
    l.append({"stocktotal", QStringLiteral("\"Összes készlet\": the total stock and its values over every article"), Mappa::Olvas,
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
    l.append({"snapshot", QStringLiteral("the stock-taking's snapshot of a day over every line (after removing an earlier pass's rows)"),
              Mappa::Olvas,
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
    // The summaries: the goods owners' "Minden adatra" (Yes to its
    // question), and a customer's turnover.
    l.append({"ownerall", QStringLiteral("the goods-owner summary opens and shows \"Minden adatra\""), Mappa::Olvas,
              [] {
                  ablakban<polvex::ArutulajOsszesitoForm>(desktop::Prompts::Answer::Yes, [](polvex::ArutulajOsszesitoForm& w) {
                      w.MindenAdatra();
                      check(lista(w, "CegKivetAdodc").rs().recordCount() == g_meret.bevet
                                && lista(w, "KeszletAdodc").rs().recordCount() > 0,
                            "ownerall");
                  });
              },
              [] { return ownerAllShell(); }, "polvex.qxb"});
    l.append({"customer", QStringLiteral("the customer summary opens and shows its first customer's turnover"), Mappa::Olvas,
              [] {
                  ablakban<polvex::CimzettOsszesitoForm>(desktop::Prompts::Answer::No, [](polvex::CimzettOsszesitoForm& w) {
                      w.VevoForgalom();
                      check(lista(w, "CegKivetAdodc").rs().recordCount() > 0 && lista(w, "KeszletAdodc").rs().recordCount() > 0,
                            "customer");
                  });
              },
              [] { return customerShell(partner(false, 0).first().toString()); }, "polvex.qxb"});
    // The document browsers.
    for (const bool bevet : {true, false}) {
        const QString tabla = bevet ? QStringLiteral("BeveteliBizonylat") : QStringLiteral("KiveteliBizonylat");
        l.append({bevet ? "receiptdocs" : "issuedocs",
                  QStringLiteral("the %1 document browser opens").arg(bevet ? QStringLiteral("receipt") : QStringLiteral("issue")),
                  Mappa::Olvas,
                  [bevet] {
                      const int n = (bevet ? g_meret.bevet : g_meret.kivet + kBizonylatKoz - 1) / kBizonylatKoz;
                      if (bevet)
                          ablakban<polvex::BevetbizonylatFormX>(desktop::Prompts::Answer::No, [n](polvex::BevetbizonylatFormX& w) {
                              check(w.lista().rs().recordCount() == n, "receiptdocs");
                          });
                      else
                          ablakban<polvex::KivetbizonylatFormX>(desktop::Prompts::Answer::No, [n](polvex::KivetbizonylatFormX& w) {
                              check(w.lista().rs().recordCount() == n, "issuedocs");
                          });
                  },
                  [tabla] {
                      return QStringLiteral("ATTACH 'regiszt.mdb' AS r;\n"
                                            "SELECT rowid FROM \"%1\" ORDER BY \"Sorszám\", \"Azonosító\", rowid;\n"
                                            "SELECT * FROM \"%1\" ORDER BY \"Sorszám\", \"Azonosító\" LIMIT 1000;\n"
                                            "SELECT rowid FROM r.\"Regisztrálás\";")
                          .arg(tabla);
                  },
                  "polvex.qxb"});
    }
    // The table service: its four tables in stored order, and the stock per
    // article number over every receipt and issue line.
    l.append({"servicewindow", QStringLiteral("\"Táblák szervize\" opens (its four tables and the stock per article number)"),
              Mappa::Olvas,
              [] {
                  ablakban<polvex::SzervizFormX>(desktop::Prompts::Answer::No, [](polvex::SzervizFormX& w) {
                      check(lista(w, "BeData").rs().recordCount() == g_meret.bevet
                                && lista(w, "KiData").rs().recordCount() == g_meret.kivet
                                && lista(w, "BevBizData").rs().recordCount() == g_meret.bevet / kBizonylatKoz
                                && lista(w, "KivBizData").rs().recordCount() == (g_meret.kivet + kBizonylatKoz - 1) / kBizonylatKoz
                                && lista(w, "KeszletData").rs().recordCount() == g_meret.cikkek,
                            "servicewindow");
                  });
              },
              [] {
                  QString sql;
                  for (const char* t : {"BEVET", "KIVET", "BeveteliBizonylat", "KiveteliBizonylat"})
                      sql += QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY rowid;\n"
                                            "SELECT * FROM \"%1\" ORDER BY rowid LIMIT 1;\n")
                                 .arg(QLatin1String(t));
                  return sql + polvex::SzervizFormX::KeszletLekerdezes() + QLatin1Char(';');
              },
              "polvex.qxb"});
    // The header sorts. The stock query's movement lists: the window opens,
    // and the click on the header is timed; the shell reads the keys in the
    // new order and the first line.
    struct MozgasRendezes {
        const char* tabla;
        const char* racs;
        int oszlop;
        const char* elso;
        const char* masodik;
    };
    static const MozgasRendezes kMozgasRendezesek[] = {
        {"BEVET", "DataGrid1", 0, "MEGNEVEZES", "BEDATUM"}, {"BEVET", "DataGrid1", 1, "ELADONEV", "BEDATUM"},
        {"BEVET", "DataGrid1", 19, "BEDATUM", "MEGNEVEZES"}, {"KIVET", "DataGrid2", 0, "MEGNEVEZES", "KIDATUM"},
        {"KIVET", "DataGrid2", 1, "VEVONEV", "KIDATUM"}, {"KIVET", "DataGrid2", 18, "KIDATUM", "MEGNEVEZES"}};
    for (const MozgasRendezes& r : kMozgasRendezesek) {
        const bool bevet = qstrcmp(r.tabla, "BEVET") == 0;
        l.append({QByteArray("stocksort_") + r.tabla + '.' + r.elso,
                  QStringLiteral("the stock query's %1 list sorted by its %2 header (then %3)")
                      .arg(bevet ? QStringLiteral("receipt") : QStringLiteral("issue"), QLatin1String(r.elso), QLatin1String(r.masodik)),
                  Mappa::Olvas,
                  [r, bevet] {
                      ablakban<polvex::CiksszamListaFormX>(desktop::Prompts::Answer::No, [&](polvex::CiksszamListaFormX& w) {
                          auto* racs = w.findChild<QTableView*>(QLatin1String(r.racs));
                          check(racs, "stocksort: the grid");
                          const Stopper t;
                          emit racs->horizontalHeader()->sectionClicked(r.oszlop);
                          g_sajatMs = t.ms();
                          forms::DataControl& lista = bevet ? w.bevet() : w.kivet();
                          check(lista.rs().recordCount() == (bevet ? g_meret.bevet : g_meret.kivet)
                                    && lista.rs().source().orderBy.value(0).column == QLatin1String(r.elso),
                                "stocksort");
                      });
                  },
                  [r] {
                      return QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY \"%2\", \"%3\", rowid;\n"
                                            "SELECT * FROM \"%1\" ORDER BY \"%2\", \"%3\", rowid LIMIT 1;")
                          .arg(QLatin1String(r.tabla), QLatin1String(r.elso), QLatin1String(r.masodik));
                  },
                  "polvex.qxb"});
    }
    // The article list's header sorts: the program's sort routine on the
    // article window's list (every article), one column each.
    for (const QString& mezo : cikkOszlopok()) {
        l.append({"articlesort_" + mezo.toUtf8(), QStringLiteral("the article list sorted by its %1 header").arg(mezo), Mappa::Olvas,
                  [mezo] {
                      forms::DataControl lista(QStringLiteral("Cikkszam"));
                      lista.open(db::Database::open(QStringLiteral("betarol.mdb"), readFolder()),
                                 polvex::keszletszuro::Cikkszamform.teljes);
                      const Stopper t;
                      check(polvex::OszlopRendezes(polvex::rendezes::CikkszamformDBGrid1, lista, mezo,
                                                   polvex::keszletszuro::Cikkszamform.teljes),
                            "articlesort");
                      g_sajatMs = t.ms();
                      check(lista.rs().recordCount() == g_meret.cikkek, "articlesort: every article");
                  },
                  [mezo] {
                      return QStringLiteral("SELECT rowid FROM \"Cikkszám\" ORDER BY %1, rowid;\n"
                                            "SELECT * FROM \"Cikkszám\" ORDER BY %1, rowid LIMIT 1;")
                          .arg(db::quoteIdentifier(mezo));
                  },
                  "betarol.mdb"});
    }
    // The document browsers' header sorts: every column once, in the
    // browser as it opened; the slowest click (the shell: the slowest sort).
    for (const bool bevet : {true, false}) {
        const QString tabla = bevet ? QStringLiteral("BeveteliBizonylat") : QStringLiteral("KiveteliBizonylat");
        l.append({bevet ? "receiptdocsort" : "issuedocsort",
                  QStringLiteral("the %1 document browser sorted by each of its headers (the slowest)")
                      .arg(bevet ? QStringLiteral("receipt") : QStringLiteral("issue")),
                  Mappa::Olvas,
                  [bevet] {
                      const auto rendezes = [](polvex::BizonylatBongeszo& w) {
                          auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
                          check(racs, "docsort: the grid");
                          double leghosszabb = 0;
                          for (int i = 0; i < racs->horizontalHeader()->count(); ++i) {
                              const Stopper t;
                              emit racs->horizontalHeader()->sectionClicked(i);
                              leghosszabb = std::max(leghosszabb, t.ms());
                              check(!w.lista().rs().source().orderBy.isEmpty(), "docsort");
                          }
                          g_sajatMs = leghosszabb;
                      };
                      if (bevet)
                          ablakban<polvex::BevetbizonylatFormX>(desktop::Prompts::Answer::No,
                                                                 [&](polvex::BevetbizonylatFormX& w) { rendezes(w); });
                      else
                          ablakban<polvex::KivetbizonylatFormX>(desktop::Prompts::Answer::No,
                                                                 [&](polvex::KivetbizonylatFormX& w) { rendezes(w); });
                  },
                  [tabla] {
                      QString sql;
                      for (const QString& m : oszlopNevek(QStringLiteral("polvex.qxb"), tabla))
                          sql += QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY %2, rowid;\n").arg(tabla, db::quoteIdentifier(m));
                      return sql;
                  },
                  "polvex.qxb", Lepes::Ido::Leghosszabb});
    }
    // What the indexes cost where users write: 50 receipt postings, 50 issue
    // saves and 50 document numberings on a copy of the read folder, with
    // the new indexes and with those of the previous version (each write as
    // the windows make it, each in its own transaction; the first line
    // added, then its values stored and, for a receipt, its article's stock
    // computed; a document takes the next number and its line keeps it).
    for (const bool regi : {false, true}) {
        const QByteArray vege = regi ? "_oldindex" : "";
        const QString melyik = regi ? QStringLiteral(", the previous version's indexes") : QString();
        const Mappa mappa = regi ? Mappa::RegiIndex : Mappa::Uj;
        l.append({"receiptpost" + vege, QStringLiteral("50 receipt postings (a line added, its values stored, the stock computed)%1").arg(melyik),
                  mappa, [] { g_sajatMs = sorIrasok(true); }, [] { return sorIrasokSql(true); }, "polvex.qxb"});
        l.append({"issuesave" + vege, QStringLiteral("50 issue saves (a line added, its values stored)%1").arg(melyik), mappa,
                  [] { g_sajatMs = sorIrasok(false); }, [] { return sorIrasokSql(false); }, "polvex.qxb"});
        l.append({"docnumber" + vege, QStringLiteral("50 receipt documents numbered%1").arg(melyik), mappa,
                  [] { g_sajatMs = bizonylatSzamozas(); }, [] { return bizonylatSzamozasSql(); }, "polvex.qxb"});
    }
    // The same writes with the disk's flush out of the figure
    // (synchronous=OFF on the copy), a thousand of each.
    for (const bool regi : {false, true}) {
        const QByteArray vege = QByteArray(regi ? "_oldindex" : "") + "_noflush";
        const QString melyik = regi ? QStringLiteral(", the previous version's indexes") : QString();
        const QString n = szam(flushOutWrites());
        const Mappa mappa = regi ? Mappa::RegiIndex : Mappa::Uj;
        l.append({"receiptpost" + vege, QStringLiteral("%1 receipt postings%2, without the disk's flush").arg(n, melyik), mappa,
                  [] { g_sajatMs = sorIrasok(true, flushOutWrites()); }, [] { return sorIrasokSql(true, flushOutWrites()); },
                  "polvex.qxb"});
        l.append({"issuesave" + vege, QStringLiteral("%1 issue saves%2, without the disk's flush").arg(n, melyik), mappa,
                  [] { g_sajatMs = sorIrasok(false, flushOutWrites()); }, [] { return sorIrasokSql(false, flushOutWrites()); },
                  "polvex.qxb"});
        l.append({"docnumber" + vege, QStringLiteral("%1 receipt documents numbered%2, without the disk's flush").arg(n, melyik),
                  mappa, [] { g_sajatMs = bizonylatSzamozas(flushOutWrites()); },
                  [] { return bizonylatSzamozasSql(flushOutWrites()); }, "polvex.qxb"});
    }
    // "Törlés-MINDEN ADAT" and the article import, on a file with the row-id
    // guard and on one without it.
    for (const bool or_ : {true, false}) {
        const QByteArray vege = or_ ? "" : "_noguard";
        const QString melyik = or_ ? QString() : QStringLiteral(", without the row-id guard");
        const Mappa mappa = or_ ? Mappa::Iras : Mappa::IrasOrNelkul;
        l.append({"deleteall" + vege, QStringLiteral("\"Törlés-MINDEN ADAT\" over the %1 articles%2").arg(szam(m.irasSorok), melyik),
                  mappa,
                  [] {
                      forms::DataControl lista(QStringLiteral("Cikkszam"));
                      lista.open(watched(QStringLiteral("betarol.mdb"), writeFolder()), polvex::keszletszuro::Cikkszamform.teljes);
                      check(polvex::MindenSorTorlese(lista, polvex::zarolas::CikkZarolt) == g_meret.irasSorok, "deleteall");
                  },
                  [] {
                      // The rows of the list, by their keys: not the truncation
                      // that a DELETE without a condition gets.
                      return QStringLiteral("SELECT rowid FROM \"Cikkszám\" ORDER BY \"megnevezés\", rowid;\n"
                                            "BEGIN IMMEDIATE;\n"
                                            "DELETE FROM \"Cikkszám\" WHERE rowid IN (SELECT rowid FROM \"Cikkszám\");\n"
                                            "COMMIT;");
                  },
                  "betarol.mdb"});
        l.append({"import" + vege,
                  QStringLiteral("\"Adatimport számlázóból\": %1 articles into the %2%3").arg(szam(m.importSorok), szam(m.irasSorok), melyik),
                  mappa, cikkImport, cikkImportSql, "betarol.mdb"});
    }
    // The import beside SQLite's own run of its statements: the same INSERT,
    // prepared once and bound for each row.
    l.append({"import_bound",
              QStringLiteral("\"Adatimport számlázóból\", without the row-id guard, beside SQLite's one INSERT bound per row"),
              Mappa::IrasOrNelkul, cikkImport, cikkImportSql, "betarol.mdb", Lepes::Ido::Osszeg, importBoundFloor});
    l.append({"rate", QStringLiteral("the rate into the %1 issue lines").arg(szam(m.irasSorok)), Mappa::Iras,
              [] {
                  forms::DataControl ki(QStringLiteral("KIVET"));
                  ki.open(watched(QStringLiteral("polvex.qxb"), writeFolder()), db::Source{QStringLiteral("KIVET"), {}, {}, {}});
                  check(polvex::ArfolyamKivetekbe(ki.rs(), QStringLiteral("EUR"), 391.25) == g_meret.irasSorok, "rate");
              },
              [] {
                  return QStringLiteral("SELECT rowid FROM \"KIVET\" ORDER BY rowid;\nBEGIN IMMEDIATE;\n"
                                        "UPDATE \"KIVET\" SET \"Devizanem\" = 'EUR', \"Árfolyam\" = 391.25, \"DevizaÁrfolyam\" = 391.25,"
                                        " \"NettoDevizaEgységár\" = round(coalesce(\"NETTO\", 0) / 391.25, 2);\nCOMMIT;");
              },
              "polvex.qxb"});
    l.append({"stockwrite", QStringLiteral("the stock write-back over the %1 articles, every row stale").arg(szam(m.irasSorok)),
              Mappa::Iras,
              [] {
                  auto fo = db::Database::open(QStringLiteral("polvex.qxb"), writeFolder());
                  auto betarol = watched(QStringLiteral("betarol.mdb"), writeFolder());
                  Recordset rs(betarol, kArticlesByName);
                  check(polvex::CikkKeszleteOssz(*fo, rs) == g_meret.irasSorok, "stockwrite");
              },
              [] {
                  // Every article's stock as the layer computes it, written
                  // where it differs from the cached one.
                  return QStringLiteral("ATTACH 'polvex.qxb' AS p;\n"
                                        "SELECT rowid FROM \"Cikkszám\" ORDER BY \"megnevezés\", rowid;\n"
                                        "BEGIN IMMEDIATE;\n"
                                        "WITH s(r, v) AS (SELECT c.rowid, ")
                         + QString(kStockOfArticle).replace(QStringLiteral("\"BEVET\""), QStringLiteral("p.\"BEVET\""))
                               .replace(QStringLiteral("\"KIVET\""), QStringLiteral("p.\"KIVET\""))
                         + QStringLiteral(" FROM \"Cikkszám\" AS c)\n"
                                          "UPDATE \"Cikkszám\" SET \"MENNYISEG\" = s.v FROM s"
                                          " WHERE \"Cikkszám\".rowid = s.r AND \"Cikkszám\".\"MENNYISEG\" IS NOT s.v;\n"
                                          "COMMIT;");
              },
              "betarol.mdb"});
    l.append({"rename", QStringLiteral("the renaming of one article's lines (%1 receipts and %1 issues)").arg(szam(m.irasSorok)),
              Mappa::Iras,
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
    // Dobrix on a copy of the read folder, beside the shell's backup and
    // VACUUM INTO of each of its files (the shell's whole process: its
    // .backup has no timer).
    l.append({"dobrix", QStringLiteral("Dobrix renews every file of the read folder (beside .backup and VACUUM INTO of each)"), Mappa::Dobrix,
              [] {
                  Valaszok valaszok(desktop::Prompts::Answer::No, true);
                  desktop::Services::setPrompts(&valaszok);
                  dobrix::Form1 w(dobrixFolder(), dobrixProgram());
                  w.AdatbazisFrissites();
                  desktop::Services::setPrompts(nullptr);
                  check(QFileInfo::exists(QDir(w.mentesiMappa()).filePath(QStringLiteral("polvex.qxb"))), "dobrix");
              },
              [] {
                  QString sql;
                  int i = 0;
                  for (const QString& f : dobrix::Form1::fajlLista()) {
                      if (!QFileInfo::exists(QDir(dobrixFolder()).filePath(f)))
                          continue;
                      sql += QStringLiteral("ATTACH %1 AS f%2;\n.backup f%2 %3\nVACUUM f%2 INTO %4;\n")
                                 .arg(q(f))
                                 .arg(i)
                                 .arg(QDir(vacuumFolder()).filePath(QStringLiteral("SAVE/") + f),
                                      q(QDir(vacuumFolder()).filePath(f)));
                      ++i;
                  }
                  return sql;
              },
              ":memory:", Lepes::Ido::Folyamat});
    return l;
}

QString collationModule();

// The peak resident memory of this process alone: the high-water mark of
// its own address space (a spawned process's ru_maxrss carries its parent's).
double sajatCsucsMb()
{
    return statusMb("VmHWM:");
}

int runStep(const QString& name)
{
    for (const Lepes& s : lepesek()) {
        if (QString::fromUtf8(s.nev) != name)
            continue;
        g_zarak.ora.start();
        QElapsedTimer t;
        t.start();
        try {
            s.reteg();
        } catch (const db::DbError& e) {
            // A file of the step that another process held longer than the
            // layer waits for it (its busy timeout), as a workstation meets
            // it: the step did not do its work, and has no figures.
            fail(qPrintable(QStringLiteral("step %1: %2").arg(name, e.message())));
        }
        const double ms = g_sajatMs >= 0 ? g_sajatMs : t.nsecsElapsed() / 1e6;
        const AblakMemoria& mem = g_ablakMemoria;
        std::printf("work_ms %.1f lock_ms %.1f peak_mb %.1f heap_before_mb %.1f heap_open_mb %.1f heap_closed_mb %.1f "
                    "rss_closed_mb %.1f\n",
                    ms, g_zarak.leghosszabb / 1e6, sajatCsucsMb(), mem.elotte, mem.nyitva, mem.utana, mem.rssUtana);
        return 0;
    }
    fail("no such step");
    return 2;
}

// ---- the floor: the step's statements on SQLite alone ---------------------

// What SQLite itself takes for a step's statements: the shell side's
// statements, in their order, on one connection with the collation module
// loaded as the shell loads it; every row of every statement stepped and
// every column of it read by its type (nothing formatted); a dot command
// ".backup" through SQLite's backup API, the others skipped. Each
// statement is timed, as the shell's timer times it. It works in `dir`, the
// folder the parent made ready for the step; run by hand (no `dir`), it
// makes the step's folder ready itself, wherever it is started.
QString prepare(const Lepes& s);
int runFloor(const QString& name, QString dir)
{
    for (const Lepes& s : lepesek()) {
        if (QString::fromUtf8(s.nev) != name)
            continue;
        if (dir.isEmpty()) {
            makeData();
            dir = prepare(s);
        }
        check(QDir::setCurrent(dir), "floor: the step's folder");
        if (s.sajatFloor) {
            const double ms = s.sajatFloor();
            std::printf("work_ms %.1f lock_ms 0 peak_mb %.1f read 0\n", ms, sajatCsucsMb());
            return 0;
        }
        sqlite3* h = nullptr;
        check(sqlite3_open_v2(s.shellFajl, &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK, "floor: open");
        sqlite3_enable_load_extension(h, 1);
        char* hiba = nullptr;
        check(sqlite3_load_extension(h, QFile::encodeName(collationModule()).constData(), nullptr, &hiba) == SQLITE_OK,
              "floor: the collation module");
        const QByteArray sql = s.shell().toUtf8();
        const char* p = sql.constData();
        const char* const vege = p + sql.size();
        double osszeg = 0, leghosszabb = 0;
        quint64 olvasott = 0; // what the columns gave, so that nothing is read in vain
        const auto ido = [&](double ms) {
            osszeg += ms;
            leghosszabb = std::max(leghosszabb, ms);
        };
        while (p < vege) {
            while (p < vege && (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r'))
                ++p;
            if (p >= vege)
                break;
            if (*p == '.') {
                const char* sor = static_cast<const char*>(std::memchr(p, '\n', size_t(vege - p)));
                const QStringList parancs = QString::fromUtf8(p, int((sor ? sor : vege) - p)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                p = sor ? sor + 1 : vege;
                if (parancs.value(0) != QLatin1String(".backup"))
                    continue;
                const Stopper t;
                sqlite3* cel = nullptr;
                check(sqlite3_open(QFile::encodeName(parancs.value(2)).constData(), &cel) == SQLITE_OK, "floor: backup target");
                sqlite3_backup* b = sqlite3_backup_init(cel, "main", h, parancs.value(1).toUtf8().constData());
                check(b && sqlite3_backup_step(b, -1) == SQLITE_DONE && sqlite3_backup_finish(b) == SQLITE_OK, "floor: backup");
                sqlite3_close(cel);
                ido(t.ms());
                continue;
            }
            sqlite3_stmt* st = nullptr;
            const char* maradek = nullptr;
            const Stopper t;
            if (sqlite3_prepare_v2(h, p, int(vege - p), &st, &maradek) != SQLITE_OK)
                fail(qPrintable(QStringLiteral("floor: ") + QString::fromUtf8(sqlite3_errmsg(h))));
            p = maradek;
            if (!st)
                continue;
            int rc;
            const int oszlopok = sqlite3_column_count(st);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                for (int i = 0; i < oszlopok; ++i)
                    switch (sqlite3_column_type(st, i)) {
                    case SQLITE_INTEGER: olvasott += quint64(sqlite3_column_int64(st, i)); break;
                    case SQLITE_FLOAT: olvasott += quint64(sqlite3_column_double(st, i)); break;
                    case SQLITE_TEXT: olvasott += quint64(*sqlite3_column_text(st, i)) + quint64(sqlite3_column_bytes(st, i)); break;
                    case SQLITE_BLOB: olvasott += quint64(sqlite3_column_bytes(st, i)); break;
                    default: ++olvasott; break;
                    }
            if (rc != SQLITE_DONE)
                fail(qPrintable(QStringLiteral("floor: ") + QString::fromUtf8(sqlite3_errmsg(h))));
            sqlite3_finalize(st);
            ido(t.ms());
        }
        sqlite3_close(h);
        const double ms = s.shellIdo == Lepes::Ido::Leghosszabb ? leghosszabb : osszeg;
        std::printf("work_ms %.1f lock_ms 0 peak_mb %.1f read %llu\n", ms, sajatCsucsMb(), static_cast<unsigned long long>(olvasott));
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
    double csucsMb = 0;   // its peak resident memory (the layer's, as it reports it)
    AblakMemoria ablak;   // a window step's window (the layer's)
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

// The folder a step works on, made fresh for it where it writes.
QString prepare(const Lepes& s)
{
    switch (s.mappa) {
    case Mappa::Olvas:
        return readFolder();
    case Mappa::Iras:
        freshWriteCopy();
        return writeFolder();
    case Mappa::IrasOrNelkul:
        freshWriteCopy();
        withoutTheGuard(QDir(writeFolder()).filePath(QStringLiteral("betarol.mdb")), QStringLiteral("Cikkszám"));
        return writeFolder();
    case Mappa::Uj:
        copyFolder(readFolder(), postingFolder());
        return postingFolder();
    case Mappa::RegiIndex:
        copyFolder(oldIndexTemplate(), postingFolder());
        return postingFolder();
    case Mappa::Dobrix:
        copyFolder(readFolder(), dobrixFolder());
        QDir(vacuumFolder()).removeRecursively();
        QDir().mkpath(QDir(vacuumFolder()).filePath(QStringLiteral("SAVE")));
        return dobrixFolder();
    }
    return readFolder();
}

Futas runLayer(const Lepes& s)
{
    prepare(s);
    QByteArray out;
    Futas f = spawn({QCoreApplication::applicationFilePath(), QStringLiteral("--step"), QString::fromUtf8(s.nev),
                     QStringLiteral("--") + (g_meretJel.isEmpty() ? QStringLiteral("full") : g_meretJel)},
                    {}, programDir(), &out);
    const auto parts = QString::fromLatin1(out).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 6)
        fail("no figures from the step");
    f.munkaMs = parts.at(1).toDouble();
    f.zarMs = parts.at(3).toDouble();
    f.csucsMb = parts.at(5).toDouble();
    if (parts.size() >= 14)
        f.ablak = {parts.at(7).toDouble(), parts.at(9).toDouble(), parts.at(11).toDouble(), parts.at(13).toDouble()};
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
    const QString dir = prepare(s);
    QTemporaryFile sql;
    sql.open();
    {
        QTextStream ts(&sql);
        // Last, the shell's own peak resident memory (its high-water mark,
        // read by a command it runs as its child).
        ts << ".output /dev/null\n.timer on\n" << s.shell() << "\n.system grep VmHWM /proc/$PPID/status\n";
    }
    sql.close();
    QByteArray out;
    Futas f = spawn({QStringLiteral("/usr/bin/sqlite3"), QStringLiteral("-cmd"),
                     QStringLiteral(".load ") + collationModule(),
                     QString::fromLatin1(s.shellFajl)},
                    sql.fileName(), dir, &out);
    static const QRegularExpression re(QStringLiteral("Run Time: real ([0-9.]+)"));
    auto it = re.globalMatch(QString::fromLatin1(out));
    while (it.hasNext()) {
        const double ms = it.next().captured(1).toDouble() * 1000.0;
        f.munkaMs = s.shellIdo == Lepes::Ido::Leghosszabb ? std::max(f.munkaMs, ms) : f.munkaMs + ms;
    }
    if (s.shellIdo == Lepes::Ido::Folyamat)
        f.munkaMs = f.egeszMs;
    static const QRegularExpression csucs(QStringLiteral("VmHWM:\\s*([0-9]+) kB"));
    if (const auto c = csucs.match(QString::fromLatin1(out)); c.hasMatch())
        f.csucsMb = c.captured(1).toDouble() / 1024.0;
    return f;
}

Futas runFloorSide(const Lepes& s)
{
    const QString dir = prepare(s);
    QByteArray out;
    Futas f = spawn({QCoreApplication::applicationFilePath(), QStringLiteral("--floor"), QString::fromUtf8(s.nev),
                     QStringLiteral("--in"), dir,
                     QStringLiteral("--") + (g_meretJel.isEmpty() ? QStringLiteral("full") : g_meretJel)},
                    {}, dir, &out);
    const auto parts = QString::fromLatin1(out).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 6)
        fail("no figures from the floor");
    f.munkaMs = parts.at(1).toDouble();
    f.csucsMb = parts.at(5).toDouble();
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
    const Meretek& m = g_meret;
    std::printf("data folders %s (%s articles of %s owners, %s customers, %s receipt and %s issue lines, a document "
                "for every %dth line) and %s (%s articles and lines) ready in %lld ms; %d pass(es), medians\n\n",
                qPrintable(readFolder()), qPrintable(szam(m.cikkek)), qPrintable(szam(m.tulajdonosok)),
                qPrintable(szam(m.vevok)), qPrintable(szam(m.bevet)), qPrintable(szam(m.kivet)), kBizonylatKoz,
                qPrintable(writeTemplate()), qPrintable(szam(m.irasSorok)), t.elapsed(), passes);
    std::printf("| step | layer work ms | floor work ms | layer/floor | shell work ms | layer/shell | layer lock ms | layer process ms | layer peak MB | shell peak MB "
                "| window heap MB: before / open / closed (RSS closed) |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    // What a user waits for is also measured against the walk over the
    // receipt lines: each window step and each sort. Its walk runs beside
    // it, a pair in each pass, so that both see the same machine.
    const auto besideTheWalk = [](const QByteArray& n) {
        static const QList<QByteArray> ablakok{"receiptwindow", "issuewindow", "stockwindow", "snapshot", "ownerall",
                                               "customer", "receiptdocs", "issuedocs", "servicewindow"};
        return ablakok.contains(n) || n.startsWith("stocksort_") || n.startsWith("articlesort_") || n.endsWith("docsort");
    };
    const QList<Lepes> osszes = lepesek();
    const Lepes* walk = nullptr;
    for (const Lepes& s : osszes)
        if (s.nev == "walk")
            walk = &s;
    QHash<QString, double> retegMs, shellMs, floorMs, retegCsucs, shellCsucs;
    QStringList walkSorok;
    for (const Lepes& s : osszes) {
        if (!only.isEmpty() && !only.split(QLatin1Char(',')).contains(QString::fromUtf8(s.nev)))
            continue;
        QList<double> lw, fw, sw, lz, lp, mb, smb, aranyok, walks, he, hn, hu, ru;
        for (int p = 0; p < passes; ++p) {
            const Futas a = runLayer(s);
            if (besideTheWalk(s.nev)) {
                const Futas w = runLayer(*walk);
                walks << w.munkaMs;
                aranyok << (w.munkaMs > 0 ? a.munkaMs / w.munkaMs : 0.0);
            }
            const Futas f = runFloorSide(s);
            const Futas b = runShell(s);
            lw << a.munkaMs; lz << a.zarMs; lp << a.egeszMs; mb << a.csucsMb;
            he << a.ablak.elotte; hn << a.ablak.nyitva; hu << a.ablak.utana; ru << a.ablak.rssUtana;
            fw << f.munkaMs;
            sw << b.munkaMs; smb << b.csucsMb;
        }
        const double l = median(lw), fl = median(fw), sh = median(sw);
        retegMs.insert(QLatin1String(s.nev), l);
        retegCsucs.insert(QLatin1String(s.nev), median(mb));
        shellCsucs.insert(QLatin1String(s.nev), median(smb));
        floorMs.insert(QLatin1String(s.nev), fl);
        shellMs.insert(QLatin1String(s.nev), sh);
        const QString ablakMem = median(he) < 0 ? QStringLiteral("-")
                                                : QStringLiteral("%1 / %2 / %3 (%4)")
                                                      .arg(median(he), 0, 'f', 1)
                                                      .arg(median(hn), 0, 'f', 1)
                                                      .arg(median(hu), 0, 'f', 1)
                                                      .arg(median(ru), 0, 'f', 0);
        std::printf("| %s: %s | %.0f | %.0f | %.2f | %.0f | %.2f | %s | %.0f | %.0f | %.0f | %s |\n", s.nev.constData(), qPrintable(s.leiras), l,
                    fl, fl > 0 ? l / fl : 0.0, sh, sh > 0 ? l / sh : 0.0,
                    s.mappa == Mappa::Iras || s.mappa == Mappa::IrasOrNelkul ? qPrintable(QString::number(median(lz), 'f', 0)) : "-",
                    median(lp), median(mb), median(smb), qPrintable(ablakMem));
        std::fflush(stdout);
        if (!aranyok.isEmpty()) {
            std::sort(aranyok.begin(), aranyok.end());
            walkSorok << QStringLiteral("%1: %2 ms, %3 x the walk beside it (%4-%5 over %6 pairs; the walk %7 ms)")
                             .arg(QString::fromUtf8(s.nev))
                             .arg(l, 0, 'f', 0)
                             .arg(median(aranyok), 0, 'f', 2)
                             .arg(aranyok.first(), 0, 'f', 2)
                             .arg(aranyok.last(), 0, 'f', 2)
                             .arg(aranyok.size())
                             .arg(median(walks), 0, 'f', 0);
        }
    }
    std::printf("\n");
    if (retegMs.value(QStringLiteral("sort_hu")) > 0 && retegMs.value(QStringLiteral("sort_binary")) > 0)
        std::printf("HU sort / BINARY sort in the layer: %.2f\n",
                    retegMs.value(QStringLiteral("sort_hu")) / retegMs.value(QStringLiteral("sort_binary")));
    for (const QString& w : walkSorok)
        std::printf("%s\n", qPrintable(w));
    // What the new indexes cost where users write.
    for (const char* w : {"receiptpost", "issuesave", "docnumber"}) {
        const QString uj = QLatin1String(w), regi = uj + QStringLiteral("_oldindex");
        if (retegMs.value(regi) > 0)
            std::printf("%s: %.0f ms with the new indexes, %.0f ms with the previous ones: %.2f\n", w, retegMs.value(uj),
                        retegMs.value(regi), retegMs.value(uj) / retegMs.value(regi));
    }
    // What the flush takes out of the index costs.
    for (const char* w : {"receiptpost", "issuesave", "docnumber"}) {
        const QString uj = QLatin1String(w) + QStringLiteral("_noflush"), regi = QLatin1String(w) + QStringLiteral("_oldindex_noflush");
        if (retegMs.value(regi) > 0)
            std::printf("%s without the flush: %.0f ms with the new indexes, %.0f ms with the previous ones: %.2f\n", w,
                        retegMs.value(uj), retegMs.value(regi), retegMs.value(uj) / retegMs.value(regi));
    }
    // What the row-id guard costs: in the layer, whose bulk paths set it
    // aside, and in SQLite itself, which runs the triggers row by row.
    for (const char* w : {"deleteall", "import"}) {
        const QString v = QLatin1String(w), n = v + QStringLiteral("_noguard");
        if (retegMs.value(n) > 0 && floorMs.value(n) > 0)
            std::printf("%s with the row-id guard / without it: %.2f in the layer, %.2f on the floor\n", w,
                        retegMs.value(v) / retegMs.value(n), floorMs.value(v) / floorMs.value(n));
    }
    // The import beside SQLite's own run of the same statements, and beside
    // the one statement that does its work.
    if (retegMs.value(QStringLiteral("import_bound")) > 0 && floorMs.value(QStringLiteral("import_bound")) > 0)
        std::printf("import / SQLite's own run of its statements: %.2f (%.0f ms / %.0f ms); the one-statement floor %.0f ms\n",
                    retegMs.value(QStringLiteral("import_bound")) / floorMs.value(QStringLiteral("import_bound")),
                    retegMs.value(QStringLiteral("import_bound")), floorMs.value(QStringLiteral("import_bound")),
                    floorMs.value(QStringLiteral("import_noguard")));
    if (shellMs.value(QStringLiteral("dobrix")) > 0)
        std::printf("Dobrix / VACUUM INTO: %.2f; peak memory %.0f MB / %.0f MB\n",
                    retegMs.value(QStringLiteral("dobrix")) / shellMs.value(QStringLiteral("dobrix")),
                    retegCsucs.value(QStringLiteral("dobrix")), shellCsucs.value(QStringLiteral("dobrix")));
    for (const QString& d : {readFolder(), writeTemplate()})
        std::printf("%s: %.1f MB\n", qPrintable(QDir(d).filePath(QStringLiteral("polvex.qxb"))),
                    QFileInfo(QDir(d).filePath(QStringLiteral("polvex.qxb"))).size() / 1048576.0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--small"))) {
        g_meretJel = QStringLiteral("small");
        g_meret = Meretek{1000, 60000, 40000, 10, 100, 5000, 10000};
    } else if (args.contains(QStringLiteral("--large"))) {
        g_meretJel = QStringLiteral("large");
        g_meret = Meretek{30000, 1800000, 1200000, 300, 3000, 50000, 100000};
    }
    QStringList nevek;
    for (const Lepes& s : lepesek())
        nevek.append(QString::fromUtf8(s.nev));
    // Every argument must be one the benchmark knows, with its value where it
    // takes one: a slip in typing one is refused, never read as a whole run.
    // "--step NAME", "--floor NAME": one step's side alone; "--only" takes
    // step names separated by commas; a missing or an unknown name is refused
    // with the names there are.
    const auto lepesHiba = [&nevek](const QString& kapcsolo) {
        fail(qPrintable(QStringLiteral("%1 takes the name of a step, one of: %2").arg(kapcsolo, nevek.join(QStringLiteral(", ")))));
    };
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--small") || a == QLatin1String("--large") || a == QLatin1String("--full"))
            continue;
        const QString ertek = args.value(i + 1);
        ++i;
        if (a == QLatin1String("--step") || a == QLatin1String("--floor")) {
            if (!nevek.contains(ertek))
                lepesHiba(a);
        } else if (a == QLatin1String("--only")) {
            for (const QString& nev : ertek.split(QLatin1Char(',')))
                if (!nevek.contains(nev))
                    lepesHiba(a);
        } else if (a == QLatin1String("--passes")) {
            bool szam = false;
            if (ertek.toInt(&szam) < 1 || !szam)
                fail("--passes takes a whole number of 1 or more");
        } else if (a != QLatin1String("--in") || ertek.isEmpty()) {
            fail(qPrintable(QStringLiteral("unknown argument %1; the benchmark takes "
                                           "[--small | --large] [--passes N] [--only STEP[,STEP...]], "
                                           "or --step STEP, or --floor STEP")
                                .arg(a)));
        }
    }
    const auto ertekUtan = [&args](const char* kapcsolo) -> std::optional<QString> {
        const int i = int(args.indexOf(QLatin1String(kapcsolo)));
        return i < 0 ? std::nullopt : std::optional<QString>(args.value(i + 1));
    };
    if (const auto nev = ertekUtan("--step"))
        return runStep(*nev);
    if (const auto nev = ertekUtan("--floor"))
        return runFloor(*nev, ertekUtan("--in").value_or(QString()));
    return runAll(ertekUtan("--passes") ? ertekUtan("--passes")->toInt() : 3, ertekUtan("--only").value_or(QString()));
}
