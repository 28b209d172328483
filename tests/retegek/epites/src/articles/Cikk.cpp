/*
 * Adds a value from two layers, 4 + 1 = 5; "Cikk.h" is found beside this file, the platform path
 * from the source root.
 */
#include "Cikk.h"
#include "platform/Alap.h"
int articlesCikk() { return cikk() + alap(); }
