// Dobrix killed at random moments of its run: every working file must then
// open and hold every row, as the old file or as the renewed one, never
// missing or half-copied. POLVEX_DOBRIX_KILLS sets how many kills (12).
#include "DataFolder.h"
#include "Folyamat.h"
#include "maintenance/FajlMegujitas.h"
#include "platform/db/HuCollation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <sqlite3.h>

using testing::DataFolder;

namespace {

const QStringList kFajlok{"betarol.mdb", "polvex.qxb", "ZirInterface.qxb", "kitarol.mdb",
                          "parameter.mdb", "parameter.qxb", "lszamla.mdb", "regiszt.mdb"};

// The rows of every table of a file, with the engine's integrity check:
// equal texts are equal data.
QString tartalom(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("<nincs>");
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        return QStringLiteral("<nem nyílik>");
    }
    polvex_register_hu_collation(h);
    // Each table's rows go into one hash, read as the bytes stored.
    auto lekerdez = [&](const QString& sql) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        QStringList elso;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return QStringList{QStringLiteral("HIBA: ") + QString::fromUtf8(sqlite3_errmsg(h))};
        }
        qint64 sorok = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++sorok;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const char* b = static_cast<const char*>(sqlite3_column_blob(st, i));
                hash.addData(QByteArrayView(b, sqlite3_column_bytes(st, i)));
                hash.addData(QByteArrayView("\x1f", 1));
            }
            if (sorok == 1 || sqlite3_column_count(st) == 1)
                elso.append(QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                              sqlite3_column_bytes(st, 0)));
        }
        sqlite3_finalize(st);
        return QStringList{QString::number(sorok), QString::fromLatin1(hash.result().toHex())} + elso;
    };
    QString out = lekerdez(QStringLiteral("PRAGMA integrity_check")).join(QLatin1Char(' ')) + QLatin1Char('\n');
    const QStringList tablak =
        lekerdez(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")).mid(2);
    for (const QString& t : tablak)
        out += t + QLatin1Char(':') +
               lekerdez(QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(t)).mid(0, 2).join(QLatin1Char(' ')) +
               QLatin1Char('\n');
    sqlite3_close(h);
    return out;
}

} // namespace

class TestDobrixKill : public QObject {
    Q_OBJECT

private slots:
    void everyFileIsWholeAfterAKill()
    {
        DataFolder data;
        // Enough rows that the kills land in the middle of the copies.
        {
            auto polvex = data.open(QStringLiteral("polvex.qxb"));
            polvex->execute(QStringLiteral(
                "INSERT INTO BEVET (MEGNEVEZES, ARUKOD, MENNYISEG) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                "SELECT i + 1 FROM n WHERE i < 20000) SELECT 'cikk ' || i, 'K' || (i % 97), i FROM n"));
            polvex->execute(QStringLiteral("INSERT INTO KIVET (MEGNEVEZES, MENNYISEG) SELECT MEGNEVEZES, 1 FROM BEVET"));
            auto betarol = data.open(QStringLiteral("betarol.mdb"));
            betarol->execute(QStringLiteral(
                "INSERT INTO \"Cikkszám\" (\"megnevezés\") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                "SELECT i + 1 FROM n WHERE i < 10000) SELECT 'cikk ' || i FROM n"));
        }
        // The files are their owner's alone: so is every backup, from its
        // first byte on.
        QMap<QString, QString> eredeti;
        for (const QString& f : kFajlok) {
            eredeti.insert(f, tartalom(data.file(f)));
            QVERIFY(QFile::setPermissions(data.file(f), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
        }

        const int kills = qEnvironmentVariableIntValue("POLVEX_DOBRIX_KILLS") > 0
                              ? qEnvironmentVariableIntValue("POLVEX_DOBRIX_KILLS")
                              : 12;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        // One whole run sets the window in which the kills fall.
        qint64 teljes = 0;
        {
            testing::Folyamat p;
            p.setProcessEnvironment(env);
            p.setWorkingDirectory(data.path());
            QElapsedTimer ora;
            ora.start();
            p.start(QStringLiteral(DOBRIX_EXE), {QStringLiteral("/s")});
            QVERIFY(p.waitForStarted());
            // The run ends at its closing message, which waits for an answer:
            // its end shows as the backup folder's marker, written last.
            QTRY_VERIFY_WITH_TIMEOUT(!QDir(data.path()).entryList({QStringLiteral("SAVE-*")}, QDir::Dirs).isEmpty() &&
                                         QFileInfo::exists(QDir(data.path()).filePath(
                                             QDir(data.path()).entryList({QStringLiteral("SAVE-*")}, QDir::Dirs).first() +
                                             QLatin1Char('/') + dobrix::MentesKeszJel)),
                                     60000);
            teljes = ora.elapsed() + 200;
            p.kill();
            p.waitForFinished();
        }
        for (const QString& f : kFajlok)
            QVERIFY2(tartalom(data.file(f)) == eredeti.value(f), qPrintable(f));

        int mialatt = 0;
        for (int i = 0; i < kills; ++i) {
            for (const QString& d : QDir(data.path()).entryList({QStringLiteral("SAVE-*")}, QDir::Dirs))
                QDir(data.file(d)).removeRecursively();
            testing::Folyamat p;
            p.setProcessEnvironment(env);
            p.setWorkingDirectory(data.path());
            p.start(QStringLiteral(DOBRIX_EXE), {QStringLiteral("/s")});
            QVERIFY(p.waitForStarted());
            const int varakozas = int(QRandomGenerator::global()->bounded(qMax<qint64>(teljes, 1)));
            QThread::msleep(varakozas);
            if (p.state() == QProcess::Running)
                ++mialatt;
            p.kill();
            p.waitForFinished();
            for (const QString& f : kFajlok)
                QVERIFY2(tartalom(data.file(f)) == eredeti.value(f),
                         qPrintable(QStringLiteral("kill %1 after %2 ms: %3").arg(i).arg(varakozas).arg(f)));
            // A backup that was being written is readable by its owner alone.
            // (The marker, a new file of the run's, takes its mode once whole,
            // just before it is put in place: a kill there leaves it so.)
            for (const QString& d : QDir(data.path()).entryList({QStringLiteral("SAVE-*")}, QDir::Dirs))
                for (const QString& f : QDir(data.file(d)).entryList({QStringLiteral("*.uj-*")}, QDir::Files | QDir::Hidden)) {
                    if (f.startsWith(dobrix::MentesKeszJel))
                        continue;
                    QVERIFY2((QFile::permissions(QDir(data.file(d)).filePath(f)) &
                              ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)) == 0,
                             qPrintable(QStringLiteral("kill %1: %2/%3").arg(i).arg(d, f)));
                }
            // A folder with the marker holds every file it names, whole.
            for (const QString& d : QDir(data.path()).entryList({QStringLiteral("SAVE-*")}, QDir::Dirs)) {
                QFile jel(QDir(data.file(d)).filePath(dobrix::MentesKeszJel));
                if (!jel.open(QIODevice::ReadOnly))
                    continue;
                const QStringList nevek = QString::fromUtf8(jel.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
                QCOMPARE(nevek, kFajlok);
                for (const QString& f : nevek)
                    QVERIFY2(tartalom(QDir(data.file(d)).filePath(f)) == eredeti.value(f),
                             qPrintable(QStringLiteral("kill %1: the marked backup of %2").arg(i).arg(f)));
            }
        }
        qInfo("%d kills, %d during a run of %lld ms", kills, mialatt, teljes);
    }
};

QTEST_GUILESS_MAIN(TestDobrixKill)
#include "tst_dobrixkill.moc"
