/*
 * Stands on the database part and adds one, 2 + 1 = 3; QWidget is included but not used in the
 * sum.
 */
#pragma once
#include <QWidget>
#include "platform/db/Kapcsolat.h"
inline int urlap() { return kapcsolat() + 1; }
