#pragma once
#include "DataFolder.h"
#include "platform/forms/Ablak.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace testing {

// Runs `lepes` every time the window has opened, once its modal event loop
// runs; `lepes` closes the window (a button), or the test would wait.
inline QMetaObject::Connection amikorNyitva(forms::Ablak& ablak, std::function<void()> lepes)
{
    return QObject::connect(&ablak, &forms::Ablak::megnyitva, &ablak,
                            [lepes = std::move(lepes)] { QTimer::singleShot(0, lepes); });
}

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

// A control of the window by its name, and what a box, a label or a menu
// item of it shows or does.
template <typename T>
T* vezerlo(QWidget& w, const char* nev)
{
    T* c = w.findChild<T*>(QLatin1String(nev));
    if (!c)
        qWarning("no control %s", nev);
    return c;
}
inline QString szoveg(QWidget& w, const char* nev) { return vezerlo<QLineEdit>(w, nev)->text(); }
inline QString cimke(QWidget& w, const char* nev) { return vezerlo<QLabel>(w, nev)->text(); }
inline void menu(QWidget& w, const char* nev) { vezerlo<QAction>(w, nev)->trigger(); }

// The login on the main window, as the user gives it: the name typed into
// the list, the password into its box, "OK-Belépés". By default the service
// account of the tests' installation (DataFolder).
inline void belepes(QWidget& fo, const QString& nev = QStringLiteral("zuh"),
                    const QString& jelszo = QLatin1String(DataFolder::kSzervizJelszo))
{
    fo.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(nev);
    fo.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(jelszo);
    fo.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}

// Opens the editor of a grid's cell as a user does (the cell made current,
// then edited), its text selected, and returns it; nullptr where the cell
// opens none.
inline QLineEdit* cellaSzerkeszto(QAbstractItemView& racs, const QModelIndex& cella)
{
    racs.setCurrentIndex(cella);
    racs.edit(cella);
    auto* szerkeszto = qobject_cast<QLineEdit*>(racs.indexWidget(cella));
    if (szerkeszto)
        szerkeszto->selectAll();
    return szerkeszto;
}

// Clicks a button of the window by its name.
inline void kattint(QWidget& ablak, const char* gomb)
{
    auto* b = ablak.findChild<QAbstractButton*>(QLatin1String(gomb));
    QVERIFY2(b, gomb);
    QVERIFY2(b->isVisible() && b->isEnabled(), gomb);
    b->click();
}

} // namespace testing
