// Dobrix shares only the platform with PolvexW.
#include "common/Rutin.h"
