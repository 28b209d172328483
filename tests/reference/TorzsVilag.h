#pragma once
// The world of a reference-window test: the window-test world of tests/support.
#include "AblakVilag.h"

namespace testing {

struct TorzsVilag : AblakVilag {
    explicit TorzsVilag(const QString& jogszint) : AblakVilag(jogszint) {}
};

} // namespace testing
