#pragma once
// An environment variable set (or left) for as long as the guard lives, then put back as it
// was: set to its old value, or unset when it had none.
#include <QByteArray>

#include <optional>

class EnvGuard {
public:
    explicit EnvGuard(const char* name) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
    }
    EnvGuard(const char* name, const QByteArray& value) : EnvGuard(name) { qputenv(name, value); }
    ~EnvGuard()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};
