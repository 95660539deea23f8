#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Device.h"

namespace kl {

class Log;

/// The computer the game runs on (Linux desktop). Reachability comes from the kernel's IPv4 route
/// table and interface state; nothing is sent. The game names an environment variable that
/// overrides it (`<variable>=none|carrier|lan`), for trying its no-internet handling by hand.
class DesktopDevice : public Device {
public:
    /// `overrideVariable` names the environment variable that forces the reachability (empty:
    /// none does). `routeFile` and `netClassDir` stand in for /proc/net/route and
    /// /sys/class/net in tests. `log` may be null.
    DesktopDevice(Log* log, std::string overrideVariable,
                  std::filesystem::path routeFile = "/proc/net/route",
                  std::filesystem::path netClassDir = "/sys/class/net");

    PlatformKind Platform() const override { return PlatformKind::Other; }
    /// LocalAreaNetwork when a default route is up on an interface that is up, else
    /// NotReachable; the override variable wins when set to a known value.
    Reachability InternetReachability() const override;
    LocalDateTime Now() const override;
    /// Hands http and https URLs to the desktop's browser; anything else is refused and logged.
    /// With the browser off, or when SDL finds no opener, nothing opens: logged, and false.
    bool OpenUrl(const std::string& url) override;
    /// Headless runs and their tests keep the browser off: nothing is launched on the machine.
    void SetBrowserEnabled(bool enabled) { m_BrowserEnabled = enabled; }
    void Quit() override { m_QuitRequested = true; }
    bool QuitRequested() const override { return m_QuitRequested; }

    /// What a value of the override variable asks for; nothing for null or an unknown value.
    static std::optional<Reachability> ParseOverride(const char* value);
    /// Whether OpenUrl would open `url`: http(s), a host part, no spaces or control characters.
    static bool IsOpenableUrl(std::string_view url);
    /// The local clock read through the C library (the phone's too).
    static LocalDateTime LocalNow();

private:
    bool HasDefaultRoute() const;
    bool InterfaceUp(const std::string& name) const;

    /// The value of the override variable, or null when unset or unnamed.
    const char* OverrideValue() const;

    Log* m_Log;
    std::string m_OverrideVariable;
    std::filesystem::path m_RouteFile;
    std::filesystem::path m_NetClassDir;
    bool m_QuitRequested = false;
    bool m_BrowserEnabled = true;
};

}  // namespace kl
