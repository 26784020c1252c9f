#pragma once
// How the viewer program ends when it ends itself before the game has closed its input; the
// game starts a new one at its next request. Ended by its input or its window, it exits with 0.
namespace helpviewer {

// An allocation failed: the page needs more memory than the viewer may hold.
constexpr int kExitOutOfMemory = 3;
// A page kept the window thread running past its bound.
constexpr int kExitBusy = 4;
// After its input ended, the window thread ran nothing for a while.
constexpr int kExitStuck = 5;

} // namespace helpviewer
