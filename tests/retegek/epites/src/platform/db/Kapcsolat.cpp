/*
 * Passes on the header's 2 from a compiled function, which needs Qt Core.
 */
#include "platform/db/Kapcsolat.h"
int dbKapcsolat() { return kapcsolat(); }
