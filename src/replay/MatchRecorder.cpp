/*
 * Assembles a MatchRecording in three steps: the set-up from Begin, the clock and generator place
 * from OnCreated, and the frames, match length and state hash from the first update that finds the
 * match over. That update also hands the result on, and m_Done keeps it from happening twice.
 */
#include "replay/MatchRecorder.h"

#include <string>
#include <utility>

#include "gameplay/GameControl.h"
#include "gameplay/MatchCommands.h"
#include "gameplay/MatchRules.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "replay/MatchStateHash.h"

namespace Brivo::Kickline::Replay {

void MatchRecorder::Begin(MatchRecording recording) {
    // The incoming recording replaces everything, so the clock and generator place are carried
    // across it. Begin can therefore come before or after OnCreated without losing them.
    const kl::Time time = m_Recording.time;
    const kl::Random::Position random = m_Recording.random;
    m_Recording = std::move(recording);
    // The rules version is the running game's, whatever the caller passed in.
    m_Recording.rules = Gameplay::MatchRules::kVersion;
    m_Recording.time = time;
    m_Recording.random = random;
}

void MatchRecorder::OnCreated() {
    // Created last in the match's build, so this is where the scene stands when a playback
    // takes over from a build of its own.
    m_Recording.time = Ctx().time();
    m_Recording.random = Ctx().random().Where();
}

void MatchRecorder::LateUpdate() {
    if (m_Done) return;
    const Gameplay::GameControl* control = Gameplay::GameControl::m_Main.Get();
    const Gameplay::MatchCommands* commands = Gameplay::MatchCommands::m_Main.Get();
    if (!control || !commands || control->m_GameState != Gameplay::GameControl::kStateOver) return;
    m_Done = true;
    m_Recording.frames = commands->Frames();
    m_Recording.matchLength = control->MatchLimitTime;
    m_Recording.hash = MatchStateHash::Of(*control);
    Ctx().log().Write("Match recorded: " + std::to_string(m_Recording.frames.size()) +
                      " frames, state hash " + MatchStateHash::Hex(m_Recording.hash));
    // Without a keeper the match still counts as done and the kept path stays empty.
    if (m_Keep) m_KeptFile = m_Keep(m_Recording);
}

}  // namespace Brivo::Kickline::Replay
