#include "DataFolder.h"

#include "common/Alapbeallitasok.h"
#include "platform/db/Database.h"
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
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
    {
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

DataFolder::~DataFolder()
{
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
    for (auto it = values.begin(); it != values.end(); ++it) {
        const int i = t.indexOf(it.key());
        if (i < 0)
            throw std::runtime_error(("no column " + it.key()).toStdString());
        cols.append(db::quoteIdentifier(t.columns.at(i).name));
        marks.append(QStringLiteral("?"));
        params.append(db::toStored(it.value(), t.columns.at(i).kind, it.key()));
    }
    db->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(t.qualifiedName(), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                params);
    return db->lastInsertRowid();
}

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
