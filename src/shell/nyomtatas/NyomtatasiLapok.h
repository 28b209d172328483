#pragma once
#include "shell/nyomtatas/NyomtatasiLap.h"

// The seven print pages. They differ only in their layout, orientation,
// printer message and print button, each given as a table of labels.
namespace polvex {

// The data sheet of one article, one page per article.
class CikkNyomFormX : public NyomtatasiLap {
    Q_OBJECT
public:
    CikkNyomFormX();
};

// The article list, 22 articles a page.
class CikkListaFormX : public NyomtatasiLap {
    Q_OBJECT
public:
    CikkListaFormX();
};

// A partner list (suppliers, recipients, customers), 22 partners a page.
class BeszallitoNyomFormX : public NyomtatasiLap {
    Q_OBJECT
public:
    BeszallitoNyomFormX();
};

// One goods owner and the stock received from him, 21 articles a page.
class ArutulajOsszNyomFormX : public NyomtatasiLap {
    Q_OBJECT
public:
    ArutulajOsszNyomFormX();
};

// One customer's purchases, 22 issue lines a page.
class VevoKivetNyomFormX : public NyomtatasiLap {
    Q_OBJECT
public:
    VevoKivetNyomFormX();
};

// One receipt document.
class BevBizNyomFormX : public NyomtatasiLap {
    Q_OBJECT
public:
    BevBizNyomFormX();
};

// One issue document.
class KivBizNyomFormX : public NyomtatasiLap {
    Q_OBJECT
public:
    KivBizNyomFormX();
};

} // namespace polvex
