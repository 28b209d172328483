#pragma once
#include <QString>
#include <QtCore/QVariant>
#include <sqlite3.h>
#include "platform/db/Sor.h"
