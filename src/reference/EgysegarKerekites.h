#pragma once

namespace polvex {

// The foreign-currency unit price as the rate application stores it: the
// number taken in its 15-significant-digit decimal form (as the program shows
// numbers) and rounded there to `tizedes` decimal places, halves away from
// zero. 0 places give a whole number; negative places round to tens,
// hundreds and so on. So 2.675 gives 2.68 and 1.005 gives 1.01 with 2 places,
// although neither double lies exactly on the half.
double EgysegarKerekites(double ertek, int tizedes);

// The same with the unit-price decimal places of the settings (`EgysegarTizedes`).
double EgysegarKerekites(double ertek);

} // namespace polvex
