// The command line: NUL-separated arguments are either a command line or one UsageError, and
// what is accepted is in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

using namespace Brivo::Kickline::App;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    try {
        const CommandLine c = CommandLine::Parse(args);
        if (c.width < 64 || c.height < 64 ||
            static_cast<long long>(c.width) * c.height > 3840LL * 2160LL)
            std::abort();
        if (c.seconds && !std::isfinite(*c.seconds)) std::abort();
    } catch (const UsageError&) {
    }
    return 0;
}
