/*
 * Blocks until the clock's whole-second count is the given number past t0's, sleeping between
 * checks.
 */
#include "StartupWait.h"

#include "platform/Clock.h"

namespace shell {

void WaitWholeSeconds(const QDateTime& t0, int seconds)
{
    const qint64 start = t0.toSecsSinceEpoch();
    while (platform::clock().now().toSecsSinceEpoch() - start < seconds)
        platform::clock().sleep(20);
}

} // namespace shell
