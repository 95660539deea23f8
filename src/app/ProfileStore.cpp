#include "app/ProfileStore.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameNames.h"
#include "app/RunServices.h"
#include "platform/device/DataDirectory.h"
#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::App {

void AddProfileStore(RunServices& run, const CommandLine& cl) {
    kl::Services& s = run.services;
    const std::filesystem::path dataDir =
        cl.dataDir.empty() ? kl::DataDirectory::Default(GameNames::kDataDirectory) : cl.dataDir;
    s.store = std::make_unique<kl::SettingsStore>(dataDir, s.log.get());
    if (!s.store->TakeDirectoryLock())
        std::cerr << "kickline: another copy of the game is using " << dataDir.string()
                  << "; this one will not save its progress\n";
}

}  // namespace Brivo::Kickline::App
