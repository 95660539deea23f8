#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/device/Device.h"

namespace kl {

/// The real device with the platform kind and the internet reachability that a script sets
/// (so a headless run can pretend to be a phone); everything else is the real device's.
class ScriptedDevice : public Device {
public:
    explicit ScriptedDevice(std::unique_ptr<Device> real) : m_Real(std::move(real)) {}

    std::optional<PlatformKind> platform;
    std::optional<Reachability> reachability;

    PlatformKind Platform() const override { return platform.value_or(m_Real->Platform()); }
    Reachability InternetReachability() const override {
        return reachability.value_or(m_Real->InternetReachability());
    }
    LocalDateTime Now() const override { return m_Real->Now(); }
    bool OpenUrl(const std::string& url) override { return m_Real->OpenUrl(url); }
    void Quit() override { m_Real->Quit(); }
    bool QuitRequested() const override { return m_Real->QuitRequested(); }

private:
    std::unique_ptr<Device> m_Real;
};

}  // namespace kl
