#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Brivo::Kickline::App {

/// One automation command: its words and where it came from.
struct ScriptCommand {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
};

/// Parses an automation script (one command a line, `#` starts a comment). Every line is checked
/// before anything runs; a bad one throws UsageError naming the file and line.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName);
std::vector<ScriptCommand> LoadScript(const std::filesystem::path& file);

/// Whether a script needs what is drawn: screenshots, and pointers that hit drawn widgets.
bool NeedsDrawing(const std::vector<ScriptCommand>& commands);

}  // namespace Brivo::Kickline::App
