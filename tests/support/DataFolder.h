#pragma once
#include "platform/db/Database.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testing {

// A data folder made from the fresh databases in a temporary directory, with
// the installation settings and the help files beside them. It becomes the
// current folder and the program folder while it lives, as in an installation
// where the two are one.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return QDir(path()).filePath(name); }
    // A connection of the test's own, which the program's write rule does
    // not bind (another workstation, or the one who prepares the folder).
    std::shared_ptr<db::Database> open(const QString& name) const;
    bool remove(const QString& name) const;

    // A row into a table of one of the files, by column name.
    qint64 insert(const QString& file, const QString& table, const QVariantMap& values) const;
    int count(const QString& file, const QString& table, const QString& where = {},
              const QVariantList& params = {}) const;

    static QString freshFolder(); // where the fresh databases are built

    // The row-id guard of the folder's files (every file but the exchange
    // file) as the fresh files carry it, in the earlier form of its
    // triggers (a folder renewed before the guard took its present form),
    // or not at all (a folder that the previous version made).
    enum class Vedelem { Friss, Regi, Nincs };
    void sorazonositok(Vedelem v) const;
    static void sorazonositok(db::Database& db, Vedelem v);
    static QStringList vedettFajlok();

    // The service account's password in the tests, not the one an
    // installation ships (at most the 10 characters of the login box); its
    // stored form, made cheap to check, goes into the folder's polvexw.ini.
    static constexpr const char* kSzervizJelszo = "tp-szrv-48";
    static constexpr const char* kSzervizJelszoHash =
        "$argon2id$v=19$m=8,t=1,p=1$Z0ofpMs3BSkJB5dPVIKhSA$gNYt8cWDYo7uWcvHuQkmY07CAepAhVzo2qKJa2Zqvfg";

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QString m_previousProgram;
};

} // namespace testing
