#pragma once
#include <QString>

namespace polvex {

// A command whose window this version does not have yet: the notice
// "A(z) „<caption>” funkció ebben a változatban még nem érhető el."
// (information icon, title "FIGYELEM!"); nothing else happens.
void NemElerhetoUzenet(const QString& felirat);

} // namespace polvex
