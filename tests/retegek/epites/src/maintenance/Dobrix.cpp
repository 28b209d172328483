/*
 * Takes its 1 straight from the platform, without going through program() or rutin().
 */
#include "platform/Alap.h"
int dobrix() { return alap(); }
