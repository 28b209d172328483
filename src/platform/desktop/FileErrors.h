#pragma once
#include "platform/db/WriteErrors.h"

namespace desktop {

// Why a file could not be made, opened for writing or written: the database
// layer's words (db::writeErrorText), which the desktop services share.
using db::writeErrorText;

} // namespace desktop
