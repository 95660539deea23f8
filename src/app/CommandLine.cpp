#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace Brivo::Kickline::App {
namespace {

template <class T>
T ParseNumber(const std::string& option, const std::string& text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max)
        throw UsageError("bad value '" + text + "' for " + option);
    return value;
}

}  // namespace

std::string CommandLine::Usage() {
    return "usage: kickline [--headless] [--scene NAME] [--screen NAME] [--data-dir DIR]\n"
           "                [--assets DIR] [--size WxH] [--seed N] [--script FILE]\n"
           "                [--simulate N] [--seconds S] | --check-assets";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError("missing value for " + a);
            return args[++i];
        };
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--check-assets") {
            c.checkAssets = true;
        } else if (a == "--scene") {
            c.scene = value();
            if (c.scene.empty()) throw UsageError("empty value for --scene");
        } else if (a == "--screen") {
            c.screen = value();
            if (c.screen.empty()) throw UsageError("empty value for --screen");
        } else if (a == "--data-dir") {
            c.dataDir = value();
        } else if (a == "--assets") {
            c.assetsDir = value();
        } else if (a == "--size") {
            const std::string& v = value();
            const auto x = v.find('x');
            if (x == std::string::npos) throw UsageError("bad value '" + v + "' for --size");
            c.width = ParseNumber<int>("--size", v.substr(0, x), 64, 16384);
            c.height = ParseNumber<int>("--size", v.substr(x + 1), 64, 16384);
        } else if (a == "--seed") {
            c.seed = ParseNumber<std::uint32_t>("--seed", value(), 0,
                                                std::numeric_limits<std::uint32_t>::max());
        } else if (a == "--script") {
            c.script = value();
        } else if (a == "--simulate") {
            c.simulate = ParseNumber<int>("--simulate", value(), 1, 1000000);
        } else if (a == "--seconds") {
            c.seconds = ParseNumber<double>("--seconds", value(), 0.0, 1e7);
        } else {
            throw UsageError("unknown option '" + a + "'");
        }
    }
    return c;
}

}  // namespace Brivo::Kickline::App
