#include <shell/Program.h>
