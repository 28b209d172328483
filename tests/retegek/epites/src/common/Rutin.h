/*
 * Builds on the shell, one above its 2, and so carries 3 up to articles and reference.
 */
#pragma once
#include "shell/Program.h"
inline int rutin() { return program() + 1; }
