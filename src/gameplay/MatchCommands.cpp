/*
 * Records each frame's commands, or replays them: Update opens a frame, Read stores or hands out a
 * side's command, and LateUpdate closes the frame and applies its closing event. m_InFrame tells
 * Read and Ask whether a frame is open. Play switches from appending to m_Frames to stepping
 * through it with m_Next.
 */
#include "gameplay/MatchCommands.h"

#include <utility>

#include "gameplay/GameControl.h"
#include "gameplay/GoalReplay.h"
#include "platform/core/Context.h"

namespace Brivo::Kickline::Gameplay {
namespace {

constexpr std::uint8_t kLeft = 1;
constexpr std::uint8_t kRight = 2;
constexpr std::uint8_t kJump = 1u << 2;
constexpr std::uint8_t kShoot = 1u << 3;
constexpr int kShotTypeShift = 4;  // two bits: shot type + 1 (-1 keeps the character's own)
constexpr std::uint8_t kFaceAttack = 1u << 6;

}  // namespace

// Only the sign of input.x survives and input.y is dropped. Read returns the live decision
// uncoded, so one carrying more than this byte holds would play back differently. Running right
// while shooting with type 1 gives 2 + 8 + (2 << 4) = 42.
std::uint8_t MatchCommands::Encode(const Player::Decision& d) {
    std::uint8_t code = d.input.x < 0.0f ? kLeft : d.input.x > 0.0f ? kRight : 0;
    if (d.jump) code |= kJump;
    if (d.shoot) code |= kShoot;
    const int type = d.shotType < -1 ? -1 : d.shotType > 1 ? 1 : d.shotType;
    code |= static_cast<std::uint8_t>((type + 1) << kShotTypeShift);
    if (d.faceAttack) code |= kFaceAttack;
    return code;
}

Player::Decision MatchCommands::Decode(std::uint8_t code) {
    Player::Decision d;
    const int way = code & 3;
    d.input = {way == kLeft ? -1.0f : way == kRight ? 1.0f : 0.0f, 0.0f};
    d.jump = (code & kJump) != 0;
    d.shoot = (code & kShoot) != 0;
    d.shotType = ((code >> kShotTypeShift) & 3) - 1;
    d.faceAttack = (code & kFaceAttack) != 0;
    return d;
}

// Rejects left and right together, shot type bits of 3 (the type is clamped to -1..1, so stored as
// 0..2) and the unused top bit.
bool MatchCommands::Valid(std::uint8_t code) {
    return (code & 3) != 3 && ((code >> kShotTypeShift) & 3) != 3 && (code & 0x80) == 0;
}

void MatchCommands::OnCreated() {
    m_Published = m_Main.Publish(*this);
}

void MatchCommands::Play(std::vector<Frame> frames) {
    m_Frames = std::move(frames);
    m_Next = 0;
    m_Playing = true;
    m_Waiting = 0;
}

void MatchCommands::BeforeFrame() {
    if (m_Playing && m_Next < m_Frames.size()) Apply(m_Frames[m_Next].before);
}

void MatchCommands::Update() {
    if (m_Playing) {
        // Past the last recorded frame none opens, so Read gives a default decision and LateUpdate
        // applies nothing.
        m_InFrame = m_Next < m_Frames.size();
        if (m_InFrame) ++m_Next;
        return;
    }
    // A goal replay is no part of the match: its frames are neither played nor recorded.
    if (const GoalReplay* replay = GoalReplay::m_Main.Get(); replay && replay->Showing()) return;
    Frame frame;
    frame.step = Ctx().time().unscaledDeltaTime;
    frame.before = std::exchange(m_Applied, std::uint8_t{0});
    m_Frames.push_back(frame);
    m_InFrame = true;
}

void MatchCommands::LateUpdate() {
    const bool inFrame = std::exchange(m_InFrame, false);
    if (m_Playing) {
        // Update has already moved m_Next on, so the current frame is the one before it.
        if (inFrame) Apply(m_Frames[m_Next - 1].after);
        return;
    }
    if (m_Waiting && inFrame) {
        Apply(m_Waiting);
        m_Frames.back().after = std::exchange(m_Waiting, std::uint8_t{0});
    }
}

void MatchCommands::Ask(std::uint8_t event) {
    if (m_Playing) return;
    if (m_InFrame) {
        // The screens switch at once, so the next command of this frame reaches the screen now
        // on top; the clock waits for the end of the frame.
        if (GameControl* control = GameControl::m_Main.Get())
            control->ShowPauseScreens(event == kPause);
        // A second event in the same frame replaces the first, so the clock follows only the last.
        m_Waiting = event;
        return;
    }
    Apply(event);
    m_Applied = event;  // the state it leaves is what counts: the last one asked
}

void MatchCommands::Apply(std::uint8_t event) {
    GameControl* control = GameControl::m_Main.Get();
    if (!control) return;
    if (event == kPause) control->ApplyPause();
    if (event == kResume) control->ApplyResume();
}

Player::Decision MatchCommands::Read(int side, const std::function<Player::Decision()>& live) {
    const auto index = static_cast<std::size_t>(side == 0 ? 0 : 1);
    if (m_Playing)
        return m_InFrame ? Decode(m_Frames[m_Next - 1].sides[index]) : Player::Decision{};
    const Player::Decision d = live();
    // Without an open frame, as during a goal replay, the last element belongs to an earlier frame
    // and must keep its commands.
    if (m_InFrame) m_Frames.back().sides[index] = Encode(d);
    return d;
}

}  // namespace Brivo::Kickline::Gameplay
