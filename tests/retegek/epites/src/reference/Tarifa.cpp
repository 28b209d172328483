/*
 * Compiles the reference header in its own unit and returns its 5.
 */
#include "reference/Tarifa.h"
int referenceTarifa() { return tarifa(); }
