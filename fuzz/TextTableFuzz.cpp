// Text tables: any strings.json is a table or one error naming the file; formatting any text
// with any values ends.
#include <cstdint>
#include <stdexcept>

#include "FuzzDir.h"
#include "ui/kit/TextTable.h"

using namespace Brivo::Kickline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Write(UI::TextTable::FileOf(fuzz::Dir(), "XX"), data, size);
    try {
        const auto table = UI::TextTable::Load(fuzz::Dir(), "XX");
        // A value that contains its own mark must not make Format loop.
        (void)table.Format("a", {{"name", "{name}{name}"}, {"x", ""}});
    } catch (const std::runtime_error&) {
    }
    return 0;
}
