// The same, written from the including file.
#include "../reference/Tarifa.h"
