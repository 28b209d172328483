/*
 * Gives a test an installation of its own: a temporary directory filled with copies, at which the
 * process's current directory and the program's folder settings are pointed. That state belongs to
 * the whole process, so folders whose lives overlap must end in reverse order of their making. The
 * helpers open a new connection for each call and work through it, while the row-id routine
 * replaces the SQLite triggers of a file with an older set or removes them.
 */
#include "DataFolder.h"

#include "common/Alapbeallitasok.h"
#include "platform/db/Database.h"
#include "platform/db/RowIds.h"
#include "shell/ProgramErtekek.h"

#include <QFile>
#include <QSettings>
#include <stdexcept>

namespace testing {

QString DataFolder::freshFolder()
{
    return QStringLiteral(POLVEX_FRESH_DATA_DIR);
}

DataFolder::DataFolder()
{
    // Both checks throw before any process-wide state changes, since the destructor does not run
    // for an object whose constructor threw. A missing fresh folder also lists no files and ends
    // in the second throw.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    const QDir fresh(freshFolder());
    const QStringList files = fresh.entryList(QDir::Files);
    if (files.isEmpty())
        throw std::runtime_error("the fresh databases are not built");
    for (const QString& f : files)
        QFile::copy(fresh.filePath(f), file(f));
    // The installation settings lie beside the programs; the service account
    // has the tests' own password.
    const QString ini = file(QStringLiteral("polvexw.ini"));
    QFile::copy(QDir(freshFolder()).filePath(QStringLiteral("../polvexw.ini")), ini);
    // The copy takes over the permissions of its source, which may be read-only, and QSettings has
    // to write into it below.
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The block ends the life of the QSettings, which writes the hash to disk before the
        // program's own code runs on this folder.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Szerviz/Jelszo"), QString::fromLatin1(kSzervizJelszoHash));
    }
    // The help files lie beside the programs too, as the installation has them.
    const QDir segedlet(QDir(freshFolder()).filePath(QStringLiteral("../Segedlet")));
    QDir(path()).mkdir(QStringLiteral("Segedlet"));
    for (const QString& f : segedlet.entryList(QDir::Files))
        QFile::copy(segedlet.filePath(f), QDir(file(QStringLiteral("Segedlet"))).filePath(f));
    polvex::alapBeallitasok();
    m_previous = QDir::currentPath();
    QDir::setCurrent(path());
    auto& pe = polvex::ertekek();
    m_previousProgram = pe.ProgramMappa;
    pe.ProgramMappa = path();
    pe.MunkaKonyvtar = path();
}

QStringList DataFolder::vedettFajlok()
{
    return {QStringLiteral("polvex.qxb"),  QStringLiteral("betarol.mdb"),   QStringLiteral("kitarol.mdb"),
            QStringLiteral("regiszt.mdb"), QStringLiteral("parameter.mdb"), QStringLiteral("parameter.qxb")};
}

// Each file gets a connection of its own, which lasts until the call on it returns.
void DataFolder::sorazonositok(Vedelem v) const
{
    for (const QString& f : vedettFajlok())
        sorazonositok(*open(f), v);
}

