#pragma once

namespace polvex {

// The indexes that the lists of this version read, on the data folder's files
// as the start finds them: a folder made by an earlier version lacks those
// added since, which the maintenance tool's renewal brings, and a start that
// holds the folder alone brings as well. Each index as the fresh copy of its
// file (the program folder's Data/) carries it, made where the working file
// has its table and no index of that name; a file that is none of the
// program's, or is missing, is passed over, and one that cannot take an index
// now (another workstation's lock, a column of its own missing) keeps the
// lists' slower way. Only while this run holds the folder alone.
void listaIndexekFelvetele();

} // namespace polvex
