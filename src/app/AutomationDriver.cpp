#include "app/AutomationDriver.h"

#include <SDL_keyboard.h>

#include <cmath>
#include <fstream>

#include "app/KicklineGame.h"
#include "platform/input/Input.h"

namespace Brivo::Kickline::App {

AutomationDriver::AutomationDriver(KicklineGame& game, Hooks hooks)
    : m_Game(game), m_Hooks(std::move(hooks)) {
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
        if (m_Quit || m_Game.Engine().QuitRequested()) break;
        if (auto problem = Execute(c); !problem.empty()) {
            error = "line " + std::to_string(c.line) + ": " + c.verb + ": " + problem;
            return 2;
        }
    }
    return 0;
}

std::string AutomationDriver::Execute(const ScriptCommand& c) {
    const auto& a = c.args;
    if (c.verb == "wait") {
        const auto frames = static_cast<long long>(std::llround(std::stod(a[0]) / kFrameStep));
        for (long long i = 0; i < frames && !m_Game.Engine().QuitRequested(); ++i)
            Frame();
    } else if (c.verb == "frames") {
        const long long frames = std::stoll(a[0]);
        for (long long i = 0; i < frames && !m_Game.Engine().QuitRequested(); ++i)
            Frame();
    } else if (c.verb == "dump") {
        WriteDump(a[0]);
    } else if (c.verb == "quit") {
        m_Quit = true;
    } else if (c.verb == "key") {
        const SDL_Keycode key = SDL_GetKeyFromName(a[1].c_str());
        if (key == SDLK_UNKNOWN) return "unknown key '" + a[1] + "'";
        if (a[0] == "down" || a[0] == "tap") Queue([key](kl::Input& in) { in.SetKey(key, true); });
        if (a[0] == "up") Queue([key](kl::Input& in) { in.SetKey(key, false); });
        if (a[0] == "tap") {
            Queue([key](kl::Input& in) { in.SetKey(key, false); }, 1);
            Frame();
            Frame();
        }
    } else if (c.verb == "touch") {
        const int id = std::stoi(a[1]);
        if (a[0] == "up") {
            Queue([id](kl::Input& in) { in.TouchUp(id); });
        } else {
            const kl::Vec2 p = kl::Vec2{std::stof(a[2]), std::stof(a[3])};
            if (a[0] == "down")
                Queue([id, p](kl::Input& in) { in.TouchDown(id, p); });
            else
                Queue([id, p](kl::Input& in) { in.TouchMove(id, p); });
        }
    } else if (c.verb == "mouse") {
        if (a.size() == 3) {
            const kl::Vec2 p = kl::Vec2{std::stof(a[1]), std::stof(a[2])};
            Queue([p](kl::Input& in) { in.SetMousePosition(p); });
        }
        if (a[0] == "down") Queue([](kl::Input& in) { in.SetMouseButton(true); });
        if (a[0] == "up") Queue([](kl::Input& in) { in.SetMouseButton(false); });
    } else if (c.verb == "screenshot") {
        if (!m_Hooks.screenshot) return "this run does not draw";
        return m_Hooks.screenshot(a[0]);
    } else if (c.verb == "press") {
        if (!m_Hooks.pressPoint) return "this run has no pointer";
        kl::Vec2 p;
        if (auto problem = m_Hooks.pressPoint(a[0], p); !problem.empty()) return problem;
        // A real press and release: down in one frame, up in the next.
        Queue([p](kl::Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(true);
        });
        Queue([](kl::Input& in) { in.SetMouseButton(false); }, 1);
        Frame();
        Frame();
    }
    return {};
}

void AutomationDriver::WriteDump(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << m_Game.Dump().dump(2) << '\n';
    if (!out) throw std::runtime_error("cannot write dump " + file.string());
}

}  // namespace Brivo::Kickline::App
