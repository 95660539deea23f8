/*
 * Drives the game from script commands: each verb queues input changes or runs frames, and the
 * engine's event pump applies what is due at the start of a frame. The first failing command ends
 * the script.
 */
#include "app/AutomationDriver.h"

#include <fstream>

#include "app/KicklineGame.h"
#include "app/ScriptVerb.h"
#include "platform/core/Context.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"

namespace Brivo::Kickline::App {

AutomationDriver::AutomationDriver(KicklineGame& game, Hooks hooks)
    : m_Game(game), m_Hooks(std::move(hooks)) {
    // The queue is moved out before the walk, so an action that queues another adds to the next
    // frame's list and not to the one being walked. With a delay of 1 an action is put back with 0
    // in the first frame and runs in the second. The pump holds this driver's address, so the
    // driver must not move or go away while frames run.
    m_Game.Engine().SetEventPump([this](kl::Input& input) {
        auto due = std::move(m_Queue);
        m_Queue.clear();
        for (auto& p : due) {
            if (p.delay <= 0)
                p.action(input);
            else
                m_Queue.push_back({p.delay - 1, std::move(p.action)});
        }
        if (m_Hooks.afterInput) m_Hooks.afterInput(input);
    });
}

void AutomationDriver::Queue(std::function<void(kl::Input&)> action, int delay) {
    m_Queue.push_back({delay, std::move(action)});
}

void AutomationDriver::Frame() {
    m_Game.Engine().Frame(kFrameStep);
}

int AutomationDriver::Run(const std::vector<ScriptCommand>& commands, std::string& error) {
    for (const auto& c : commands) {
        // A requested quit is a normal end: the remaining commands are skipped and the result is
        // 0.
        if (m_Quit || m_Game.Engine().QuitRequested()) break;
        if (auto problem = Execute(c); !problem.empty()) {
            error = ScriptMessage(c.file, c.line, c.verb + ": " + problem);
            return 2;
        }
    }
    return 0;
}

void AutomationDriver::RunFrames(long long count) {
    for (long long i = 0; i < count && !m_Game.Engine().QuitRequested(); ++i)
        Frame();
}

std::string AutomationDriver::Execute(const ScriptCommand& c) {
    const ScriptVerb* verb = ScriptVerb::Find(c.verb);
    if (!verb) return "unknown command";
    // Parsed scripts are checked already; this keeps a hand-made command from misreading.
    if (auto problem = verb->Check(c.args); !problem.empty()) return problem;
    return verb->run(*this, c.args);
}

std::string AutomationDriver::SwitchLanguage(const std::string& name) {
    kl::Localization& languages = m_Game.Engine().Ctx().localization();
    const auto code = kl::LanguageFromName(name);
    if (!code || !languages.Languages().Find(*code))
        return "'" + name + "' is not in the language list";
    if (m_Game.Engine().Ctx().time().frameCount == 0) Frame();
    if (!languages.SwitchLanguage(*code)) return "language " + name + " has no texts";
    return {};
}

std::string AutomationDriver::WriteDump(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << m_Game.Dump().dump(2) << '\n';
    // Closing flushes the buffer, so a write that fails late, as on a full disk, shows in the
    // stream's state before it is tested.
    out.close();
    if (!out) return "cannot write " + file.string();
    return {};
}

}  // namespace Brivo::Kickline::App
