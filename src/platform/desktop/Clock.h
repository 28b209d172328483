#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace desktop {

// The computer's clock; tests fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    // The same as milliseconds since the epoch, quick enough to ask at
    // every step of a walk.
    virtual qint64 msecs() const { return QDateTime::currentMSecsSinceEpoch(); }
    QDate today() const { return now().date(); }
    QTime time() const { return now().time(); }
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime at) : m_at(std::move(at)) {}
    QDateTime now() const override { return m_at; }
    qint64 msecs() const override { return m_at.toMSecsSinceEpoch(); }
    void set(const QDateTime& at) { m_at = at; }

private:
    QDateTime m_at;
};

} // namespace desktop
