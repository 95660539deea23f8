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
    // A second running copy on the same profile, or one that cannot lock it, plays on but never
    // saves over another copy's progress.
    if (!s.store->TakeDirectoryLock())
        std::cerr << "kickline: " << s.store->ReadOnlyReason()
                  << "; this copy will not save its progress\n";
}

}  // namespace Brivo::Kickline::App