void DataFolder::sorazonositok(db::Database& db, Vedelem v)
{
    if (v == Vedelem::Friss)
        return;
    db::WriteTransaction tx(db);
    const QString s = db::quoteIdentifier(QLatin1String(db::rowIdTableName));
    // Finds the tables by the triggers they carry, each once however many it has; a table without
    // a trigger is left alone. The old triggers must go first, because the earlier form is created
    // under the same names.
    for (const auto& r : db.query(QStringLiteral("SELECT DISTINCT tbl_name FROM main.sqlite_schema WHERE type = 'trigger'"))) {
        const QString table = r.at(0).toString();
        const QStringList nevek = db::rowIdTriggers(table);
        for (const QString& n : nevek)
            db.executeScript(QStringLiteral("DROP TRIGGER IF EXISTS main.%1;").arg(db::quoteIdentifier(n)));
        if (v == Vedelem::Nincs)
            continue;
        // The triggers as the guard's first form wrote them: the stand-in
        // that goes is whatever row the note names, and a row put at an id
        // of its own is not asked about.
        QString n = table;
        // A trigger's body cannot take bound parameters, so the table's name is written in as an
        // SQL text literal with its quotes doubled: a'b becomes 'a''b'.
        n.replace(QLatin1Char('\''), QLatin1String("''"));
        n = QLatin1Char('\'') + n + QLatin1Char('\'');
        const QString t = db::quoteIdentifier(table);
        // Gives NULL when the table has no note, and a WHEN comparing with NULL does not fire.
        const QString jegyzett = QStringLiteral("(SELECT \"Legnagyobb\" FROM %1 WHERE \"Tabla\" = %2)").arg(s, n);
        const QString helytarto = QStringLiteral("(SELECT \"Helytarto\" FROM %1 WHERE \"Tabla\" = %2)").arg(s, n);
        const QString legfelso = QStringLiteral("coalesce((SELECT max(rowid) FROM %1), 0)").arg(t);
        db.executeScript(QStringLiteral(
                             "CREATE TRIGGER %1 AFTER DELETE ON %2 WHEN OLD.rowid > %6\n"
                             "BEGIN\n"
                             "    INSERT INTO %3 (\"Tabla\", \"Legnagyobb\") VALUES (%4, OLD.rowid)\n"
                             "        ON CONFLICT (\"Tabla\") DO UPDATE SET \"Legnagyobb\" = max(\"Legnagyobb\", excluded.\"Legnagyobb\");\n"
                             "END;\n"
                             "CREATE TRIGGER %7 BEFORE INSERT ON %2 WHEN %5 > %6\n"
                             "BEGIN\n"
                             "    INSERT INTO %2 (rowid) VALUES (%5);\n"
                             "    UPDATE %3 SET \"Helytarto\" = \"Legnagyobb\" WHERE \"Tabla\" = %4;\n"
                             "END;\n"
                             "CREATE TRIGGER %8 AFTER INSERT ON %2 WHEN %9 IS NOT NULL\n"
                             "BEGIN\n"
                             "    DELETE FROM %2 WHERE rowid = %9 AND rowid <> NEW.rowid;\n"
                             "    UPDATE %3 SET \"Helytarto\" = NULL WHERE \"Tabla\" = %4;\n"
                             "    DELETE FROM %3 WHERE \"Tabla\" = %4 AND \"Legnagyobb\" < %6;\n"
                             "END;\n")
                             .arg(db::quoteIdentifier(nevek.at(0)), t, s, n, jegyzett, legfelso, db::quoteIdentifier(nevek.at(1)),
                                  db::quoteIdentifier(nevek.at(2)), helytarto));
    }
    // Dropped only after the loop has removed the triggers that read and write it.
    if (v == Vedelem::Nincs)
        db.executeScript(QStringLiteral("DROP TABLE IF EXISTS main.%1;").arg(s));
    tx.commit();
}

DataFolder::~DataFolder()
{
    // Leaves the directory before m_dir, destroyed after this body, removes it; Windows does not
    // delete a process's current directory.
    QDir::setCurrent(m_previous);
    polvex::ertekek().ProgramMappa = m_previousProgram;
}

std::shared_ptr<db::Database> DataFolder::open(const QString& name) const
{
    auto db = db::Database::open(name, path());
    // The test's own connection stands for another workstation, or for the
    // one who prepares the folder: the rights of the program's user do not
    // hold for it.
    db->setWriteRule([] { return QString(); });
    db->setBesideProgram(true);
    return db;
}

bool DataFolder::remove(const QString& name) const
{
    return QFile::remove(file(name));
}

qint64 DataFolder::insert(const QString& fileName, const QString& table, const QVariantMap& values) const
{
    auto db = open(fileName);
    const db::TableInfo& t = db->table(table);
    QStringList cols, marks;
    QVariantList params;
    // Names, marks and values grow together, so the nth ? belongs to the nth column. An unknown
    // column throws before anything is written.
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int i = t.indexOf(it.key());
        if (i < 0)
            throw std::runtime_error(("no column " + it.key()).toStdString());
        cols.append(db::quoteIdentifier(t.columns.at(i).name));
        marks.append(QStringLiteral("?"));
        params.append(db::toStored(it.value(), t.columns.at(i).kind, it.key()));
    }
    // SQLite accepts no empty column list, so a row without values needs the DEFAULT VALUES form.
    db->execute(cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t.qualifiedName())
                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(t.qualifiedName(), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                params);
    return db->lastInsertRowid();
}

// `where` goes into the statement as SQL text without the word WHERE; its values belong in
// `params`, one for each ?. Left empty, it counts the whole table.
int DataFolder::count(const QString& fileName, const QString& table, const QString& where,
                      const QVariantList& params) const
{
    auto db = open(fileName);
    const db::TableInfo& t = db->table(table);
    QString sql = QStringLiteral("SELECT count(*) FROM ") + t.qualifiedName();
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return db->scalar(sql, params).toInt();
}

} // namespace testing
