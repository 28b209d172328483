// Builds one fresh, empty database file from its SQL script.
//   mkdb <output file> <script.sql> [--row-ids]
// With --row-ids every table of the file keeps its row ids unique
// (platform/db/RowIds.h).
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/RowIds.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

// Builds the database under a temporary name beside the output and renames it only once the script
// has succeeded. A DbError on the way removes the temporary file and leaves an earlier output file
// as it was.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The flag counts only as the last of exactly four arguments, program name included; another
    // word there gives the usage message.
    const bool rowIds = args.size() == 4 && args.at(3) == QLatin1String("--row-ids");
    if (args.size() != 3 && !rowIds) {
        std::fprintf(stderr, "usage: mkdb <output file> <script.sql> [--row-ids]\n");
        return 2;
    }
    QFile script(args.at(2));
    if (!script.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "mkdb: cannot read %s\n", qPrintable(args.at(2)));
        return 1;
    }
    const QString sql = QString::fromUtf8(script.readAll());
    const QString out = args.at(1);
    const QString tmp = out + QStringLiteral(".new");
    // Clears what an interrupted run may have left, so the script starts on a new file.
    QFile::remove(tmp);
    try {
        {
            auto db = db::Database::create(tmp);
            db->executeScript(QStringLiteral("BEGIN;\n") + sql + QStringLiteral("\nCOMMIT;"));
            if (rowIds)
                db::keepRowIdsUnique(*db);
        }
        // QFile::rename doesn't overwrite, so the old output has to go first.
        QFile::remove(out);
        if (!QFile::rename(tmp, out)) {
            std::fprintf(stderr, "mkdb: cannot write %s\n", qPrintable(out));
            return 1;
        }
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "mkdb: %s: %s\n", qPrintable(args.at(2)), qPrintable(e.message()));
        QFile::remove(tmp);
        return 1;
    }
    return 0;
}
