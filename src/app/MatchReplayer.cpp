/*
 * Rebuilds a recorded match inside a running game, plays it frame by frame and compares the state
 * it ends on with the recorded one. The constructor checks the set-up, writes it into the profile
 * and the match options, and only then loads the scene and hands over the recorded commands. Step
 * and FramesLeft share the count of played frames, and RunReplay drives them and turns the outcome
 * into an exit code.
 */
#include "app/MatchReplayer.h"

#include <ostream>
#include <utility>

#include "app/KicklineGame.h"
#include "catalog/Content.h"
#include "gameplay/GameControl.h"
#include "gameplay/MatchCommands.h"
#include "gameplay/MatchRules.h"
#include "platform/core/Context.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "profile/DataStorage.h"
#include "replay/MatchStateHash.h"
#include "replay/RecordingError.h"
#include "replay/RecordingReader.h"

namespace Brivo::Kickline::App {
namespace {

bool IsMatchScene(const std::string& scene) {
    return scene == "Scene1" || scene == "Scene2" || scene == "Gameplay";
}

// The sign is tested first, because a negative index cast to std::size_t becomes a huge number.
// With 4 entries, 3 passes while 4 and -1 fail; an empty list accepts no index.
template <class List>
bool InRange(std::int32_t index, const List& list) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

MatchReplayer::MatchReplayer(KicklineGame& game, Replay::MatchRecording recording,
                             const std::string& name)
    : m_Game(game), m_Recording(std::move(recording)) {
    // Reads the member, since the parameter `recording` has already been moved from.
    const auto& r = m_Recording;
    // Always throws, so the code after each check can rely on it having passed.
    auto refuse = [&name](const std::string& what) {
        throw Replay::RecordingError(name + ": the recorded match cannot be set up here (" + what +
                                     ")");
    };
    if (!IsMatchScene(r.scene)) refuse("no match scene \"" + r.scene + "\"");
    const Catalog::Content& content = game.Content();
    for (const auto& side : r.sides)
        if (!InRange(side.team, content.m_Teams)) refuse("no team " + std::to_string(side.team));
    if (!InRange(r.ball, content.m_Balls)) refuse("no ball " + std::to_string(r.ball));
    if (!InRange(r.field, content.m_Fields)) refuse("no pitch " + std::to_string(r.field));
    // The set-up's length in minutes whose clock the recording kicked off with.
    std::int32_t minutes = 0;
    // The recording holds seconds but the profile takes minutes, so each length from 3 to 6 is
    // converted and compared; 0 means that none matched.
    for (std::int32_t m = 3; m <= 6; ++m)
        if (Gameplay::GameControl::MatchSeconds(m) == r.matchLength) minutes = m;
    if (minutes == 0) refuse("no match length of " + std::to_string(r.matchLength) + " s");

    Catalog::DataStorage& profile = game.Profile();
    // Nothing is written until the checks above have passed, so a set-up they refuse leaves the
    // profile and the options as they were.
    profile.Team1ID = r.sides[0].team;
    profile.Team2ID = r.sides[1].team;
    profile.Team1Kit = r.sides[0].kit;
    profile.Team2Kit = r.sides[1].kit;
    profile.Ball = r.ball;
    profile.Field = r.field;
    profile.DifficultyLevel = r.level;
    profile.MatchType = r.matchType;
    profile.MatchMaxTime = minutes;
    auto& options = game.MatchOptions();
    options.side1Control = r.sides[0].control;
    options.side2Control = r.sides[1].control;
    options.side2FromProfile = false;
    options.side1Difficulty = r.sides[0].difficulty;
    options.side2Difficulty = r.sides[1].difficulty;
    options.knockOut = r.knockOut;

    auto& engine = game.Engine();
    engine.Scenes().LoadNow(r.scene);
    kl::Scene& scene = *engine.ActiveScene();
    m_Control = scene.FindComponent<Gameplay::GameControl>();
    m_Commands = scene.FindComponent<Gameplay::MatchCommands>();
    if (!m_Control || !m_Commands) refuse("the scene has no match");
    // The scene stands as it did when the recorded one was built: the clock and the generator
    // go back to where they were then.
    engine.Ctx().time() = r.time;
    // Has to follow LoadNow, so that random numbers drawn while the scene is built do not shift
    // the match's own.
    engine.Ctx().random().MoveTo(r.random);
    m_Commands->Play(r.frames);
}

bool MatchReplayer::Step() {
    if (m_Played >= m_Recording.frames.size()) return false;
    // The watcher left the match (the pause screen's way out): nothing more to play.
    if (Gameplay::MatchCommands::m_Main.Get() != m_Commands) return false;
    m_Commands->BeforeFrame();
    // m_Played moves on as the frame is handed over: with 3 frames, the calls use 0, 1 and 2, and
    // the fourth returns false.
    m_Game.Engine().Frame(m_Recording.frames[m_Played++].step);
    return true;
}

std::size_t MatchReplayer::FramesLeft() const {
    return m_Recording.frames.size() - m_Played;
}

// Asks for the current main control instead of using m_Control, so a match that was left gives 0.
std::uint64_t MatchReplayer::StateHash() const {
    const auto* control = Gameplay::GameControl::m_Main.Get();
    return control ? Replay::MatchStateHash::Of(*control) : 0;
}

int RunReplay(KicklineGame& game, const std::string& file, std::ostream& out, std::ostream& err,
              const std::function<bool()>& beforeFrame) {
    try {
        auto recording = Replay::RecordingReader::ReadFile(file, Gameplay::MatchRules::kVersion);
        MatchReplayer replayer(game, std::move(recording), file);
        // beforeFrame is asked first, and its false skips Step, so that frame still counts as
        // left. A stopped playback returns 0 without comparing hashes.
        while (replayer.FramesLeft() > 0)
            if ((beforeFrame && !beforeFrame()) || !replayer.Step()) {
                out << "replay: " << file << ": stopped with " << replayer.FramesLeft()
                    << " frames left\n";
                return 0;
            }
        const std::uint64_t hash = replayer.StateHash();
        const bool same = hash == replayer.Recording().hash;
        const std::string line =
            "replay: " + file + ": " + std::to_string(replayer.Recording().frames.size()) +
            " frames, state hash " + Replay::MatchStateHash::Hex(hash) +
            (same ? " (as recorded)"
                  : " (recorded " + Replay::MatchStateHash::Hex(replayer.Recording().hash) + ")");
        out << line << '\n';
        return same ? 0 : 1;
    } catch (const Replay::RecordingError& e) {
        err << "kickline: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace Brivo::Kickline::App
