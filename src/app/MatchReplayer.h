#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "replay/MatchRecording.h"

namespace Brivo::Kickline::Gameplay {
class GameControl;
class MatchCommands;
}  // namespace Brivo::Kickline::Gameplay

namespace Brivo::Kickline::App {

class KicklineGame;

/// Plays a recording back: puts its set-up in the profile (in memory only), builds its match
/// scene, puts the clock and the generator where they stood when it was recorded, then runs one
/// engine frame per recorded frame with the recorded step while the match reads the recorded
/// commands (Gameplay::MatchCommands).
class MatchReplayer {
public:
    /// Throws Replay::RecordingError naming `name` for a set-up this game cannot build (a scene,
    /// team or ball it does not have).
    MatchReplayer(KicklineGame& game, Replay::MatchRecording recording, const std::string& name);

    /// Plays the next recorded frame; false once every one is played, or once the match scene
    /// is gone (left from the pause screen).
    bool Step();
    std::size_t FramesLeft() const;
    /// Where the match stands now (Replay::MatchStateHash).
    std::uint64_t StateHash() const;
    const Replay::MatchRecording& Recording() const { return m_Recording; }

private:
    KicklineGame& m_Game;
    Replay::MatchRecording m_Recording;
    Gameplay::GameControl* m_Control = nullptr;
    Gameplay::MatchCommands* m_Commands = nullptr;
    std::size_t m_Played = 0;
};

/// `--replay FILE`: reads and plays the recording and prints the state hash it ended on to
/// `out`, with whether it is the one recorded. `beforeFrame` (a window's pacing) runs before
/// each frame and stops the playback when it answers false. Returns 0 when the hash is the one
/// recorded (or the playback was stopped), 1 when not, 2 for a recording that cannot be played
/// (the message on `err`).
int RunReplay(KicklineGame& game, const std::string& file, std::ostream& out, std::ostream& err,
              const std::function<bool()>& beforeFrame = {});

}  // namespace Brivo::Kickline::App
