#pragma once
// The receipt- and issue-window tests: articles and movement lines put into
// the test world's data folder, and the window run with the test's steps.
#include "AblakVilag.h"
#include "Ablakteszt.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>
#include <functional>

namespace mozgasteszt {

inline const QString kBetarol = QStringLiteral("betarol.mdb");
inline const QString kKitarol = QStringLiteral("kitarol.mdb");
inline const QString kPolvex = QStringLiteral("polvex.qxb");

struct Vilag : testing::AblakVilag {
    explicit Vilag(const QString& jogszint = QStringLiteral("2")) : AblakVilag(jogszint, QStringLiteral("Kovács")) {}

    qint64 cikk(const QString& szam, const QString& nev, QVariantMap tobbi = {}) const
    {
        tobbi.insert(QStringLiteral("cikkszám"), szam);
        tobbi.insert(QStringLiteral("megnevezés"), nev);
        return data.insert(kBetarol, QStringLiteral("Cikkszám"), tobbi);
    }
    qint64 sor(const char* tabla, QVariantMap ertekek) const
    {
        return data.insert(kPolvex, QLatin1String(tabla), ertekek);
    }
    qint64 bevet(const QString& nev, const QVariant& mennyiseg, QVariantMap tobbi = {}) const
    {
        tobbi.insert(QStringLiteral("MEGNEVEZES"), nev);
        tobbi.insert(QStringLiteral("MENNYISEG"), mennyiseg);
        return sor("BEVET", tobbi);
    }
    qint64 kivet(const QString& nev, const QVariant& mennyiseg, QVariantMap tobbi = {}) const
    {
        tobbi.insert(QStringLiteral("MEGNEVEZES"), nev);
        tobbi.insert(QStringLiteral("MENNYISEG"), mennyiseg);
        return sor("KIVET", tobbi);
    }
    QVariant ertek(const QString& fajl, const QString& sql, const QVariantList& p = {}) const
    {
        return data.open(fajl)->scalar(sql, p);
    }
    QList<QVariantList> sorok(const QString& fajl, const QString& sql) const { return data.open(fajl)->query(sql); }

    // Opens the window of the run modally and runs `lepes` once it shows;
    // a window still open afterwards is closed by its close box (and shut
    // without its exit routine when the exit's failed store keeps it open).
    template <typename T>
    T& nyit(std::function<void(T&)> lepes = {})
    {
        auto& w = forms::Ablakok::peldany<T>();
        auto c = testing::amikorNyitva(w, [&w, lepes] {
            if (lepes)
                lepes(w);
            if (w.isVisible())
                w.close();
            if (w.isVisible()) {
                w.SetQui(0);
                w.close();
            }
        });
        w.megnyitas();
        QObject::disconnect(c);
        return w;
    }
};

using testing::cimke;
using testing::szoveg;
using testing::vezerlo;
inline QLineEdit* doboz(QWidget& w, const char* nev) { return vezerlo<QLineEdit>(w, nev); }
inline void menu(QWidget& w, const char* nev)
{
    QAction* a = w.findChild<QMenuBar*>(QStringLiteral("menuSor"))->findChild<QAction*>(QLatin1String(nev));
    QVERIFY2(a, nev);
    a->trigger();
}
// A double-click on a row of a grid: the row made current, then the view's double-click.
inline void duplaKattintas(QWidget& w, const char* racs, int sor)
{
    auto* v = vezerlo<QTableView>(w, racs);
    const QModelIndex cella = v->model()->index(sor, 0);
    v->scrollTo(cella);
    v->setCurrentIndex(cella);
    // The view's own signal: a synthesized double-click depends on the
    // timing of the clicks before it.
    emit v->doubleClicked(cella);
}
// Typing into a box as the keyboard does: focus first, every key through the filters.
inline void gepel(QWidget& w, const char* nev, const QString& mit)
{
    QLineEdit* e = doboz(w, nev);
    e->setFocus();
    QTest::keyClicks(e, mit);
}

} // namespace mozgasteszt
