#include "platform/db/FieldRule.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TextRule.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QLocale>
#include <QVarLengthArray>
#include <cmath>
#include <sqlite3.h>

namespace db {

namespace {
constexpr double kLargestTyped = 1e15; // a number shows with at most 15 digits

QHash<QString, FieldRule>& rules()
{
    static QHash<QString, FieldRule> r;
    return r;
}

QString key(const QString& table, const QString& column)
{
    return (table + QLatin1Char('.') + column).toLower();
}

bool digit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

bool FieldRule::takes(QChar c) const
{
    switch (characters) {
    case Characters::Any: return true;
    case Characters::NoDigits: return !digit(c);
    case Characters::Only: return only.contains(c);
    }
    return false;
}

void setFieldRules(const QList<FieldRule>& list)
{
    QHash<QString, FieldRule> r;
    for (const FieldRule& f : list)
        r.insert(key(f.table, f.column), f);
    rules() = r;
}

const FieldRule* fieldRule(const QString& table, const QString& column)
{
    if (rules().isEmpty())
        return nullptr;
    const auto it = rules().constFind(key(table, column));
    return it == rules().constEnd() ? nullptr : &it.value();
}

QString tooLargeReason()
{
    return QStringLiteral("túl nagy szám (legfeljebb 15 jegyű lehet)");
}

bool tooLarge(double number)
{
    return !(std::fabs(number) < kLargestTyped);
}

QString tooLongReason(int length)
{
    return QStringLiteral("túl hosszú (legfeljebb %1 karakter írható be)").arg(length);
}

std::optional<QString> numberFault(const FieldRule* rule, double number)
{
    if (tooLarge(number))
        return std::isfinite(number) ? tooLargeReason() : QStringLiteral("nem véges szám");
    if (!rule)
        return std::nullopt;
    if (rule->characters == FieldRule::Characters::NoDigits)
        return QStringLiteral("szám (a mezőbe nem írható számjegy)");
    if (number < 0 && !rule->takes(QLatin1Char('-')))
        return QStringLiteral("negatív szám (a mezőbe nem írható előjel)");
    if (number != std::trunc(number) && !rule->takes(QLatin1Char(',')))
        return QStringLiteral("nem egész szám (a mezőbe csak számjegy írható)");
    // As the number is typed: its digits, a sign, a decimal comma; a field
    // of some digits only ("0" to "3") takes no other.
    const QString typed = QString::number(number, 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
    for (const QChar c : typed)
        if (!rule->takes(c))
            return QStringLiteral("nem beírható szám („%1”)").arg(typed);
    // As the number shows: up to 15 significant digits, a decimal comma.
    if (rule->length != FieldRule::unlimited && QString::number(number, 'g', 15).size() > rule->length)
        return QStringLiteral("túl hosszú szám (a mezőbe legfeljebb %1 karakter írható)").arg(rule->length);
    return std::nullopt;
}

std::optional<QString> textFault(const FieldRule& rule, QStringView text)
{
    qsizetype counted = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character of two units is typed whole: judged by its units.
        if (!rule.takes(c))
            return QStringLiteral("nem beírható karaktert tartalmaz („%1”)")
                .arg(c.isSurrogate() ? text.mid(i, 2).toString() : QString(c));
        if (!(rule.commasPastLength && c == QLatin1Char(',')))
            ++counted;
    }
    if (rule.length != FieldRule::unlimited && counted > rule.length)
        return tooLongReason(rule.length);
    return std::nullopt;
}

namespace {

// What a field's rule finds wrong with a value, in its own words; a number's
// fault is told as a number's.
struct Fault {
    QString why;
    bool number = false;
};

// A number of the program: its field's rule alone (a number past the finite
// range is the file's to refuse); from outside: as typed, whatever its field.
std::optional<Fault> numberCheck(const FieldRule* rule, double number, StoredValues::Origin origin)
{
    if (origin == StoredValues::Origin::Program && (!rule || !std::isfinite(number)))
        return std::nullopt;
    if (const auto why = numberFault(rule, number))
        return Fault{*why, true};
    return std::nullopt;
}

// A text: the rule of every text in the text as it is, then its field's
// own in the text as stored (composed).
std::optional<Fault> untypeable(QStringView text, bool lineBreaks)
{
    if (const QString why = untypeableReason(text, lineBreaks); !why.isEmpty())
        return Fault{why};
    return std::nullopt;
}

std::optional<Fault> fieldTextCheck(const FieldRule* rule, QStringView stored)
{
    if (rule)
        if (const auto why = textFault(*rule, stored))
            return Fault{*why};
    return std::nullopt;
}

// The check of a value of the program's; a text is composed in `v`.
std::optional<Fault> valueCheck(const FieldRule* rule, bool lineBreaks, QVariant& v, StoredValues::Origin origin)
{
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString();
        if (auto fault = untypeable(text, lineBreaks))
            return fault;
        const QString stored = composed(text);
        if (auto fault = fieldTextCheck(rule, stored))
            return fault;
        if (stored != text)
            v = stored;
    } else if (isNumberType(v.typeId())) {
        return numberCheck(rule, v.toDouble(), origin);
    }
    return std::nullopt;
}

using Units = QVarLengthArray<char16_t, 256>;

// A text's UTF-8 bytes decoded into `units`, when each of its characters
// lies below U+0300 (the Latin letters, precomposed with their accents):
// such a text is its own composed form (no character there has another
// form, nor composes with the one before it), so the text as it stands is
// the text stored. False for any other text, and for bytes that are no
// UTF-8.
bool belowCombiningMarks(QByteArrayView utf8, Units& units)
{
    units.resize(utf8.size());
    char16_t* out = units.data();
    const auto* p = reinterpret_cast<const uchar*>(utf8.data());
    const auto* const end = p + utf8.size();
    while (p < end) {
        const uchar b = *p++;
        if (b < 0x80) {
            *out++ = b;
            continue;
        }
        // U+0080 to U+02FF: two bytes, led by 0xC2 to 0xCB.
        if (b < 0xC2 || b > 0xCB || p == end || (*p & 0xC0) != 0x80)
            return false;
        *out++ = char16_t(((b & 0x1F) << 6) | (*p++ & 0x3F));
    }
    units.resize(out - units.data());
    return true;
}

} // namespace

std::optional<QString> valueFault(const QString& table, const QString& column, const QVariant& value)
{
    QVariant v = value;
    if (const auto f = valueCheck(fieldRule(table, column), takesLineBreaks(table, column), v, StoredValues::Origin::Outside))
        return f->why;
    return std::nullopt;
}

StoredValues::StoredValues(const QString& table, const QStringList& columns, Origin origin)
    : m_table(table), m_origin(origin)
{
    m_fields.reserve(size_t(columns.size()));
    for (const QString& column : columns)
        m_fields.push_back({column.isEmpty() ? table : column, column.isEmpty() ? nullptr : fieldRule(table, column),
                            !column.isEmpty() && takesLineBreaks(table, column)});
}

StoredValues::StoredValues(const QString& table, const QList<Column>& columns, const QList<int>& fields)
    : StoredValues(table, [&] {
          QStringList names;
          for (const int f : fields)
              names.append(columns.at(f).name);
          return names;
      }())
{
}

void StoredValues::check(QVariantList& values) const
{
    for (qsizetype k = 0; k < qsizetype(m_fields.size()) && k < values.size(); ++k) {
        const Field& f = m_fields[size_t(k)];
        if (const auto fault = valueCheck(f.rule, f.lineBreaks, values[k], m_origin))
            throw DbError::refusedByRule(m_table, f.column, int(k), fault->why, fault->number);
    }
}

void StoredValues::check(Params& values) const
{
    Units units;
    for (size_t k = 0; k < m_fields.size() && k < values.size(); ++k) {
        const Field& f = m_fields[k];
        Param& p = values[k];
        std::optional<Fault> fault;
        if (const Statement* from = p.from()) {
            const int column = p.column();
            switch (p.type()) {
            case SQLITE_TEXT: {
                int length = 0;
                const char* bytes = from->bytes(column, &length);
                const QByteArrayView utf8(bytes, length);
                if (belowCombiningMarks(utf8, units)) {
                    const QStringView text(units.data(), units.size());
                    fault = untypeable(text, f.lineBreaks);
                    if (!fault)
                        fault = fieldTextCheck(f.rule, text);
                }
                else if (!utf8.isValidUtf8())
                    fault = Fault{notTextReason()};
                else
                    p.set(QString::fromUtf8(utf8));
                break;
            }
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: fault = numberCheck(f.rule, from->real(column), m_origin); break;
            default: break; // Null, a blob: as they stand
            }
        }
        if (!p.from() && !fault) {
            QVariant v = p.value();
            fault = valueCheck(f.rule, f.lineBreaks, v, m_origin);
            p.set(std::move(v));
        }
        if (fault)
            throw DbError::refusedByRule(m_table, f.column, int(k), fault->why, fault->number);
    }
}

} // namespace db
