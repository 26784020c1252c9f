#include "RemoveTitleBar.h"

#include "platform/Form.h"

namespace shell {

void HideTitleBar(platform::Form& form)
{
    // Our windows are created without a system caption; what remains is to keep the thin
    // border that the window draws itself.
    form.setWindowFlag(Qt::FramelessWindowHint, true);
    form.setThinBorder(true);
}

} // namespace shell
