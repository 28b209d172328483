#include "platform/db/FieldRule.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TextRule.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QLocale>
#include <cmath>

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
        return QStringLiteral("túl hosszú (legfeljebb %1 karakter írható be)").arg(rule.length);
    return std::nullopt;
}

std::optional<QString> valueFault(const QString& table, const QString& column, const QVariant& value)
{
    const FieldRule* rule = fieldRule(table, column);
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (const QString why = untypeableReason(text, takesLineBreaks(table, column)); !why.isEmpty())
            return why;
        return rule ? textFault(*rule, composed(text)) : std::nullopt;
    }
    if (isNumberType(value.typeId()))
        return numberFault(rule, value.toDouble());
    return std::nullopt;
}

StoredValues::StoredValues(const QString& table, const QStringList& columns)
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
        QVariant& v = values[k];
        if (v.typeId() == QMetaType::QString) {
            const QString text = v.toString();
            if (const QString why = untypeableReason(text, f.lineBreaks); !why.isEmpty())
                throw DbError::refusedText(f.column, why);
            QString stored = composed(text);
            if (f.rule)
                if (const auto why = textFault(*f.rule, stored))
                    throw DbError::refusedText(f.column, *why);
            if (stored != text)
                v = stored;
        } else if (f.rule && isNumberType(v.typeId()) && std::isfinite(v.toDouble())) {
            // (A number past the finite range is the file's to refuse.)
            if (const auto why = numberFault(f.rule, v.toDouble()))
                throw DbError::refusedValue(QStringLiteral("érték ") + *why, f.column);
        }
    }
}

} // namespace db
