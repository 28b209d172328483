// The programs stand above every folder.
#include <articles/Sajat.h>
#include "maintenance/Dobrix.cpp"
#include "../reference/Tarifa.h"
