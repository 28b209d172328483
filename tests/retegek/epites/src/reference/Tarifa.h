/*
 * Rests on the common routines as cikk() does, but adds two: 3 + 2 = 5.
 */
#pragma once
#include "common/Rutin.h"
inline int tarifa() { return rutin() + 2; }
