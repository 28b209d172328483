#include "reference/ArfolyamKivetekbe.h"

#include "platform/db/Recordset.h"
#include "reference/EgysegarKerekites.h"
#include "shell/MezoSegedek.h"

namespace polvex {

int ArfolyamKivetekbe(db::Recordset& ki, const QString& devizanem, double arfolyam)
{
    // The net prices are read and the lines written in one transaction, a
    // statement for each, prepared once.
    return ki.updateAll({QStringLiteral("NETTO")},
                        {QStringLiteral("Devizanem"), QStringLiteral("Árfolyam"), QStringLiteral("DevizaÁrfolyam"),
                         QStringLiteral("NettoDevizaEgységár")},
                        [&](const QVariantList& sor) {
                            const double netto = NullbolSzam(sor.at(0)).szam();
                            return QVariantList{devizanem, arfolyam, arfolyam, EgysegarKerekites(netto / arfolyam)};
                        });
}

} // namespace polvex
