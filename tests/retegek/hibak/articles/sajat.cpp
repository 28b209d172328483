// Includes the layers allow.
#include "Sajat.h"
#include <QString>
#include "platform/Ok.h"
#include "../shell/Program.h"
  #  include <common/Fel.h>
// #include "reference/Tarifa.h"
