/*
 * Builds a GameCase from a script and the JSON file beside it, refusing bad input before anything
 * is run. Load derives the case file's path from the script's, parses it, rejects unknown keys and
 * then reads each known key, leaving the field's default where a key is absent. Args turns the
 * command line into words and Expectation::FromJson reads each check. Problems in the contents
 * surface as std::invalid_argument, with the case file's path put in front on the way out.
 */
#include "GameCase.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace e2e {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Load refuses other keys, and its error message repeats this list by hand, so the two change
// together.
const std::set<std::string> kKeys{"args", "setup", "exit", "timeout", "expect"};
// The runner gives these itself: a second one on the command line would quietly win.
const std::set<std::string> kRunnerOptions{"--headless", "--data-dir", "--script"};

// A string is split at white space with no regard for quotes: "--a 7" becomes two words. An
// argument that itself contains a space has to be given in the list form, whose elements are kept
// whole.
std::vector<std::string> Args(const Json& args) {
    std::vector<std::string> words;
    if (args.is_string()) {
        std::istringstream in(args.get<std::string>());
        for (std::string w; in >> w;)
            words.push_back(w);
    } else if (args.is_array()) {
        for (const auto& w : args) {
            if (!w.is_string()) throw std::invalid_argument("\"args\" holds only strings");
            words.push_back(w.get<std::string>());
        }
    } else {
        throw std::invalid_argument("\"args\" is a string or a list of strings");
    }
    for (const auto& w : words)
        if (kRunnerOptions.count(w))
            throw std::invalid_argument("\"args\" must not give " + w +
                                        ": the runner passes --headless, --data-dir and --script");
    return words;
}

}  // namespace

GameCase GameCase::Load(const fs::path& scriptPath) {
    GameCase c;
    // The game is started from inside the run folder, so a relative script path would no longer
    // lead to the script there.
    c.script = fs::absolute(scriptPath);
    c.name = c.script.stem().string();
    if (c.script.extension() != ".txt" || !fs::is_regular_file(c.script))
        throw std::invalid_argument(c.script.string() + ": expected an automation script .txt");
    // Works on a copy, so `c.script` keeps its .txt: "a/walk.txt" leads to "a/walk.json".
    const fs::path caseFile = fs::path(c.script).replace_extension(".json");
    std::ifstream in(caseFile);
    if (!in)
        throw std::invalid_argument(caseFile.string() +
                                    ": missing; every script has one ({} when the run only has "
                                    "to end with exit code 0)");
    // Returns the exception and leaves the `throw` to the caller, where it is plain to see that
    // control ends.
    auto fail = [&](const std::string& what) {
        return std::invalid_argument(caseFile.string() + ": " + what);
    };
    Json doc;
    try {
        doc = Json::parse(in, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        throw fail(std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) throw fail("expected an object");
    for (const auto& [key, value] : doc.items())
        if (!kKeys.count(key))
            throw fail("unknown key \"" + key + "\" (known: args, setup, exit, timeout, expect)");

    // The checks below and in Args and FromJson don't know the file's name; the handler at the end
    // adds it for all of them.
    try {
        if (doc.contains("args")) c.args = Args(doc["args"]);
        if (doc.contains("setup")) {
            if (!doc["setup"].is_object())
                throw std::invalid_argument("\"setup\" maps paths to contents");
            for (const auto& [path, content] : doc["setup"].items()) {
                // These paths are joined to the run folder and written there, and joining an
                // absolute path would replace the folder altogether.
                if (fs::path(path).is_absolute() || path.find("..") != std::string::npos)
                    throw std::invalid_argument("setup file " + path +
                                                " must stay inside the run folder");
                // A string is written as it stands (so broken files can be set up); anything
                // else as JSON.
                c.setup[path] =
                    content.is_string() ? content.get<std::string>() : content.dump(2) + "\n";
            }
        }
        if (doc.contains("exit")) {
            if (!doc["exit"].is_number_integer())
                throw std::invalid_argument("\"exit\" is the expected exit code");
            c.exitCode = doc["exit"].get<int>();
        }
        if (doc.contains("timeout")) {
            // Refuses negative and fractional numbers, which the parser does not store as
            // unsigned.
            if (!doc["timeout"].is_number_unsigned())
                throw std::invalid_argument("\"timeout\" is whole seconds");
            c.timeout = std::chrono::seconds(doc["timeout"].get<int>());
        }
        if (doc.contains("expect")) {
            if (!doc["expect"].is_array()) throw std::invalid_argument("\"expect\" is a list");
            // Counted from 1, as in the runner's failure messages, so the same number means the
            // same entry in both.
            int index = 0;
            for (const auto& entry : doc["expect"]) {
                ++index;
                try {
                    c.expectations.push_back(Expectation::FromJson(entry));
                } catch (const std::invalid_argument& e) {
                    // The outer handler wraps this once more, giving "walk.json: expectation 2
                    // {...}: ..." for a fault in the second entry.
                    throw std::invalid_argument("expectation " + std::to_string(index) + " " +
                                                entry.dump() + ": " + e.what());
                }
            }
        }
    } catch (const std::invalid_argument& e) {
        throw fail(e.what());
    }
    return c;
}

}  // namespace e2e
