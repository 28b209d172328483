#pragma once
// The world of a window test: a data folder made from the fresh databases, a
// fixed clock, scripted prompts, a recording printer, and a fresh start of the
// program-wide values, the sort counters and the window objects.
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "app/AblakLista.h"
#include "common/OszlopRendezes.h"
#include "platform/forms/Ablak.h"
#include "shell/ProgramErtekek.h"

#include <QStringList>

namespace testing {

struct AblakVilag {
    DataFolder data;
    TestClock clock;
    ScriptedPrompts prompts;
    RecordingPrinter printer;

    explicit AblakVilag(const QString& jogszint = QStringLiteral("2"), const QString& felhasznalo = {})
    {
        forms::Ablakok::mindTorol();
        polvex::ertekekAlaphelyzet();
        polvex::OszlopRendezesAlaphelyzet();
        polvex::ablakListaFelvetel();
        auto& pe = polvex::ertekek();
        pe.ProgramMappa = data.path();
        pe.FelhasznaloNev = felhasznalo;
        pe.FelhasznaloJogszint = jogszint;
    }
    ~AblakVilag() { forms::Ablakok::mindTorol(); }

    // The audit log's action texts, in the order they were written.
    QStringList akciok() const
    {
        QStringList out;
        for (const auto& r : data.open(QStringLiteral("regiszt.mdb"))
                                 ->query(QStringLiteral("SELECT \"Akció\" FROM \"Regisztrálás\" ORDER BY rowid")))
            out.append(r.at(0).toString());
        return out;
    }
};

} // namespace testing
