#pragma once

#include <string>

namespace kl {

enum class PlatformKind { Other, Android };

/// Internet reachability as the device reports it; nothing is sent to find out.
enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

struct LocalDateTime {
    int year = 2026;
    int month = 1;      // 1..12
    int day = 1;        // 1..31
    int dayOfYear = 1;  // 1..366
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// What the game asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;
    virtual PlatformKind Platform() const = 0;
    virtual Reachability InternetReachability() const = 0;
    virtual LocalDateTime Now() const = 0;
    /// Hands a web address to whatever opens it here (a browser, the phone's viewer). False,
    /// with the reason logged, when nothing took it: the caller shows the address instead.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Opens the game's page in the app store's own client: `storeLink` in the store's URI
    /// scheme, `storePackage` the client's package. False where there is no such client or it
    /// could not be asked (the caller may open the web page instead).
    virtual bool OpenStorePage(const std::string& storeLink, const std::string& storePackage) {
        (void)storeLink;
        (void)storePackage;
        return false;
    }
    /// Keeps the screen from dimming while a match is played (phones); the desktop's screen
    /// saver is already held off for the whole run.
    virtual void KeepScreenOn(bool on) { (void)on; }
    /// Asks the application to quit at the end of the frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace kl
