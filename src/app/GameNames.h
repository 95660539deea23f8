#pragma once

#include "platform/device/DataDirectory.h"

namespace Brivo::Kickline::App {

/// The names the engine is given for this game. The data directory's names say where saved
/// profiles are looked for: changing them leaves every player's progress behind.
struct GameNames {
    static constexpr kl::DataDirectory::Names kDataDirectory{"Brivo", "Kickline", "kickline"};
    /// Forces the internet reachability: none, carrier or lan.
    static constexpr const char* kNetworkOverride = "KICKLINE_NETWORK";
    static constexpr const char* kWindowTitle = "Kickline";
    /// For texts that name no font. Named, not found by listing fonts/: the APK's packed assets
    /// cannot be listed.
    static constexpr const char* kDefaultFont = "fonts/Vazirmatn-Bold.ttf";
};

}  // namespace Brivo::Kickline::App
