/*
 * Returns the shell header's 2 through a function with external linkage.
 */
#include "shell/Program.h"
int shellProgram() { return program(); }
