#pragma once
// What the partner-window tests share: a data folder with the doubles, and
// running a step while a window is open.
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "common/OszlopRendezes.h"
#include "platform/forms/Ablak.h"
#include "shell/ProgramErtekek.h"

#include <QTimer>
#include <functional>

namespace partnerteszt {

struct Kornyezet {
    testing::DataFolder data;
    testing::TestClock clock;
    testing::ScriptedPrompts prompts;
    testing::RecordingPrinter printer;

    explicit Kornyezet(const QString& jogszint = QStringLiteral("2"))
    {
        polvex::ertekekAlaphelyzet();
        polvex::OszlopRendezesAlaphelyzet();
        auto& pe = polvex::ertekek();
        pe.ProgramMappa = data.path();
        pe.FelhasznaloNev = QStringLiteral("Teszt Elek");
        pe.FelhasznaloJogszint = jogszint;
    }
    ~Kornyezet() { forms::Ablakok::mindTorol(); }

    QStringList akciok() const
    {
        QStringList out;
        for (const auto& r : data.open(QStringLiteral("regiszt.mdb"))
                                 ->query(QStringLiteral("SELECT \"Akció\" FROM \"Regisztrálás\" ORDER BY rowid")))
            out.append(r.at(0).toString());
        return out;
    }
};

// Opens the window modally and runs `lepes` once it shows; the window is
// closed afterwards (without its exit routine) if the step left it open,
// also when a check in the step failed.
inline void nyitva(forms::Ablak& ablak, const std::function<void()>& lepes)
{
    auto kapcsolat = std::make_shared<QMetaObject::Connection>();
    *kapcsolat = QObject::connect(&ablak, &forms::Ablak::megnyitva, &ablak, [&ablak, lepes, kapcsolat] {
        QObject::disconnect(*kapcsolat);
        QTimer::singleShot(0, &ablak, [&ablak, lepes] {
            lepes();
            if (ablak.nyitva())
                ablak.bezaras();
        });
    });
    ablak.megnyitas();
    QObject::disconnect(*kapcsolat);
}

} // namespace partnerteszt
