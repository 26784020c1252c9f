#include "shell/QueuedInput.h"

#include "platform/Form.h"
#include "platform/Runtime.h"

namespace shell {

void DropQueuedInput(platform::Form& window)
{
    window.setEnabled(false);
    platform::DoEvents();
    window.setEnabled(true);
}

} // namespace shell
