#pragma once
#include <QDateTime>

namespace shell {
// Waits, processing no window message, until the clock's whole seconds have advanced by
// `seconds` since t0 (a clock set back waits until it is again that far past t0).
// Sleeps in short steps rather than spinning.
void WaitWholeSeconds(const QDateTime& t0, int seconds);
}
