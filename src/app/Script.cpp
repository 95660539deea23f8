/*
 * Reads an automation script into a list of commands without running them. LoadScript turns away
 * folders and other special files, reads the text whole and passes it to ParseScript, which strips
 * comments, splits words and stops at the first line the verb table refuses. NeedsDrawing looks
 * the verbs up again afterwards to tell whether the list needs a picture.
 */
#include "app/Script.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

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

// What some editors put before the first line of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string ScriptMessage(const std::string& fileName, int line, const std::string& message) {
    return fileName + ":" + std::to_string(line) + ": " + message;
}

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    std::string_view body = text;
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    std::istringstream in{std::string(body)};
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        // The cut falls at the first '#' anywhere, so an argument cannot hold one: `dump a#b`
        // passes on just `a`.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        // Splitting on white space also drops the carriage return of a Windows line end, which the
        // binary read keeps.
        std::istringstream words(raw);
        ScriptCommand c;
        c.file = fileName;
        c.line = line;
        // Blank and comment lines have no verb; they were counted above, so reported numbers still
        // match the file.
        if (!(words >> c.verb)) continue;
        for (std::string w; words >> w;)
            c.args.push_back(w);
        if (auto problem = Check(c); !problem.empty())
            throw UsageError(ScriptMessage(fileName, line, problem));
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
    // A folder opens as a stream that reads as empty, and a pipe may never end: either would
    // run as a script of nothing.
    std::error_code ec;
    // This overload reports through `ec` instead of throwing; a missing file passes both tests
    // below and fails at the open.
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::is_directory(status))
        throw UsageError("cannot read script " + file.string() + ": it is a folder");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw UsageError("cannot read script " + file.string() + ": not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError("cannot read script " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw UsageError("cannot read script " + file.string());
    return ParseScript(text.str(), file.string());
}

}  // namespace Brivo::Kickline::App
