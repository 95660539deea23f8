#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace kl::test {

/// Sets (or, given null, unsets) an environment variable for one scope and restores it after.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const char* value) : m_Name(std::move(name)) {
        if (const char* old = std::getenv(m_Name.c_str())) m_Old = old;
        Set(value);
    }
    ~ScopedEnv() { Set(m_Old ? m_Old->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void Set(const char* value) const {
        if (value) {
            ::setenv(m_Name.c_str(), value, 1);
        } else {
            ::unsetenv(m_Name.c_str());
        }
    }

private:
    std::string m_Name;
    std::optional<std::string> m_Old;
};

}  // namespace kl::test
