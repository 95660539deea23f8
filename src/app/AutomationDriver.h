#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/core/Vec.h"

namespace kl {
class Input;
class ScriptedAdService;
class ScriptedDevice;
}  // namespace kl

namespace Brivo::Kickline::App {

class KicklineGame;

/// Runs automation commands against the game with a fixed frame step. Input commands take
/// effect in the next frame; `key tap` holds a key for exactly one frame. Touch and mouse
/// coordinates are screen pixels with the origin at the bottom-left, as the engine's input uses.
class AutomationDriver {
public:
    static constexpr double kFrameStep = 1.0 / 60.0;

    /// What the driver cannot do on its own (drawing and pressing need the renderer and the
    /// widgets); each returns an error message, empty on success.
    struct Hooks {
        std::function<std::string(const std::filesystem::path&)> screenshot;
        /// Where a press on the object at `path` lands (screen pixels, origin bottom-left).
        std::function<std::string(const std::string& path, kl::Vec2& point)> pressPoint;
        /// True while the object at `path` is still moving into place (an entry animation):
        /// a press waits for it, as a player waits for a panel to arrive.
        std::function<bool(const std::string& path)> settling;
        /// Runs after the queued input of each frame is applied (the pointer router).
        std::function<void(kl::Input&)> afterInput;
        /// The phone a script may pretend to be (`platform`, `internet`, `ads`); null: none.
        kl::ScriptedDevice* device = nullptr;
        kl::ScriptedAdService* ads = nullptr;
    };

    AutomationDriver(KicklineGame& game, Hooks hooks);

    /// Runs every command; returns the process exit code (0, or 2 after a failed command, whose
    /// message, "FILE:LINE: verb: problem", goes to `error`).
    int Run(const std::vector<ScriptCommand>& commands, std::string& error);

    // What the verbs (ScriptVerb.cpp) act through.

    /// Runs one frame, applying queued input first.
    void Frame();
    /// Runs up to `count` frames, fewer when something asks the game to quit.
    void RunFrames(long long count);
    /// Queues an input change for the next frame (or `delay` frames later).
    void Queue(std::function<void(kl::Input&)> action, int delay = 0);
    /// Writes the state dump to `file`; the problem when it cannot be written, else empty.
    std::string WriteDump(const std::filesystem::path& file);
    /// Switches the interface language to the listed language `name` ("FA"), as the main menu's
    /// language control would; the problem, else empty. At the very start of a run the first
    /// frame comes first, so the scene's start-up (a first run starts in the default language)
    /// does not undo it.
    std::string SwitchLanguage(const std::string& name);
    /// Ends the run after the current command.
    void Stop() { m_Quit = true; }
    const Hooks& GetHooks() const { return m_Hooks; }

private:
    std::string Execute(const ScriptCommand& c);

    struct Pending {
        int delay;
        std::function<void(kl::Input&)> action;
    };
    KicklineGame& m_Game;
    Hooks m_Hooks;
    std::vector<Pending> m_Queue;
    bool m_Quit = false;
};

}  // namespace Brivo::Kickline::App
