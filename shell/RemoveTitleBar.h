#pragma once
namespace platform { class Form; }

namespace shell {
// Removes the window's caption; the thin border stays.
void HideTitleBar(platform::Form& form);
}
