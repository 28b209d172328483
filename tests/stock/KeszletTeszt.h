#pragma once
// What the tests of the stock query and the stock-taking share: the test
// world, articles and movement lines put into it, and a window's controls
// by their names.
#include "AblakVilag.h"
#include "Ablakteszt.h"
#include "common/Alapbeallitasok.h"
#include "platform/forms/Ablak.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <functional>

namespace keszletteszt {

inline const QString kBetarol = QStringLiteral("betarol.mdb");
inline const QString kPolvex = QStringLiteral("polvex.qxb");

struct Vilag : testing::AblakVilag {
    explicit Vilag(const QString& jogszint = QStringLiteral("2")) : AblakVilag(jogszint) { polvex::alapBeallitasok(); }

    QDate ma() const { return clock.today(); }

    // An article: number, name and any other columns by name.
    qint64 cikk(const QString& szam, const QString& nev, QVariantMap tobbi = {}) const
    {
        tobbi.insert(QStringLiteral("cikkszám"), szam);
        tobbi.insert(QStringLiteral("megnevezés"), nev);
        return data.insert(kBetarol, QStringLiteral("Cikkszám"), tobbi);
    }
    // A receipt ("BEVET") or issue ("KIVET") line; the date column is given
    // by `nap` (today when invalid).
    qint64 sor(const char* tabla, const QString& nev, double mennyiseg, QVariantMap tobbi = {}, QDate nap = {}) const
    {
        const bool bevet = QLatin1String(tabla) == QLatin1String("BEVET");
        tobbi.insert(QStringLiteral("MEGNEVEZES"), nev);
        tobbi.insert(QStringLiteral("MENNYISEG"), mennyiseg);
        tobbi.insert(bevet ? QStringLiteral("BEDATUM") : QStringLiteral("KIDATUM"), nap.isValid() ? nap : ma());
        return data.insert(kPolvex, QLatin1String(tabla), tobbi);
    }
};

using testing::cimke;
using testing::menu;
using testing::nyitva;
using testing::vezerlo;

} // namespace keszletteszt
