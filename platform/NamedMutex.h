#pragma once
// A named, per-user system mutex released by the kernel when the process dies
// (an abstract-namespace socket). Handles are small positive numbers; 0 = none.
#include <QString>
#include <cstdint>

namespace platform {

constexpr uint32_t ERROR_ALREADY_EXISTS = 183;

// CreateMutex: creates (and owns) the named mutex. If one of that name exists already,
// returns a handle to it anyway and GetLastError() then reports ERROR_ALREADY_EXISTS.
// Returns 0 on failure.
int32_t CreateMutex(bool initialOwner, const QString& name);
// OpenMutex: a handle to an existing named mutex, 0 when none exists or it cannot be opened.
int32_t OpenMutex(const QString& name);
bool ReleaseMutex(int32_t handle);
bool CloseHandle(int32_t handle);
uint32_t GetLastError();

} // namespace platform
