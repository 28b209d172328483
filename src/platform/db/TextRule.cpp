/*
 * Tells which characters a text may not hold, words the reason for the user, and remembers which
 * columns admit line breaks. untypeableReason() first searches the whole text for control
 * characters and only then walks it for the other faults, so a control character is reported even
 * when another fault stands before it. The column set is one static shared by the whole process:
 * setLineBreakColumns() replaces it, takesLineBreaks() reads it.
 */
#include "platform/db/TextRule.h"

#include <QSet>

namespace db {

namespace {
QSet<QString>& lineBreakColumns()
{
    static QSet<QString> columns;
    return columns;
}

// Formatting characters that turn the direction of the text around them.
bool directionControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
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

QString untypeableReason(QStringView text, bool lineBreaks)
{
    if (hasControlCharacter(text, lineBreaks))
        return controlCharacterReason();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return QStringLiteral("sor- vagy bekezdéselválasztót tartalmaz");
        if (directionControl(c.unicode()))
            return QStringLiteral("írásirány-vezérlő karaktert tartalmaz");
        // D83D followed by DE00 is a whole pair and passes; D83D at the end or before a letter is
        // refused.
        if (c.isLowSurrogate() || (c.isHighSurrogate() && (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())))
            return QStringLiteral("csonka karaktert tartalmaz (egy kétrészes karakter fele)");
        // Steps over the low half, which the next turn would otherwise refuse as unpaired.
        if (c.isHighSurrogate())
            ++i;
    }
    return {};
}

QString notTextReason()
{
    return QStringLiteral("nem szöveg");
}

QString composed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

void setLineBreakColumns(const QStringList& columns)
{
    QSet<QString> set;
    for (const QString& c : columns)
        set.insert(c.toLower());
    // A second call drops the earlier columns rather than adding to them.
    lineBreakColumns() = set;
}

bool takesLineBreaks(const QString& table, const QString& column)
{
    return !lineBreakColumns().isEmpty() && lineBreakColumns().contains((table + QLatin1Char('.') + column).toLower());
}

} // namespace db
