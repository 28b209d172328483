#pragma once
// What the partner-window tests share: a data folder with the doubles, and
// running a step while a window is open.
#include "AblakVilag.h"
#include "Ablakteszt.h"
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

using testing::nyitva;

} // namespace partnerteszt
