/*
 * Places rows of existing boxes in columns and makes a heading label above each column. Boxes are
 * found by object name, and a running x carries each column's width on to the next.
 */
#include "common/FejlecesSorok.h"

#include "platform/forms/Vezerlo.h"

#include <QLabel>

namespace polvex {

namespace {
constexpr int kKoz = 6;         // between two columns
constexpr int kFejlecMagas = 18;
constexpr int kBelso = 4;       // the heading's own margin
} // namespace

int fejlecesSorok(QWidget& keret, const QList<FejlecesSor>& sorok)
{
    int jobbSzel = 0;
    for (const FejlecesSor& sor : sorok) {
        int x = sor.bal;
        for (const FejlecesOszlop& o : sor.oszlopok) {
            const QList<QWidget*> dobozok = forms::vezerlok<QWidget>(keret, o.dobozok);
            int dobozSzeles = 0;
            for (qsizetype i = 0; i < dobozok.size(); ++i)
                dobozSzeles += dobozok.at(i)->width() + (i > 0 ? kKoz : 0);
            // Skipped before the label is made, so a column whose boxes are not found leaves no
            // heading and no gap.
            if (dobozok.isEmpty())
                continue;
            auto* fejlec = new QLabel(o.felirat, &keret);
            fejlec->setObjectName(QStringLiteral("Felirat_") + o.dobozok.first());
            // Boxes 40 and 60 wide need 40 + 6 + 60 = 106; a narrower heading leaves that, and the
            // next column starts 112 further on.
            const int szeles = qMax(dobozSzeles, fejlec->sizeHint().width() + kBelso);
            fejlec->setGeometry(x, sor.felso, szeles, kFejlecMagas);
            int dx = x;
            for (QWidget* d : dobozok) {
                d->move(dx, sor.felso + kFejlecMagas);
                dx += d->width() + kKoz;
            }
            x += szeles + kKoz;
        }
        // x already includes the gap after the last column.
        jobbSzel = qMax(jobbSzel, x - kKoz);
    }
    return jobbSzel;
}

} // namespace polvex
