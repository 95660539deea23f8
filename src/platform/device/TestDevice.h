/*
 * Stands in for a real device in tests: its queries return public fields that the test sets, and
 * its actions are stored in other public fields for the test to check. Nothing changes by itself,
 * so `now` stays put until the test moves it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace kl {

/// A device whose answers a test sets.
class TestDevice : public Device {
public:
    PlatformKind platform = PlatformKind::Other;
    Reachability reachability = Reachability::LocalAreaNetwork;
    LocalDateTime now{};
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    bool screenKeptOn = false;
    std::vector<std::string> storePages;  // "link package" of each store page opened
    bool storeClientInstalled = true;

    PlatformKind Platform() const override { return platform; }
    Reachability InternetReachability() const override { return reachability; }
    LocalDateTime Now() const override { return now; }
    bool opensUrls = true;  // false: no browser, nothing opens

    bool OpenUrl(const std::string& url) override {
        if (!opensUrls) return false;
        openedUrls.push_back(url);
        return true;
    }
    // With the client missing nothing is recorded, so `storePages` holds just the requests that
    // were taken; link and package are joined by one space.
    bool OpenStorePage(const std::string& storeLink, const std::string& storePackage) override {
        if (!storeClientInstalled) return false;
        storePages.push_back(storeLink + " " + storePackage);
        return true;
    }
    void KeepScreenOn(bool on) override { screenKeptOn = on; }
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
};

}  // namespace kl
