#pragma once
#include <QString>

namespace forms { class Ablak; }

namespace polvex {

// SegedletMegnyitas: the help button of a window. It puts the window's topic
// into `SegedletKulcs` and shows the help window modally over the window,
// which is disabled meanwhile and activated again when the help closes.
struct SegedletTag {
    enum class Nyil {
        Nincs,
        Elotte, // the arrow pointer before the help window opens
        Utana   // the arrow pointer after it closes
    };
    QString ablak;
    QString parancs; // the command's caption
    QString kulcs;   // the topic
    Nyil nyil = Nyil::Nincs;
};

namespace segedlet {
inline const SegedletTag Cikkszamform{QStringLiteral("cikkszamform"), QStringLiteral("&Segédlet"),
                                      QStringLiteral("cikkszamform")};
} // namespace segedlet

void SegedletMegnyitas(forms::Ablak& ablak, const SegedletTag& tag);

} // namespace polvex
