/*
 * Compiles the bottom header by itself and returns its 1 unchanged.
 */
#include "platform/Alap.h"
int platformAlap() { return alap(); }
