#pragma once
// The world of a reference-window test: a data folder made from the fresh
// databases, a fixed clock, scripted prompts, and a fresh start of the
// program-wide values, the sort counters and the window objects.
#include "AblakVilag.h"
#include "Ablakteszt.h"
#include "shell/ProgramErtekek.h"

#include <QStringList>
#include <functional>

namespace testing {

struct TorzsVilag : AblakVilag {
    explicit TorzsVilag(const QString& jogszint) : AblakVilag(jogszint) {}

    // The first column of a query on a file, Null shown as "<Null>".
    QStringList oszlop(const QString& file, const QString& sql) const
    {
        QStringList out;
        for (const auto& r : data.open(file)->query(sql))
            out.append(r.at(0).isNull() ? QStringLiteral("<Null>") : r.at(0).toString());
        return out;
    }

    // How a window still open after the test's steps is closed: by its close
    // box (its exit routine runs), or shut without its exit routine.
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
