#include "shell/modMutex.h"

#include "platform/NamedMutex.h"

namespace shell {

bool AppMutexExists(const QString& name)
{
    const int32_t h = platform::OpenMutex(name);
    if (h == 0) return false;
    platform::CloseHandle(h);
    return true;
}

int32_t CreateAppMutex(const QString& name)
{
    int32_t h = platform::CreateMutex(true, name);
    if (platform::GetLastError() == platform::ERROR_ALREADY_EXISTS) {
        platform::CloseHandle(h);
        h = platform::OpenMutex(name);
    }
    return h;
}

void ReleaseAppMutex(int32_t& handle)
{
    platform::ReleaseMutex(handle);
    platform::CloseHandle(handle);
    handle = 0;
}

} // namespace shell
