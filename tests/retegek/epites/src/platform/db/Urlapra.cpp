// The rest of the platform stands above its database part.
#include "platform/forms/Urlap.h"
