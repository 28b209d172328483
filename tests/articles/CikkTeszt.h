#pragma once
// What the article-window tests of the hand-overs, the prints and the import
// share: a data folder with the doubles, articles put into it, and running
// steps while the window is open.
#include "AblakVilag.h"
#include "Ablakteszt.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace cikkteszt {

inline const QString kBetarol = QStringLiteral("betarol.mdb");
inline const QString kCikk = QStringLiteral("Cikkszám");
inline const QString kPolvex = QStringLiteral("polvex.qxb");

struct Kornyezet : testing::AblakVilag {
    using AblakVilag::AblakVilag;

    // An article: its number, name and unit, and any other columns by name.
    qint64 cikk(const QString& szam, const QString& nev, QVariantMap tobbi = {}) const
    {
        tobbi.insert(QStringLiteral("cikkszám"), szam);
        tobbi.insert(QStringLiteral("megnevezés"), nev);
        if (!tobbi.contains(QStringLiteral("mennyiségi egység")))
            tobbi.insert(QStringLiteral("mennyiségi egység"), QStringLiteral("db"));
        return data.insert(kBetarol, kCikk, tobbi);
    }
    // "Cikk 01" .. "Cikk <n>", numbered C-01 .., in name order.
    void cikkek(int n) const
    {
        for (int i = 1; i <= n; ++i)
            cikk(QStringLiteral("C-%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Cikk %1").arg(i, 2, 10, QLatin1Char('0')));
    }
    // A receipt (BEVET) or issue (KIVET) line of a goods code and name.
    void mozgas(const char* tabla, const QString& arukod, const QString& nev, double mennyiseg) const
    {
        data.insert(kPolvex, QLatin1String(tabla),
                    {{QStringLiteral("ARUKOD"), arukod}, {QStringLiteral("MEGNEVEZES"), nev},
                     {QStringLiteral("MENNYISEG"), mennyiseg}});
    }
    QVariant tarolt(const QString& oszlop, const QString& szam) const
    {
        return data.open(kBetarol)->scalar(
            QStringLiteral("SELECT \"%1\" FROM \"Cikkszám\" WHERE \"cikkszám\" = ?").arg(oszlop), {szam});
    }
};

using testing::cimke;
using testing::menu;
using testing::szoveg;
using testing::vezerlo;

// Opens the window modally and runs `lepes` once it shows; the window is shut
// afterwards (without its exit routine) if the step left it open, so that a
// failed check never hangs.
inline void nyitva(forms::Ablak& ablak, const std::function<void()>& lepes)
{
    auto kapcsolat = std::make_shared<QMetaObject::Connection>();
    *kapcsolat = QObject::connect(&ablak, &forms::Ablak::megnyitva, &ablak, [&ablak, lepes, kapcsolat] {
        QObject::disconnect(*kapcsolat);
        QTimer::singleShot(0, &ablak, [&ablak, lepes] {
            lepes();
            if (ablak.isVisible()) {
                ablak.SetQui(0);
                ablak.close();
            }
        });
    });
    ablak.megnyitas();
    QObject::disconnect(*kapcsolat);
}

} // namespace cikkteszt
