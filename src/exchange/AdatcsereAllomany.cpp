/*
 * Decides whether an exchange file may be opened, and holds the column list that the check and the
 * transfer window share. ellenorzes opens the file in a read-only SQLite connection, then compares
 * its schema, its columns and its integrity with what is expected, returning the first reason
 * against it. megnyitasElottiEllenorzes runs that check on the data folder's file and tells the
 * user the result. It has to come before the tables are opened, because it is the step that can
 * still keep the window closed.
 */
#include "exchange/AdatcsereAllomany.h"

#include "common/ZarolasKezeles.h"
#include "platform/db/FileNames.h"
#include "platform/desktop/Services.h"
#include "shell/MezoSegedek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <sqlite3.h>

namespace polvex::adatcsere {

// The order counts: callers take the first KivetOszlopok names by position, so KészáruCikkszám
// must stay at position 48 and the five SAJAT columns after it. A name inserted earlier shifts the
// boundary, and the constant must follow.
const QStringList& oszlopok()
{
    static const QStringList nevek{
        "MEGNEVEZES",          "ARUKOD",          "GKTIPUS",         "MENNYISEG",
        "MENNY_EGYS",          "NETTO",           "AFA",             "BRUTTO",
        "POLCSZAM",            "ITJ",             "VEVONEV",         "VEVOIRSZ",
        "VEVOSZEKH",           "VEVOCIM",         "VEVOADOSZ",       "BESZERZAR",
        "AFABESZ",             "KIDATUM",         "ARRES",           "ENGEDMENY",
        "SZAMLAZVA",           "Készletezve",     "Cikkszám",        "FolyamatosTelj",
        "DevizaÁrfolyam",      "NettoDevizaEgységár", "Devizanem",   "BruttoDevizaEgységár",
        "Sorszám",             "KivétBizonylatszám", "EgységnyiSúly", "TermékdíjTétel",
        "TermékdíjKód",        "KedvezménySzázalék", "KVTDMentesség", "MentességMértékeSzázalék",
        "TermékdijTételDeviza", "Árfolyam",       "CsomagolásaVan",  "CSKID",
        "CsomagolóAnyag",      "KVTDAdónemKód",   "KVTDKedvezmény",  "GaranciaKezdete",
        "GaranciaVége",        "SzervizIntervallumNap", "LiftAzonosito", "SzámlaSzám",
        "KészáruCikkszám",     "SAJATNEV",        "SAJATIRSZ",       "SAJATSZEKH",
        "SAJATCIM",            "SAJATADOSZ"};
    return nevek;
}

QVariant olvas(const QVariant& ertek, Olvasas olvasas)
{
    switch (olvasas) {
    case Olvasas::Szoveg: return NullbolSzoveg(ertek);
    case Olvasas::Szam: return NullbolSzam(ertek).szam();
    case Olvasas::Datum: return NullbolDatum(ertek).datum();
    case Olvasas::Nyers: break;
    }
    return ertek;
}

QString ervenytelenUzenet(const QString& ok)
{
    return QStringLiteral("A(z) %1 nem érvényes adatcsere-állomány (%2)! Az adatokból semmi nem kerül készletre.")
        .arg(Fajl, ok);
}

// The steps run from cheap to costly: the file's existence, the schema, the columns, then a read
// through the content. A schema entry that is not expressly accepted is refused.
std::optional<Ervenytelen> ellenorzes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Ervenytelen{QStringLiteral("az állomány nem található")};
    if (!info.isFile())
        return Ervenytelen{QStringLiteral("nem fájl")};
    sqlite3* h = nullptr;
    // The encoded form keeps characters such as ? and # in a folder name from being read as parts
    // of the URI.
    const QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded() + "?mode=ro";
    if (sqlite3_open_v2(uri.constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle, which has to be closed; closing a null one
        // does nothing.
        sqlite3_close(h);
        return Ervenytelen{QStringLiteral("nem nyitható meg")};
    }
    // Closes the connection on each return below. SQLite refuses to close while a statement is
    // still open, so lekerdez finalizes its statement before it returns.
    struct Zaras {
        sqlite3* h;
        ~Zaras() { sqlite3_close(h); }
    } zaras{h};
    // A lock held by another connection is waited out for up to 2000 ms before a read gives up
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(h, 2000);
    sqlite3_exec(h, "PRAGMA trusted_schema=OFF", nullptr, nullptr, nullptr);

    // True only if the query ran to its end. On a failure midway `sorok` keeps the rows read so
    // far, so the result must be tested before they are used.
    auto lekerdez = [h](const char* sql, QList<QStringList>& sorok) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList sor;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                sor.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
            sorok.append(sor);
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    };

