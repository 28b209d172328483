/*
 * Measures accent ink against the font's ascent and raises a label's minimum height to fit, never
 * lowering it.
 */
#include "platform/forms/Ekezetek.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>

namespace forms {

int ekezetTobblet(const QFontMetrics& fm, const QString& szoveg)
{
    int teteje = 0;
    for (const QString& s : {QStringLiteral("ÁÉÍÓÖŐÚÜŰáéíóöőúüű"), szoveg})
        if (!s.isEmpty())
            teteje = std::max(teteje, -fm.tightBoundingRect(s).top());
    // Tops are negative above the baseline: ink reaching 14 over an ascent of 12 gives 2.
    return std::max(0, teteje - fm.ascent());
}

void ekezetHely(QLabel* felirat)
{
    felirat->ensurePolished(); // the font its style sheet gives it
    const QFontMetrics fm = felirat->fontMetrics();
    felirat->setMinimumHeight(std::max(felirat->minimumHeight(), fm.height() + 2 * ekezetTobblet(fm, felirat->text())));
}

} // namespace forms
