// The routines stand beneath every subsystem.
#include "articles/Cikk.h"
