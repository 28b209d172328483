// Faults the layer test must find, one include form each.
#include <reference/Tarifa.h>
