#include "../reference/Tarifa.h"
