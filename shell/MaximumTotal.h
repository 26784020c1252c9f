#pragma once
// The ceiling of every game's score: a total above 999999 is announced and reset by 999999.
#include <cstdint>

namespace shell {

inline constexpr int32_t kMaximumTotal = 999999;

// Above the maximum: the "MAXIMUM EXCEEDED" message box, then the maximum is taken off once
// it has been closed. Below or at it nothing happens.
void KeepWithinMaximum(int32_t& score);

} // namespace shell
