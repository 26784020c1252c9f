/*
 * Disables the window, lets pending events run so the queued input is dropped, then enables the
 * window again.
 */
#include "shell/QueuedInput.h"

#include "platform/Form.h"
#include "platform/Runtime.h"

namespace shell {

void DropQueuedInputThenEnable(platform::Form& window)
{
    window.setInputEnabled(false);
    platform::DoEvents();
    window.setInputEnabled(true);
}

} // namespace shell
