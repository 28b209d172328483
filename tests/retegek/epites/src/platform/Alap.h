/*
 * Bottom of the include chain, with no include of its own; inline lets many units define alap()
 * without a link clash.
 */
#pragma once
inline int alap() { return 1; }
