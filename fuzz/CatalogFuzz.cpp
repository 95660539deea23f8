// The catalogue loader and its checks: any file is either a catalogue or one CatalogError.
#include <cstdint>

#include "FuzzDir.h"
#include "catalog/CatalogLoader.h"
#include "catalog/Content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::Dir() / "catalog.json";
    fuzz::Write(file, data, size);
    try {
        const auto content = Brivo::Kickline::Catalog::LoadCatalog(file);
        (void)content;
    } catch (const Brivo::Kickline::Catalog::CatalogError&) {
    }
    return 0;
}
