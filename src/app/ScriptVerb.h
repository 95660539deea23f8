#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brivo::Kickline::App {

class AutomationDriver;

/// What one argument of an automation command must be.
struct ScriptArg {
    enum class Kind {
        Word,        ///< any word
        Choice,      ///< one of `choices`
        Count,       ///< a whole number, 0 or more
        Id,          ///< a whole number from 0 that fits an int (a touch id)
        Seconds,     ///< a number, 0 or more
        Coordinate,  ///< any number; a line of the right shape with a bad one names it
    };
    Kind kind = Kind::Word;
    std::string_view choices{};  ///< for Choice: the words allowed, separated by '|'
};

/// The conversions the verbs make, for an argument that passed `Check` as that kind.
struct ScriptValue {
    static long long Count(const std::string& s);
    static int Id(const std::string& s);
    /// Whole frames of the driver's fixed step.
    static long long SecondsAsFrames(const std::string& s);
    static float Coordinate(const std::string& s);
};

/// One automation verb: the argument lists it accepts, the message for a line that fits none of
/// them, whether it needs the screen drawn (screenshots, and pointers that hit drawn widgets),
/// and what it does. Every verb is one row of `All()`.
struct ScriptVerb {
    /// Runs the verb; returns an error message, empty on success.
    using Action = std::string (*)(AutomationDriver& driver, const std::vector<std::string>& args);

    std::string_view name;
    std::vector<std::vector<ScriptArg>> forms;
    std::string_view usage;
    bool draws = false;
    Action run = nullptr;

    /// Empty when `args` fit one of the forms, else the problem.
    std::string Check(const std::vector<std::string>& args) const;
    /// The form `args` fit, or null (what `Check` judges by).
    const std::vector<ScriptArg>* FormOf(const std::vector<std::string>& args) const;

    static std::span<const ScriptVerb> All();
    /// The verb called `name`, or null.
    static const ScriptVerb* Find(std::string_view name);
};

}  // namespace Brivo::Kickline::App
