#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Brivo::Kickline::App {

/// One automation command: its words and where it came from.
struct ScriptCommand {
    std::string verb;
    std::vector<std::string> args;
    std::string file;
    int line = 0;
};

/// A message about one line of a script, in the one form every script error takes:
/// "FILE:LINE: message".
std::string ScriptMessage(const std::string& fileName, int line, const std::string& message);

/// Parses an automation script (one command a line, `#` starts a comment; a UTF-8 byte-order
/// mark before the first line is skipped). Every line is checked before anything runs; a bad
/// one throws UsageError naming the file and line.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName);
/// Reads and parses `file`; throws UsageError naming it when it is not a readable regular file.
std::vector<ScriptCommand> LoadScript(const std::filesystem::path& file);

/// Whether a script needs what is drawn: screenshots, and pointers that hit drawn widgets.
bool NeedsDrawing(const std::vector<ScriptCommand>& commands);

}  // namespace Brivo::Kickline::App
