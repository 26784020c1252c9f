/*
 * Shows the maximum message for a score above 999999, then takes 999999 off once: 1000005 becomes
 * 6.
 */
#include "MaximumTotal.h"

#include "platform/Runtime.h"

namespace shell {

void KeepWithinMaximum(int32_t& score)
{
    if (score <= kMaximumTotal)
        return;
    platform::MsgBox(QStringLiteral("MAXIMUM TOTAL EXCEEDED!\n\nTotal will be reset."), platform::vbOKOnly,
                     QStringLiteral("MAXIMUM EXCEEDED"));
    score -= kMaximumTotal;
}

} // namespace shell
