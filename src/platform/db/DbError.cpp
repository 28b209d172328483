/*
 * Builds the database layer's exceptions and turns them into a cause and a text for the user. The
 * static makers set flags and fields beside the kind, the message and the SQLite code, and the
 * readers branch on those. ok() sorts by kind, then code, then message text; userMessage() builds
 * on ok(), missingName() and refusedReason(), which in turn asks refusedColumn(). Where a failure
 * carries no column, its name is parsed out of the engine's English message, so these patterns
 * depend on SQLite's wording.
 */
#include "platform/db/DbError.h"
#include "platform/db/FieldRule.h"
#include "platform/db/WriteErrors.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db {

DbError::DbError(Kind kind, const QString& message, int sqliteCode, const QString& file)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message), m_code(sqliteCode), m_file(file)
{
}

DbError::Ok DbError::ok() const
{
    // Decided by kind first: such a failure may carry code 0, which the switch below could not
    // place.
    if (m_kind == Kind::Locked || m_kind == Kind::RowChanged)
        return Ok::Zarolt;
    // The low byte is the primary code, so extended codes fall in with their family:
    // SQLITE_CONSTRAINT_TRIGGER, 1811, gives 1811 & 0xff = 19, SQLITE_CONSTRAINT.
    switch (m_code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Ok::Zarolt;
    case SQLITE_FULL: return Ok::Megtelt;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return Ok::Irasvedett;
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG: return Ok::Elutasitott;
    default: break;
    }
    // SQLite reports a missing table or column under the general SQLITE_ERROR, so only the message
    // can tell it from other faults.
    if (m_message.contains(QLatin1String("no such table")) || m_message.contains(QLatin1String("no such column"))
        || m_message.contains(QStringLiteral("nevű tábla")))
        return Ok::NincsTabla;
    if (m_kind == Kind::WriteFailed && m_code == 0)
        return Ok::Elutasitott; // refused by the layer itself (a text that is no number)
    return Ok::Egyeb;
}

DbError DbError::refusedValue(const QString& reason, const QString& column)
{
    DbError e(Kind::WriteFailed, reason, SQLITE_MISMATCH);
    e.m_reason = true;
    e.m_column = column;
    return e;
}

DbError DbError::fromEngine(Kind kind, const QString& file, const QString& what, int sqliteCode)
{
    DbError e(kind, QStringLiteral("%1: %2").arg(file, what), sqliteCode, file);
    e.m_engine = true;
    return e;
}

// `column` is written only when a pattern matches, so a caller sets its own default first.
QString DbError::missingName(bool* column) const
{
    // "no such table: main.BEVET [SELECT 1]" gives "BEVET": the schema prefix is skipped, and the
    // name ends at a space or "[".
    static const QRegularExpression angol(QStringLiteral("no such (table|column): (?:main\\.)?([^\\s\\[]+)"));
    static const QRegularExpression sajat(QStringLiteral("nincs (.+) nevű (tábla|oszlop)"));
    if (const auto m = angol.match(m_message); m.hasMatch()) {
        if (column)
            *column = m.captured(1) == QLatin1String("column");
        return m.captured(2);
    }
    if (const auto m = sajat.match(m_message); m.hasMatch()) {
        if (column)
            *column = m.captured(2) == QStringLiteral("oszlop");
        return m.captured(1);
    }
    return {};
}

QString DbError::userMessage() const
{
    // Without the engine's flag the message is shown as it was given, with no file name put before
    // it.
    if (!m_engine)
        return m_message;
    if (ok() == Ok::NincsTabla) {
        bool oszlop = false;
        const QString nev = missingName(&oszlop);
        if (nev.isEmpty())
            return QStringLiteral("%1: hiányzik belőle egy tábla vagy oszlop").arg(m_file);
        return QStringLiteral("%1: nincs „%2” nevű %3").arg(m_file, nev, oszlop ? QStringLiteral("oszlop") : QStringLiteral("tábla"));
    }
    // A trigger's refusal says what the program's rule is, in its own words
    // (the engine's own refusals say which constraint failed).
    if (m_code == SQLITE_CONSTRAINT_TRIGGER ||
        ((m_code & 0xff) == SQLITE_CONSTRAINT && !m_message.contains(QLatin1String("constraint failed")))) {
        // Cuts a bracketed statement off the end, with the space before it; the file name that
        // fromEngine() put in front stays.
        static const QRegularExpression utasitas(QStringLiteral("\\s\\[[^\\]]*\\]$"));
        return QString(m_message).remove(utasitas);
    }
    if (const QString ok = refusedReason(); !ok.isEmpty())
        return QStringLiteral("%1: %2").arg(m_file, ok);
    return QStringLiteral("%1: %2").arg(m_file, sqliteErrorText(m_code, 0));
}

