#pragma once
// What the partner-window tests share: a data folder with the doubles, and
// running a step while a window is open.
#include "AblakVilag.h"
#include "platform/forms/Ablak.h"
#include "shell/ProgramErtekek.h"

#include <QTimer>
#include <functional>

namespace partnerteszt {

struct Kornyezet : testing::AblakVilag {
    explicit Kornyezet(const QString& jogszint = QStringLiteral("2"))
        : AblakVilag(jogszint, QStringLiteral("Teszt Elek"))
    {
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
