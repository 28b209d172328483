#pragma once
#include <QWidget>
#include "platform/db/Kapcsolat.h"
