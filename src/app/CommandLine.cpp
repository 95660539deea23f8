/*
 * Turns the argument list into a CommandLine, or throws UsageError with a message naming the
 * option at fault. Parse walks the arguments once, handing numbers and sizes to helpers that
 * accept a text only if the whole of it is used. Rules that involve several options are tested
 * after the walk, so the order in which they were typed does not matter.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <type_traits>

namespace Brivo::Kickline::App {
namespace {

// A frame bigger than 4K costs seconds and gigabytes to draw; nobody plays at that size.
constexpr long long kMaxPixels = 3840LL * 2160LL;

// Both ends of the range are allowed. from_chars skips no leading blanks and takes no plus sign,
// and for an unsigned type no minus, so "--seed -1" is refused and does not wrap to a huge seed.
template <class T>
T ParseNumber(const std::string& option, const std::string& text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The end must be reached as well: for an int, "12abc" parses as 12 and stops at the "a",
    // which would otherwise pass.
    bool ok = ec == std::errc() && ptr == end;
    // from_chars reads "nan" as a number, and NaN compares false with both limits, so the range
    // test below would let it through.
    if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
    if (!ok || value < min || value > max) {
        std::ostringstream range;
        range << min << " to " << max;
        throw UsageError("bad value '" + text + "' for " + option + " (a number from " +
                         range.str() + ")");
    }
    return value;
}

// Splits at the first "x", so "1280x720x2" leaves "720x2" as the height and is refused. The two
// results are written after every test has passed; a throw leaves the caller's size as it was.
void ParseSize(const std::string& v, int& width, int& height) {
    const std::string bad = "bad value '" + v + "' for --size";
    const auto x = v.find('x');
    int w = 0;
    int h = 0;
    const auto whole = [](const std::string& s, int& out) {
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && ec == std::errc() && ptr == s.data() + s.size();
    };
    // The npos test must come first, since x + 1 would wrap round to 0 for a text without an "x".
    if (x == std::string::npos || !whole(v.substr(0, x), w) || !whole(v.substr(x + 1), h))
        throw UsageError(bad + " (WIDTHxHEIGHT in pixels, e.g. 1280x720)");
    if (w < 64 || h < 64 || w > 16384 || h > 16384)
        throw UsageError(bad + " (each side from 64 to 16384 pixels)");
    // The sides can each be in range and the area still too big: 3840x2160 is exactly the limit of
    // 8294400 pixels, 16384x506 fits below it, and 16384x507 does not.
    if (static_cast<long long>(w) * h > kMaxPixels)
        throw UsageError(bad + " (at most " + std::to_string(kMaxPixels) +
                         " pixels in all, e.g. 3840x2160)");
    width = w;
    height = h;
}

}  // namespace

std::string CommandLine::Usage() {
    return "usage: kickline [--headless] [--scene NAME] [--screen NAME] [--data-dir DIR]\n"
           "                [--assets DIR] [--size WxH] [--seed N] [--script FILE]\n"
           "                [--simulate N] [--replay FILE] [--seconds S] [--debug-controls]\n"
           "                [--renderer auto|gpu|software]\n"
           "       kickline --check-assets | --help | --version";
}

// The option texts here and in Usage are written by hand, so an option added to Parse has to be
// added to both.
std::string CommandLine::Help() {
    return Usage() +
           "\n\n"
           "Plays Kickline in a window, or headless (no window, no sound device) for scripts.\n"
           "\n"
           "  --headless                no window and no audio device; offscreen drawing\n"
           "  --scene NAME              start in scene NAME (MainMenu, Scene1, Scene2, Splash)\n"
           "  --screen NAME             show screen NAME of that scene in place of its own\n"
           "  --data-dir DIR            where settings.json (the saved profile) lives\n"
           "  --assets DIR              the assets folder\n"
           "  --size WxH                window or offscreen size in pixels (default 1280x720)\n"
           "  --seed N                  seed the random generator\n"
           "  --script FILE             run automation commands, then quit (--headless only)\n"
           "  --simulate N              play N matches computer against computer, one JSON\n"
           "                            line each on standard output\n"
           "  --replay FILE             play a match recording back (in a window, or\n"
           "                            --headless) and print the state hash it ends on\n"
           "  --seconds S               headless without a script: stop after S seconds\n"
           "  --debug-controls          show the development controls for test scripts\n"
           "  --renderer auto|gpu|software   the window's renderer (default auto)\n"
           "  --check-assets            validate every data file and asset, exit 0 or 1\n"
           "  --help, -h                show this and exit\n"
           "  --version                 show the game's name and version and exit\n"
           "\n"
           "The log goes to standard error. Exit codes: 0 fine, 1 a bad data file or asset,\n"
           "2 a bad option or script line (named as FILE:LINE:).";
}

std::string CommandLine::Version() {
    return std::string("Kickline ") + KL_VERSION;
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The reference keeps naming the option after value() has moved i on to the option's
        // value.
        const std::string& a = args[i];
        // An option's value: there, not empty, and not the next option (`--scene --seconds 1`
        // lost the scene's name), and each option once, since a second would silently win.
        auto value = [&]() -> const std::string& {
            if (!given.insert(a).second) throw UsageError(a + " given twice");
            // Two dashes mark the next option, so a value with one dash gets through: "--scene -h"
            // takes "-h" as the scene's name.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
                throw UsageError(a + " needs a value");
            if (args[i + 1].empty()) throw UsageError("empty value for " + a);
            // Advancing the loop's own index keeps the value from being read as an option in the
            // next round.
            return args[++i];
        };
        // Parsing goes on after this, so "--help" followed by an unknown option is still an error.
        // Options without a value may be repeated, since they just set the same flag again.
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--version") {
            c.version = true;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--check-assets") {
            c.checkAssets = true;
        } else if (a == "--scene") {
            c.scene = value();
        } else if (a == "--screen") {
            c.screen = value();
        } else if (a == "--data-dir") {
            c.dataDir = value();
        } else if (a == "--assets") {
            c.assetsDir = value();
        } else if (a == "--size") {
            ParseSize(value(), c.width, c.height);
        } else if (a == "--seed") {
            c.seed = ParseNumber<std::uint32_t>("--seed", value(), 0,
                                                std::numeric_limits<std::uint32_t>::max());
        } else if (a == "--script") {
            c.script = value();
        } else if (a == "--simulate") {
            // The minimum of 1 keeps 0 free to mean that no simulation was asked for, which the
            // replay test below relies on.
            c.simulate = ParseNumber<int>("--simulate", value(), 1, 1000000);
        } else if (a == "--replay") {
            c.replay = value();
        } else if (a == "--seconds") {
            c.seconds = ParseNumber<double>("--seconds", value(), 0.0, 1e7);
        } else if (a == "--renderer") {
            c.renderer = value();
            if (c.renderer != "auto" && c.renderer != "gpu" && c.renderer != "software")
                throw UsageError("bad value '" + c.renderer +
                                 "' for --renderer (auto, gpu or software)");
        } else if (a == "--debug-controls") {
            c.debugControls = true;
        } else {
            throw UsageError("unknown option '" + a + "'");
        }
    }
    // A window is played by hand; a script would be read and then quietly never run.
    if (!c.script.empty() && !c.headless && !c.help && !c.version)
        throw UsageError("--script runs only with --headless");
    // Unlike the script rule above, this one makes no exception for --help or --version. With both
    // --simulate and --script given, the message names --simulate.
    if (!c.replay.empty() && (c.simulate || !c.script.empty()))
        throw UsageError(std::string("--replay plays one recording; it does not go with ") +
                         (c.simulate ? "--simulate" : "--script"));
    return c;
}

}  // namespace Brivo::Kickline::App
