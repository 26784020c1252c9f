#pragma once
// The one clock of the program: date/time now, blocking sleeps and the timer controls'
// scheduling. Tests put a VirtualClock in place so pauses cost no real time.
#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Timer;

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // Blocking sleep that processes no window message (the Sleep role).
    virtual void sleep(int ms) = 0;
    // Milliseconds on a monotonic count, for pauses measured by code.
    virtual qint64 elapsedMs() = 0;
    virtual void timerChanged(Timer* timer) = 0;
    virtual void timerGone(Timer* timer) = 0;
    // Runs the timers that are due (virtual clock only; Qt runs the real ones).
    virtual void runDueTimers() {}
};

Clock& clock();
// Puts a clock in place (nullptr = the real one again). The caller keeps ownership.
void setClock(Clock* c);

class RealClock : public Clock {
public:
    QDateTime now() override;
    void sleep(int ms) override;
    qint64 elapsedMs() override;
    void timerChanged(Timer* timer) override;
    void timerGone(Timer* timer) override;
};

// Time moves only when told: sleep() advances at once, advance() also fires due timers
// in due order, and DoEvents() fires the timers that are due at the current time.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0)));
    QDateTime now() override;
    void sleep(int ms) override;
    qint64 elapsedMs() override { return m_ms; }
    void timerChanged(Timer* timer) override;
    void timerGone(Timer* timer) override;
    void runDueTimers() override;

    void advance(qint64 ms);          // moves time, firing due timers on the way
    void setNow(const QDateTime& t);  // sets the wall clock (e.g. back) without moving elapsed time
    qint64 sleptMs() const { return m_slept; }  // total of sleep() calls
    std::vector<int> sleeps;                    // every sleep(ms) asked for, in order
    std::function<void(int)> onSleep;           // called before each sleep advances time

private:
    struct Entry { Timer* timer; qint64 due; };
    std::vector<Entry> m_timers;
    QDateTime m_start;
    qint64 m_wallOffset = 0;
    qint64 m_ms = 0;
    qint64 m_slept = 0;
};

// The timer control: Interval (ms), Enabled, and the Timer event.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;
    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    void fire() { emit Tick(); }
    QString Tag;                   // free text for the window's own use
    QObject* realTimer = nullptr;  // the RealClock's QTimer
signals:
    void Tick();
private:
    int m_interval = 0;
    bool m_enabled = false;
};

} // namespace platform
