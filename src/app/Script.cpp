/*
 * Turns the text of an automation script into a list of commands, each checked against the verb
 * table. LoadScript reads the file in one go and passes its text to ParseScript, which throws on
 * the first bad line, so a caller gets a fully checked list or none. NeedsDrawing looks the verbs
 * up again in a finished list.
 */
#include "app/Script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/ScriptVerb.h"

namespace Brivo::Kickline::App {
namespace {

// Checks one command's shape; returns an empty string when fine.
std::string Check(const ScriptCommand& c) {
    const ScriptVerb* verb = ScriptVerb::Find(c.verb);
    if (!verb) return "unknown command '" + c.verb + "'";
    return verb->Check(c.args);
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        // The cut comes before the split into words, so a '#' inside a word ends the line too:
        // "dump a#b" leaves the argument "a".
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        ScriptCommand c;
        c.line = line;
        // Blank and comment-only lines stop here, but they were already counted.
        if (!(words >> c.verb)) continue;
        for (std::string w; words >> w;)
            c.args.push_back(w);
        if (auto problem = Check(c); !problem.empty())
            throw UsageError(fileName + ":" + std::to_string(line) + ": " + problem);
        commands.push_back(std::move(c));
    }
    return commands;
}

bool NeedsDrawing(const std::vector<ScriptCommand>& commands) {
    return std::any_of(commands.begin(), commands.end(), [](const ScriptCommand& c) {
        const ScriptVerb* verb = ScriptVerb::Find(c.verb);
        return verb && verb->draws;
    });
}

std::vector<ScriptCommand> LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError("cannot read script " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), file.string());
}

}  // namespace Brivo::Kickline::App
