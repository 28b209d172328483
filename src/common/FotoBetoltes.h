#pragma once
#include <QString>

class QLabel;

namespace polvex {

// A picture named by a photo-path field into a picture box. An empty path
// clears the box; a path that names no loadable picture (a missing file, a
// file that is no picture) leaves the picture shown before, and the result
// is false. "\" in a stored path counts as the separator.
bool FotoBetoltes(QLabel& kep, const QString& utvonal);

} // namespace polvex
