#pragma once
// The single-instance guard: a named per-user mutex held while a game runs.
#include <QString>
#include <cstdint>

namespace shell {

// True when a mutex of that name can be opened; any failure counts as none running.
bool AppMutexExists(const QString& name);
// Creates the named mutex, owned by the caller; if it exists already, a handle to the
// existing one. 0 when neither works.
int32_t CreateAppMutex(const QString& name);
// Releases and closes the handle and sets it to 0 (a 0 handle is harmless).
void ReleaseAppMutex(int32_t& handle);

} // namespace shell
