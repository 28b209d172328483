#include "reference/ArfolyamKivetekbe.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "reference/EgysegarKerekites.h"
#include "shell/MezoSegedek.h"

namespace polvex {

int ArfolyamKivetekbe(db::Recordset& ki, const QString& devizanem, double arfolyam)
{
    int sorok = 0;
    try {
        db::WriteTransaction t(ki.database());
        for (ki.moveFirst(); !ki.eof(); ki.moveNext()) {
            const double netto = NullbolSzam(ki.value(QStringLiteral("NETTO"))).szam();
            ki.edit();
            ki.setValue(QStringLiteral("Devizanem"), devizanem);
            ki.setValue(QStringLiteral("Árfolyam"), arfolyam);
            ki.setValue(QStringLiteral("DevizaÁrfolyam"), arfolyam);
            ki.setValue(QStringLiteral("NettoDevizaEgységár"), EgysegarKerekites(netto / arfolyam));
            ki.update();
            ++sorok;
        }
        t.commit();
    } catch (const db::DbError&) {
        if (ki.editMode() != db::Recordset::EditMode::None)
            ki.cancelUpdate();
        throw;
    }
    return sorok;
}

} // namespace polvex
