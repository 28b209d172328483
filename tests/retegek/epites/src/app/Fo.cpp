/*
 * Joins the articles and reference branches at the top of the chain: 4 + 5 gives 9.
 */
#include "articles/Cikk.h"
#include "reference/Tarifa.h"
int fo() { return cikk() + tarifa(); }
