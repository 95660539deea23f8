#include "app/Script.h"

#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/CommandLine.h"

namespace Brivo::Kickline::App {
namespace {

bool IsNumber(const std::string& s, bool allowFraction) {
    double d = 0;
    long long n = 0;
    const char* end = s.data() + s.size();
    if (allowFraction) {
        auto [p, ec] = std::from_chars(s.data(), end, d);
        return ec == std::errc() && p == end && d >= 0;
    }
    auto [p, ec] = std::from_chars(s.data(), end, n);
    return ec == std::errc() && p == end && n >= 0;
}

bool IsCoordinate(const std::string& s) {
    double d = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    return ec == std::errc() && p == s.data() + s.size();
}

// Checks one command's shape; returns an empty string when fine.
std::string Check(const ScriptCommand& c) {
    const auto n = c.args.size();
    const std::set<std::string> phases3{"down", "up", "tap"};
    const std::set<std::string> phases{"down", "up", "move"};
    if (c.verb == "wait") {
        if (n != 1 || !IsNumber(c.args[0], true)) return "wait needs SECONDS";
    } else if (c.verb == "frames") {
        if (n != 1 || !IsNumber(c.args[0], false)) return "frames needs a count";
    } else if (c.verb == "dump" || c.verb == "screenshot" || c.verb == "press") {
        if (n != 1) return c.verb + " needs one argument";
    } else if (c.verb == "quit") {
        if (n != 0) return "quit takes no argument";
    } else if (c.verb == "key") {
        if (n != 2 || !phases3.count(c.args[0])) return "key needs down|up|tap KEYNAME";
    } else if (c.verb == "touch") {
        if (n < 2 || !phases.count(c.args[0]) || !IsNumber(c.args[1], false))
            return "touch needs down|move|up ID X Y";
        const bool up = c.args[0] == "up";
        if (up ? (n != 2 && n != 4) : n != 4) return "touch needs down|move|up ID X Y";
        for (std::size_t i = 2; i < n; ++i)
            if (!IsCoordinate(c.args[i])) return "bad coordinate '" + c.args[i] + "'";
    } else if (c.verb == "mouse") {
        if (n < 1 || !phases.count(c.args[0])) return "mouse needs down|up|move X Y";
        if (c.args[0] == "move" ? n != 3 : (n != 1 && n != 3))
            return "mouse needs down|up|move X Y";
        for (std::size_t i = 1; i < n; ++i)
            if (!IsCoordinate(c.args[i])) return "bad coordinate '" + c.args[i] + "'";
    } else {
        return "unknown command '" + c.verb + "'";
    }
    return {};
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        ScriptCommand c;
        c.line = line;
        if (!(words >> c.verb)) continue;
        for (std::string w; words >> w;)
            c.args.push_back(w);
        if (auto problem = Check(c); !problem.empty())
            throw UsageError(fileName + ":" + std::to_string(line) + ": " + problem);
        commands.push_back(std::move(c));
    }
    return commands;
}

std::vector<ScriptCommand> LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError("cannot read script " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), file.string());
}

}  // namespace Brivo::Kickline::App
