#pragma once
#include <QString>

class QFontMetrics;
class QLabel;

namespace forms {

// How far the accents over capitals (Á, Ö, Ő, Ű) rise above the font's
// ascent, in pixels: many faces draw them higher than the ascent that sizes
// a label, so a label just as high as its font cuts them off. 0 when the
// ascent holds them. `szoveg`: a text to measure besides the accented letters.
int ekezetTobblet(const QFontMetrics& fm, const QString& szoveg = {});

// A label whose text is vertically centred keeps its accents whole: it is
// at least its font's height with that room above and below.
void ekezetHely(QLabel* felirat);

} // namespace forms
