#pragma once
#include "platform/forms/Ablak.h"

#include <QAbstractButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace testing {

// Runs `lepes` every time the window has opened, once its modal event loop
// runs; `lepes` closes the window (a button), or the test would wait.
inline QMetaObject::Connection amikorNyitva(forms::Ablak& ablak, std::function<void()> lepes)
{
    return QObject::connect(&ablak, &forms::Ablak::megnyitva, &ablak,
                            [lepes = std::move(lepes)] { QTimer::singleShot(0, lepes); });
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