DbError DbError::deletedMeanwhile(const QString& message, const QString& file, bool orChanged)
{
    DbError e(Kind::RowDeleted, message, 0, file);
    e.m_meanwhile = true;
    e.m_orChanged = orChanged;
    return e;
}

DbError DbError::refusedText(const QString& column, const QString& what)
{
    DbError e(Kind::WriteFailed, what, SQLITE_MISMATCH);
    e.m_column = column;
    return e;
}

DbError DbError::refusedByRule(const QString& table, const QString& column, int index, const QString& fault, bool number)
{
    // "érték " makes the number's fault fit refusedReason()'s sentence: "túl nagy szám" is told as
    // "... mezőbe írt érték túl nagy szám". A text's fault needs no such word, as that sentence
    // already says "szöveg".
    DbError e = number ? refusedValue(QStringLiteral("érték ") + fault, column) : refusedText(column, fault);
    e.m_ruleFault = fault;
    e.m_ruleFaultIndex = index;
    e.m_table = table;
    return e;
}

DbError DbError::inTable(const QString& table) const
{
    DbError e = *this;
    // A table named nearer to the refusal is kept, so outer layers may call this again without
    // overwriting it.
    if (e.m_table.isEmpty() && isRefusedValue())
        e.m_table = table;
    return e;
}

QString DbError::refusedColumn() const
{
    if (!m_column.isEmpty())
        return m_column;
    // A refusedValue() without a column holds the program's own words, so there is no constraint
    // text to parse.
    if (m_reason || !isRefusedValue() || m_code == SQLITE_CONSTRAINT_TRIGGER)
        return {};
    // "CHECK constraint failed: length("Kieg") <= 20", "NOT NULL constraint failed: T.oszlop"
    static const QRegularExpression idezett(QStringLiteral("constraint failed: [^\"]*\"([^\"]+)\""));
    // "UNIQUE constraint failed: T.a, T.b" gives "a": the table is dropped and the first column
    // alone is named.
    static const QRegularExpression pontos(QStringLiteral("constraint failed: (?:[^.\\s]+\\.)?([^\\s,]+)"));
    // The quoted name goes first, since on a length CHECK the other pattern would take
    // length("Kieg") whole. A failed match captures an empty text.
    const QString oszlop = idezett.match(m_message).captured(1);
    return oszlop.isEmpty() ? pontos.match(m_message).captured(1) : oszlop;
}

QString DbError::refusedReason(const std::function<QString(const QString& column)>& caption) const
{
    const auto nevvel = [this, &caption](const QString& oszlop) {
        if (!m_caption.isEmpty())
            return m_caption;
        // An empty std::function throws when called, hence the test.
        const QString nev = caption ? caption(oszlop) : QString();
        return nev.isEmpty() ? oszlop : nev;
    };
    if (m_reason)
        return m_column.isEmpty() ? m_message : QStringLiteral("a(z) „%1” mezőbe írt %2").arg(nevvel(m_column), m_message);
    if (!isRefusedValue() || m_code == SQLITE_CONSTRAINT_TRIGGER)
        return {};
    // Must come before the parsing below: refusedColumn() would return m_column too, and the
    // specific reason in m_message would be lost to the general sentence.
    if (!m_column.isEmpty())
        return QStringLiteral("a(z) „%1” mezőbe írt szöveg %2").arg(nevvel(m_column), m_message);
    if ((m_code & 0xff) == SQLITE_TOOBIG)
        return QStringLiteral("a beírt adat túl hosszú");
    const QString oszlop = refusedColumn();
    if (oszlop.isEmpty())
        return QStringLiteral("a tábla nem fogadja el a beírt adatot");
    const QString nev = nevvel(oszlop);
    if (m_message.contains(QLatin1String("length("))) {
        // "CHECK constraint failed: length("ELADONEV") <= 255": the limit told as a field's rule tells it.
        static const QRegularExpression hatar(QStringLiteral("length\\([^)]*\\)\\s*<=\\s*(\\d+)"));
        // length("Kieg") <= 20 captures "20", which tooLongReason() words as at most 20
        // characters; with no such limit found, the text is just called too long.
        const QString legfeljebb = hatar.match(m_message).captured(1);
        return QStringLiteral("a(z) „%1” mezőbe írt szöveg %2")
            .arg(nev, legfeljebb.isEmpty() ? QStringLiteral("túl hosszú") : tooLongReason(legfeljebb.toInt()));
    }
    return QStringLiteral("a(z) „%1” mező nem fogadja el a beírt adatot").arg(nev);
}

// Narrower than Ok::Elutasitott: a WriteFailed with code 0 counts there but not here.
bool DbError::isRefusedValue() const
{
    const int primary = m_code & 0xff;
    return m_kind == Kind::WriteFailed && (primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_TOOBIG);
}

} // namespace db
