#pragma once
// The world of a window test: a data folder made from the fresh databases, a
// fixed clock, scripted prompts, a recording printer, and a fresh start of the
// program-wide values, the sort counters and the window objects.
#include "Ablakteszt.h"
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "app/AblakLista.h"
#include "common/OszlopRendezes.h"
#include "platform/forms/Ablak.h"
#include "shell/ProgramErtekek.h"

#include <QStringList>
#include <functional>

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

    // The first column of a query on a file, Null shown as "<Null>".
    QStringList oszlop(const QString& file, const QString& sql, const QVariantList& params = {}) const
    {
        QStringList out;
        for (const auto& r : data.open(file)->query(sql, params))
            out.append(r.at(0).isNull() ? QStringLiteral("<Null>") : r.at(0).toString());
        return out;
    }

    // How a window still open after the test's steps is closed: by its close
    // box (its exit routine runs; a window that its exit keeps open is then
    // shut), or shut without its exit routine.
    enum class Maradek { Bezarogomb, Kenyszer };

    // Opens the window of the run modally (or lets `nyitas` open it, as a
    // menu or another window does) and runs `lepes` once it shows.
    template <typename T>
    T& nyit(std::function<void(T&)> lepes, Maradek maradek = Maradek::Bezarogomb, std::function<void()> nyitas = {})
    {
        auto& w = forms::Ablakok::peldany<T>();
        auto c = amikorNyitva(w, [&w, lepes, maradek] {
            if (lepes)
                lepes(w);
            if (w.isVisible() && maradek == Maradek::Kenyszer)
                w.SetQui(0);
            if (w.isVisible())
                w.close();
            // An exit whose store failed keeps the window open on the
            // typing: the test's steps are over, so it is shut unstored.
            if (w.isVisible()) {
                w.SetQui(0);
                w.close();
            }
        });
        if (nyitas)
            nyitas();
        else
            w.megnyitas();
        QObject::disconnect(c);
        return w;
    }
};

} // namespace testing
