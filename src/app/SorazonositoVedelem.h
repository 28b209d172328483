#pragma once

namespace polvex {

// The row-id guard (db::keepRowIdsUnique) on the data folder's files as the
// start finds them: files that the previous version made lack it, files
// renewed before it took its present form carry an earlier form. The files
// of the current folder; one that is missing is passed over.

// Whether every file carries the guard as it stands (read only).
bool sorazonositokMegvannak();
// Brings it to every file that lacks it; only while this run holds the
// folder alone (its lock taken exclusively). False when a file cannot take it.
bool sorazonositokFelvetele();
// Says once that the folder should be renewed with the maintenance tool.
void sorazonositokHianya();

} // namespace polvex
