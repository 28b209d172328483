#pragma once
#include <optional>
#include <utility>

namespace polvex {

// A hand-over between two windows: the giver sets the value, the taker takes
// it once. What the taker did not take, the giver drops when the taker has
// returned, so that nothing of an earlier hand-over reaches a later, fresh
// opening of the taker.
template <typename T>
class Atadas {
public:
    void atad(T ertek) { m_ertek = std::move(ertek); }
    std::optional<T> atvesz() { return std::exchange(m_ertek, std::nullopt); }
    const std::optional<T>& ertek() const { return m_ertek; }
    bool van() const { return m_ertek.has_value(); }
    void elvet() { m_ertek.reset(); }

private:
    std::optional<T> m_ertek;
};

} // namespace polvex
