#include "common/KulsoErtekek.h"

#include "platform/db/TextRule.h"

namespace polvex {

QString ertekHiba(int sor, const QString& mezo, const QString& ok, const QVariant& ertek)
{
    QString lathato;
    if (ertek.typeId() == QMetaType::QByteArray)
        lathato = QStringLiteral("bináris adat");
    else
        for (const QChar c : ertek.toString())
            lathato += !db::isControlCharacter(c) ? QString(c)
                       : c == QChar(0)              ? QStringLiteral("\\0")
                                                    : QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    if (lathato.size() > 40)
        lathato = lathato.left(40) + QStringLiteral("…");
    return QStringLiteral("a(z) %1. sor %2 mezője %3: „%4”").arg(sor).arg(mezo, ok, lathato);
}

} // namespace polvex
