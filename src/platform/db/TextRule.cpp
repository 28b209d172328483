#include "platform/db/TextRule.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QSet>

namespace db {

namespace {
QSet<QString>& lineBreakColumns()
{
    static QSet<QString> columns;
    return columns;
}
} // namespace

bool isControlCharacter(QChar c)
{
    return c.category() == QChar::Other_Control;
}

bool hasControlCharacter(QStringView text, bool lineBreaks)
{
    for (const QChar c : text)
        if (isControlCharacter(c) && !(lineBreaks && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))))
            return true;
    return false;
}

QString controlCharacterReason()
{
    return QStringLiteral("vezérlőkaraktert tartalmaz (tabulátor, sortörés, vezérlőkód)");
}

void setLineBreakColumns(const QStringList& columns)
{
    QSet<QString> set;
    for (const QString& c : columns)
        set.insert(c.toLower());
    lineBreakColumns() = set;
}

void checkStoredTexts(const QString& table, const QList<Column>& columns, const QList<int>& fields,
                      const QVariantList& values)
{
    for (int k = 0; k < fields.size() && k < values.size(); ++k) {
        const QVariant& v = values.at(k);
        if (v.typeId() != QMetaType::QString)
            continue;
        const QString& column = columns.at(fields.at(k)).name;
        const bool lineBreaks = lineBreakColumns().contains((table + QLatin1Char('.') + column).toLower());
        if (hasControlCharacter(v.toString(), lineBreaks))
            throw DbError::refusedText(column, controlCharacterReason());
    }
}

} // namespace db
