// Automation scripts: any text is either refused with a UsageError or every command's
// arguments convert as the driver converts them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "app/ScriptVerb.h"

using namespace Brivo::Kickline::App;

// The conversions run outside the try block, so a script that parses but then throws while
// converting ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptCommand> commands;
    try {
        commands = ParseScript(text, "fuzz.txt");
    } catch (const UsageError&) {
        // A refusal is a correct outcome, with no commands left to test.
        return 0;
    }
    for (const auto& c : commands) {
        const ScriptVerb* verb = ScriptVerb::Find(c.verb);
        if (!verb || !verb->Check(c.args).empty()) std::abort();  // parsed means checked
        // The form describes the arguments by position; looking it up and indexing it rely on
        // Check having accepted these same arguments.
        const auto* form = verb->FormOf(c.args);
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            switch ((*form)[i].kind) {
                case ScriptArg::Kind::Count:
                    // Zero passes here, as it does for ids and seconds; only a negative result is
                    // a failure.
                    if (ScriptValue::Count(c.args[i]) < 0) std::abort();
                    break;
                case ScriptArg::Kind::Id:
                    if (ScriptValue::Id(c.args[i]) < 0) std::abort();
                    break;
                case ScriptArg::Kind::Seconds:
                    if (ScriptValue::SecondsAsFrames(c.args[i]) < 0) std::abort();
                    break;
                case ScriptArg::Kind::Coordinate:
                    // Coordinates may be negative, so only infinity and NaN are failures.
                    if (!std::isfinite(ScriptValue::Coordinate(c.args[i]))) std::abort();
                    break;
                // Other kinds have no numeric conversion tested here.
                default:
                    break;
            }
        }
    }
    return 0;
}
