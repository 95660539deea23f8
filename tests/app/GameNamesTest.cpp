#include "app/GameNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/core/AssetFile.h"
#include "platform/core/Log.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/ScopedEnv.h"

namespace fs = std::filesystem;
using Brivo::Kickline::App::GameNames;

namespace {

// Saved profiles must stay where earlier versions of the game put them.
TEST(GameNames, KeepTheSavedDataWhereItWas) {
    {
        const kl::test::TempDir root;
        const kl::test::ScopedEnv xdg("XDG_DATA_HOME", root.Path().c_str());
        EXPECT_EQ(kl::DataDirectory::Default(GameNames::kDataDirectory),
                  root / "Brivo" / "Kickline");
    }
    EXPECT_EQ(
        kl::DataDirectory::FromEnvironment(nullptr, "/home/p", GameNames::kDataDirectory.folder),
        fs::path("/home/p/.local/share/kickline"));
}

TEST(GameNames, NetworkOverrideKeepsItsName) {
    // Without a route table only the override can make the device reachable.
    const kl::test::ScopedEnv forced("KICKLINE_NETWORK", "lan");
    kl::Log log{kl::Log::Sink{}};
    const kl::DesktopDevice device(&log, GameNames::kNetworkOverride, "/nonexistent",
                                   "/nonexistent");
    EXPECT_EQ(device.InternetReachability(), kl::Reachability::LocalAreaNetwork);
}

// The fallback font is named, since the phone cannot list its packed assets: it must be there.
TEST(GameNames, DefaultFontIsAnAssetThatOpens) {
    EXPECT_TRUE(kl::AssetFile::Exists(fs::path(KL_TEST_ASSETS_DIR) / GameNames::kDefaultFont));
}

}  // namespace
