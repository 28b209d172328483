#pragma once
#  include "../articles/Sajat.h"
