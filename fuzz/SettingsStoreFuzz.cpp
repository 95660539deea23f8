// The profile store: any bytes in settings.json load without a fault, and what loads saves and
// loads back the same.
#include <cstdint>
#include <cstdlib>

#include "FuzzDir.h"
#include "platform/store/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = fuzz::Dir() / "store";
    std::filesystem::remove_all(dir);
    fuzz::Write(dir / "settings.json", data, size);
    kl::SettingsStore store(dir, nullptr);
    const auto loaded = store.Values();
    if (!store.Save()) return 0;  // too large to save: refused, old file kept
    const kl::SettingsStore again(dir, nullptr);
    if (again.Values() != loaded) std::abort();
    return 0;
}
