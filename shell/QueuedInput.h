#pragma once
// The end of a wait the player could not act in (a synchronous sound, the dealer's cards):
// what was clicked or pressed meanwhile belongs to the wait, not to the window that follows.
namespace platform {
class Form;
}

namespace shell {

// Takes the input queued so far while the window takes none, so none of it acts, then lets
// the window take input, whether or not it took input before. The forms runtime drops input
// that reaches a window that takes none.
void DropQueuedInputThenEnable(platform::Form& window);

} // namespace shell
