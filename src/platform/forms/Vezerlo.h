#pragma once
// The controls that a window's tables name (the bound boxes, the buttons of
// a tool bar, the boxes that a command empties): looked up by their object
// names once, when the window is built, and kept as pointers. A name that
// the form lacks, or that names another kind of control, stops the window
// there with an error naming both, instead of a null pointer met later in
// a command.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <stdexcept>

namespace forms {

// A control that a window's table names and its form does not have (or has
// as another kind of control): a fault of the program.
class HianyzoVezerlo : public std::logic_error {
public:
    HianyzoVezerlo(const QObject& ablak, const QString& nev, const char* fajta);
};

namespace detail {
inline QString vezerloNev(const QString& nev) { return nev; }
inline QString vezerloNev(const char* nev) { return QString::fromUtf8(nev); }
} // namespace detail

// The control of that name and kind among all the descendants of `ablak`.
template <typename T>
T& vezerlo(const QObject& ablak, const QString& nev)
{
    if (T* v = ablak.findChild<T*>(nev))
        return *v;
    throw HianyzoVezerlo(ablak, nev, T::staticMetaObject.className());
}
template <typename T>
T& vezerlo(const QObject& ablak, const char* nev)
{
    return vezerlo<T>(ablak, QString::fromUtf8(nev));
}

// The controls of a table, in the table's order: the i-th is the control
// that the i-th row names. A row is the name itself, or `nevE` reads it from
// the row (a pointer to the row's name field).
template <typename T, typename Tabla, typename NevE = std::identity>
QList<T*> vezerlok(const QObject& ablak, const Tabla& tabla, NevE nevE = {})
{
    QList<T*> out;
    for (const auto& sor : tabla)
        out.append(&vezerlo<T>(ablak, detail::vezerloNev(std::invoke(nevE, sor))));
    return out;
}

} // namespace forms
