/*
 * First step above the platform: alap() gives 1, so program() gives 2 to the layers above.
 */
#pragma once
#include "platform/Alap.h"
inline int program() { return alap() + 1; }
