#include "common/KulsoErtekek.h"

#include "common/DobozRutinok.h"
#include "platform/db/TextRule.h"

namespace polvex {

namespace {

struct SzamDoboz {
    const char* tabla;
    const char* oszlop;
    Szuro szuro;
    int hossz = 0; // the box's maximum, 0: none
};

// As the windows' tables of boxes (and their forms' maximum lengths) have them.
const SzamDoboz kSzamDobozok[] = {
    // cikkszamform: Text4 and Text19, Text8, Text9, Text11, Text12, Text15
    // and Text24, Text20, Text21, Text26, Text27, Text37, Text38, Text40,
    // Text42, Text44, Text45, Text47, Text59.
    {"Cikkszám", "NettoSuly", Szuro::SzamSzuro},
    {"Cikkszám", "NETTO", Szuro::SzamSzuro},
    {"Cikkszám", "AFA", Szuro::SzamSzuro},
    {"Cikkszám", "BRUTTO", Szuro::SzamSzuro},
    {"Cikkszám", "BESZNETTO", Szuro::SzamSzuro},
    {"Cikkszám", "ARRESSZAZA", Szuro::SzamSzuro},
    {"Cikkszám", "BruttoSuly", Szuro::SzamSzuro},
    {"Cikkszám", "KulonosMennyiseg", Szuro::SzamSzuro},
    {"Cikkszám", "JOVEDEKADO", Szuro::SzamSzuro},
    {"Cikkszám", "FOGYASZTOA", Szuro::SzamSzuro},
    {"Cikkszám", "Árfolyam", Szuro::SzamSzuro},
    {"Cikkszám", "NettoDevizaEgységár", Szuro::SzamSzuro},
    {"Cikkszám", "BruttoDevizaEgységár", Szuro::SzamSzuro},
    {"Cikkszám", "KVTDKedvezmény", Szuro::SzamSzuro, 3},
    {"Cikkszám", "TermékdijTételDeviza", Szuro::SzamSzuro, 3},
    {"Cikkszám", "TermékdíjTétel", Szuro::SzamSzuro},
    {"Cikkszám", "EgységnyiSúly", Szuro::SzamSzuro},
    {"Cikkszám", "NAVAtvallaltOsszeg", Szuro::ElojelesSzamSzuro, 6},
    // UjZirFormX: Text5, Text7, Text8, Text9, Text10, Text92.
    {"BEVET", "MENNYISEG", Szuro::ElojelesSzamSzuro},
    {"BEVET", "NETTO", Szuro::ElojelesSzamSzuro},
    {"BEVET", "AFA", Szuro::SzamjegySzuro, 2},
    {"BEVET", "BESZERZAR", Szuro::ElojelesSzamSzuro},
    {"BEVET", "AFABESZ", Szuro::ElojelesSzamSzuro, 2},
    {"BEVET", "NAVAtvallaltOsszeg", Szuro::ElojelesSzamSzuro, 5},
};

} // namespace

SzamDobozSzabaly::SzamDobozSzabaly(const QString& tabla, const QString& oszlop)
{
    for (const SzamDoboz& d : kSzamDobozok)
        if (tabla.compare(QString::fromUtf8(d.tabla), Qt::CaseInsensitive) == 0
            && oszlop.compare(QString::fromUtf8(d.oszlop), Qt::CaseInsensitive) == 0)
            m_dobozok.append({int(d.szuro), d.hossz});
}

std::optional<QString> SzamDobozSzabaly::hiba(double szam) const
{
    for (const auto& [szuro, hossz] : m_dobozok)
        if (auto ok = beirhatatlanSzam(szam, Szuro(szuro), hossz))
            return ok;
    // Every box takes the 15 digits at most.
    return beirhatatlanSzam(szam, Szuro::ElojelesSzamSzuro);
}

std::optional<QString> szamDobozHiba(const QString& tabla, const QString& oszlop, double szam)
{
    return SzamDobozSzabaly(tabla, oszlop).hiba(szam);
}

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
