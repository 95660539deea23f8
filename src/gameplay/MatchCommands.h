#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "gameplay/Player.h"
#include "gameplay/UpdateOrder.h"
#include "platform/core/Component.h"
#include "platform/core/Current.h"

namespace Brivo::Kickline::Gameplay {

/// Where the match reads what the people playing it tell it: each side's commands and the
/// pause and resume, frame by frame. Live, it reads the devices and keeps what it read; playing
/// a recording back, it hands out the recorded commands instead, so both run the same match.
class MatchCommands : public kl::Component {
public:
    static constexpr int kUpdateOrder = UpdateOrder::kMatchCommands;

    /// Match events, applied between frames: the match ends up paused, or running again.
    static constexpr std::uint8_t kPause = 1;
    static constexpr std::uint8_t kResume = 2;

    /// One frame: its real step (seconds, as the engine took it), each side's command as read
    /// (0 when not read), the event applied before it began and the one applied as it ended
    /// (0: none).
    struct Frame {
        double step = 0.0;
        std::array<std::uint8_t, 2> sides{0, 0};
        std::uint8_t before = 0;
        std::uint8_t after = 0;
        bool operator==(const Frame&) const = default;
    };

    /// The commands of the running match; the latest created wins.
    static inline kl::Current<MatchCommands> m_Main;

    /// A person's command in one byte: the way run, jump, shot, shot type, facing.
    static std::uint8_t Encode(const Player::Decision& decision);
    static Player::Decision Decode(std::uint8_t code);
    /// Whether `code` is one Encode can give.
    static bool Valid(std::uint8_t code);

    /// From now on the frames come from `frames` and the devices are not read.
    void Play(std::vector<Frame> frames);
    /// Playback: the event recorded before the next frame; called just before it runs.
    void BeforeFrame();
    bool Playing() const { return m_Playing; }
    /// Frames handed out so far (playback) or recorded so far (live).
    std::size_t FramesDone() const { return m_Playing ? m_Next : m_Frames.size(); }
    const std::vector<Frame>& Frames() const { return m_Frames; }

    /// Side `side` (0 or 1) asks for its command: `live` reads the devices, unless played back.
    Player::Decision Read(int side, const std::function<Player::Decision()>& live);
    /// A pause or resume asked by the screens. Between frames (a button, a test) it takes
    /// effect at once; asked while a frame runs (a key or the focus lost, seen in an update)
    /// its screens switch at once and the clock waits for the end of that frame's updates. Either
    /// way it falls between two frames, and the recording says which side of the boundary, where a
    /// playback applies it again. Ignored while played back: the recording has its own.
    void Ask(std::uint8_t event);

    void OnCreated() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Apply(std::uint8_t event);

    kl::Current<MatchCommands>::Token m_Published;
    std::vector<Frame> m_Frames;
    std::size_t m_Next = 0;
    bool m_Playing = false;
    /// Between this component's Update and its LateUpdate.
    bool m_InFrame = false;
    /// Live: the event applied since the last frame ended, and the one waiting for the end of
    /// this frame.
    std::uint8_t m_Applied = 0;
    std::uint8_t m_Waiting = 0;
};

}  // namespace Brivo::Kickline::Gameplay
