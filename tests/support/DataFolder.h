#pragma once
#include "platform/db/Database.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testing {

// A data folder made from the fresh databases in a temporary directory. It
// becomes the current folder and the program folder while it lives, as in an
// installation where the two are one.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return QDir(path()).filePath(name); }
    std::shared_ptr<db::Database> open(const QString& name) const;
    bool remove(const QString& name) const;

    // A row into a table of one of the files, by column name.
    qint64 insert(const QString& file, const QString& table, const QVariantMap& values) const;
    int count(const QString& file, const QString& table, const QString& where = {},
              const QVariantList& params = {}) const;

    static QString freshFolder(); // where the fresh databases are built

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QString m_previousProgram;
};

} // namespace testing
