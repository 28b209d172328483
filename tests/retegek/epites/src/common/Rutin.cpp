/*
 * Gives the header a compiled unit of its own, passing on its 3.
 */
#include "common/Rutin.h"
int commonRutin() { return rutin(); }
