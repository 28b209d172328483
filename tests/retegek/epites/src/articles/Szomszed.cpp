// A subsystem uses no other one.
#include <reference/Tarifa.h>
