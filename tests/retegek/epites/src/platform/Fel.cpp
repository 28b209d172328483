// The platform knows nothing of the program above it.
#include "shell/Program.h"
