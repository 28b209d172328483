#pragma once
#include <QString>

namespace desktop {

// Why a file could not be made, opened for writing or written (its errno),
// in words for the user: the causes that a user or the system's keeper can
// mend are named in Hungarian (a full disk, a missing right, a read-only
// disk, a folder in a file's place), any other as the system says it.
QString writeErrorText(int error);

} // namespace desktop
