#include "../common/Fel.h"
#include "platform/Ok.h"