    // A read that another workstation's lock refused says nothing of the
    // file; one that a killed writer's journal refused (a connection that
    // only reads cannot roll it back) says so.
    const auto hiba = [h, &info](const QString& ok) {
        // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 517 & 0xff = 5, which
        // is SQLITE_BUSY. This must run before another call on the connection replaces the stored
        // error.
        const int rc = sqlite3_errcode(h) & 0xff;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            return Ervenytelen{QStringLiteral("egy másik munkahely zárolja"), true};
        if (sqlite3_extended_errcode(h) == SQLITE_READONLY_ROLLBACK)
            return Ervenytelen{QStringLiteral("egy félbemaradt írás naplója (%1-journal) van mellette").arg(info.fileName())};
        return Ervenytelen{ok};
    };

    QList<QStringList> objektumok;
    // Opening does not yet read the file, so one that is no database at all is first noticed by
    // this query.
    if (!lekerdez("SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_schema", objektumok))
        return hiba(QStringLiteral("nem adatbázis"));
    bool vanTabla = false;
    for (const QStringList& o : objektumok) {
        const QString& tipus = o.at(0);
        const QString& nev = o.at(1);
        // A virtual table also has the type "table"; only its CREATE text tells it apart. One
        // bearing the expected name falls through to the refusal at the end of the loop.
        if (tipus == QLatin1String("table") && nev == Tabla && !o.at(3).trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
            vanTabla = true;
            continue;
        }
        // SQLite makes these two itself, for AUTOINCREMENT and for ANALYZE.
        if (tipus == QLatin1String("table") &&
            (nev == QLatin1String("sqlite_sequence") || nev == QLatin1String("sqlite_stat1")))
            continue;
        if (tipus == QLatin1String("trigger"))
            return Ervenytelen{QStringLiteral("eseményindítót tartalmaz: %1").arg(nev)};
        if (tipus == QLatin1String("view"))
            return Ervenytelen{QStringLiteral("nézetet tartalmaz: %1").arg(nev)};
        // Indexes end here too, including those SQLite creates by itself for a UNIQUE constraint.
        return Ervenytelen{QStringLiteral("idegen elemet tartalmaz: %1").arg(nev)};
    }
    if (!vanTabla)
        return Ervenytelen{QStringLiteral("hiányzik a(z) %1 tábla").arg(Tabla)};

    QList<QStringList> mezok;
    // Unlike table_info, table_xinfo also lists hidden and generated columns, with a nonzero
    // `hidden` value. The table name is written out here and must match Tabla.
    if (!lekerdez("SELECT name, hidden FROM pragma_table_xinfo('KIVETAtadas')", mezok))
        return hiba(QStringLiteral("a tábla nem olvasható"));
    // Names are compared in lower case, so "Arukod" matches "ARUKOD". The first loop over the
    // file's columns finds the surplus ones, the second loop over the expected list the absent
    // ones; neither looks at the order.
    QSet<QString> varhato;
    for (const QString& o : oszlopok())
        varhato.insert(o.toLower());
    QSet<QString> van;
    for (const QStringList& m : mezok) {
        if (m.at(1) != QLatin1String("0"))
            return Ervenytelen{QStringLiteral("számított mezőt tartalmaz: %1").arg(m.at(0))};
        if (!varhato.contains(m.at(0).toLower()))
            return Ervenytelen{QStringLiteral("idegen mezőt tartalmaz: %1").arg(m.at(0))};
        van.insert(m.at(0).toLower());
    }
    for (const QString& o : oszlopok())
        if (!van.contains(o.toLower()))
            return Ervenytelen{QStringLiteral("hiányzik a(z) %1 mező").arg(o)};
    // A sound file gives the single row "ok", a damaged one gives descriptions of the faults. It
    // comes last because it reads through the database.
    QList<QStringList> ep;
    if (!lekerdez("PRAGMA quick_check", ep))
        return hiba(QStringLiteral("sérült"));
    if (ep.isEmpty() || ep.first().first() != QLatin1String("ok"))
        return Ervenytelen{QStringLiteral("sérült")};
    return std::nullopt;
}

// True also when there is no file, so the caller goes on to the opening. Of the two refusals, the
// lock goes through ZarolasKezeles, which may delay its message, while an invalid file is told at
// once.
bool megnyitasElottiEllenorzes()
{
    const QString fajl = db::findFileNoCase(QDir::currentPath(), Fajl);
    if (fajl.isEmpty())
        return true;
    const auto hiba = ellenorzes(fajl);
    if (!hiba)
        return true;
    if (hiba->zarolt) {
        ZarolasKezeles(zarolas::MegnyitasZarolt);
        return false;
    }
    auto& p = desktop::Services::prompts();
    p.setBusy(false);
    p.beep();
    p.message(ervenytelenUzenet(hiba->ok), QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Critical);
    return false;
}

} // namespace polvex::adatcsere
