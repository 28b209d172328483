/*
 * Stands one step above the common routines: rutin() gives 3, so this gives 4.
 */
#pragma once
#include "common/Rutin.h"
inline int cikk() { return rutin() + 1; }
