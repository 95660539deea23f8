#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "TempDir.h"
#include "app/KicklineGame.h"
#include "app/MatchReplayer.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/GoalReplay.h"
#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "gameplay/MatchCommands.h"
#include "gameplay/MatchRules.h"
#include "gameplay/Player.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "profile/DataStorage.h"
#include "profile/GameSettings.h"
#include "replay/MatchRecorder.h"
#include "replay/MatchStateHash.h"
#include "replay/RecordingReader.h"
#include "replay/RecordingShelf.h"
#include "ui/PauseMenuUI.h"

namespace {

using Brivo::Kickline::App::KicklineGame;
using Brivo::Kickline::Gameplay::GameControl;
using Brivo::Kickline::Gameplay::MatchCommands;
using Brivo::Kickline::Gameplay::Player;
using Brivo::Kickline::Replay::MatchStateHash;
using Brivo::Kickline::Replay::RecordingReader;
using Brivo::Kickline::Replay::RecordingShelf;
using K1 = Brivo::Kickline::Catalog::GameSettings::Key1;
using K2 = Brivo::Kickline::Catalog::GameSettings::Key2;

constexpr double kStep = 1.0 / 60.0;
constexpr int kFrameLimit = 60 * 200;

/// What a side's person wants in a frame: run towards the ball, shoot once it is near, jump now
/// and then. Read from the match as a person would see it.
struct Want {
    int way = 0;  // -1 left, +1 right
    bool jump = false;
    bool shootLow = false;
    bool shootHigh = false;
};

Want Chase(const GameControl& gc, int side, int frame) {
    Want w;
    const Player* p = gc.m_Players[static_cast<std::size_t>(side)];
    const auto* ball = Brivo::Kickline::Gameplay::Ball::m_Main.Get();
    if (!p || !ball) return w;
    const float dx = ball->GetObject().Position().x - p->GetObject().Position().x;
    // A person is slow: the way changes only every few frames.
    if ((frame / 6) % 9 != 0) w.way = dx > 4.0f ? 1 : dx < -4.0f ? -1 : 0;
    const bool near = std::fabs(dx) < Player::kShotReach;
    w.shootLow = near && frame % 14 == side;
    w.shootHigh = near && frame % 33 == 5 + side;
    w.jump = frame % 71 == 20 + 3 * side;
    return w;
}

enum class Device { Keys, Controller, Touch, Untouched };

/// One way of playing: who steers each side (1 a person, 0 the computer) and with what.
struct PlayCase {
    const char* name;
    int side1Control;
    int side2Control;
    Device device;
    /// Frames of uneven length, as a window gives them, with one long stall.
    bool unevenSteps;
    /// A profile other than the default one: teams, kits, ball, pitch, level, length.
    bool ownProfile;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

double StepOf(const PlayCase& c, int frame) {
    if (!c.unevenSteps) return kStep;
    if (frame == 500) return 0.6;  // clamped by the engine to a third of a second
    return kStep + 0.0007 * static_cast<double>((frame * 7) % 5 - 2);
}

/// The on-screen pad's five buttons as 100-pixel squares along the bottom, as PlayFixture
/// lays them out: touches are pointers on these.
void LayPadOut(kl::Scene& scene) {
    auto* pad = scene.FindComponent<Brivo::Kickline::UI::Joystick>();
    ASSERT_NE(pad, nullptr);
    const std::vector<Brivo::Kickline::UI::JoystickButton*> order{
        pad->Button_Left, pad->Button_Right, pad->ButtonA, pad->ButtonB, pad->ButtonC};
    auto hits = [order](kl::Scene&, kl::Vec2 p) {
        std::vector<kl::Object*> out;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const float cx = 50.0f + 100.0f * static_cast<float>(i);
            if (p.x >= cx - 50.0f && p.x < cx + 50.0f && p.y >= 0.0f && p.y < 100.0f)
                out.push_back(&order[i]->GetObject());
        }
        return out;
    };
    for (auto* b : order)
        b->m_HitTest = hits;
}

void Press(kl::Input& in, const Brivo::Kickline::Catalog::GameSettings& keys, int side,
           const Want& w, Device device) {
    if (device == Device::Untouched) return;
    if (device == Device::Controller) {
        in.SetPadConnected(side, true);
        in.SetPadStickX(side, static_cast<float>(w.way));
        in.SetPadButton(side, kl::PadButton::A, w.jump);
        in.SetPadButton(side, kl::PadButton::B, w.shootLow);
        in.SetPadButton(side, kl::PadButton::X, w.shootHigh);
        return;
    }
    if (device == Device::Touch) {
        // One finger: the shot first, then the jump, then the way.
        const int button = w.shootLow    ? 3
                           : w.shootHigh ? 4
                           : w.jump      ? 2
                           : w.way < 0   ? 0
                           : w.way > 0   ? 1
                                         : -1;
        in.SetMouseButton(false);
        if (button < 0) return;
        in.SetMousePosition({50.0f + 100.0f * static_cast<float>(button), 50.0f});
        in.SetMouseButton(true);
        return;
    }
    if (side == 0) {
        in.SetKey(keys.Key(K1::Left), w.way < 0);
        in.SetKey(keys.Key(K1::Right), w.way > 0);
        in.SetKey(keys.Key(K1::Jump), w.jump);
        in.SetKey(keys.Key(K1::ShotLow), w.shootLow);
        in.SetKey(keys.Key(K1::ShotHigh), w.shootHigh);
    } else {
        in.SetKey(keys.Key(K2::Left), w.way < 0);
        in.SetKey(keys.Key(K2::Right), w.way > 0);
        in.SetKey(keys.Key(K2::Jump), w.jump);
        in.SetKey(keys.Key(K2::Shot), w.shootLow || w.shootHigh);
    }
}

/// A match as it was recorded: the state hash after every recorded frame, and its file.
struct Recorded {
    std::vector<std::uint64_t> hashes;
    std::filesystem::path file;
    int pausedFrames = 0;  // frames in which the clock stood still
};

/// Records matches the way the game plays them: the menus run first (so a match starts with
/// the clock, a fixed step's remainder and the generator moved on), the match scene is loaded
/// at the end of a frame, and a scripted person steers through the engine's input.
class Recorder {
public:
    using Between = std::function<void(int frame, GameControl&, kl::Input&)>;

    Recorder(const PlayCase& c, const std::filesystem::path& recordings, unsigned seed,
             bool knockOut = false)
        : m_Case(c), m_Folder(recordings) {
        KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        options.recordings = recordings;
        options.match.side1Control = c.side1Control;
        options.match.side2Control = c.side2Control;
        options.match.knockOut = knockOut;
        m_Game = std::make_unique<KicklineGame>(kl::Services::ForTests(seed), options);
        if (c.ownProfile) {
            auto& profile = m_Game->Profile();
            profile.Team1ID = 3;
            profile.Team2ID = 5;
            profile.Team1Kit = 1;
            profile.Ball = 1;
            profile.Field = 1;
            profile.DifficultyLevel = 2;
            profile.MatchMaxTime = 5;  // a longer clock than the default
        }
        m_Game->Start("MainMenu");
        for (int i = 0; i < 37; ++i) {
            m_Game->Engine().Frame(0.0137);
            m_Game->Engine().Ctx().random().Value();
        }
        m_Game->Engine().SetEventPump([this](kl::Input& in) { Pump(in); });
    }

    const Brivo::Kickline::Catalog::GameSettings& Settings() { return m_Game->Settings(); }
    void SetGoalReplays(bool on) { m_Game->Settings().GoalReplays = on; }

    /// Plays one match of `scene` to its end; `between` runs before every frame.
    Recorded Play(const std::string& scene, const Between& between = {}) {
        m_Between = between;
        m_Frame = 0;
        m_Game->Engine().Scenes().LoadScene(scene);
        m_Game->Engine().Frame(kStep);
        Recorded out;
        kl::Scene& s = *m_Game->Engine().ActiveScene();
        if (m_Case.device == Device::Touch) LayPadOut(s);
        auto* recorder = s.FindComponent<Brivo::Kickline::Replay::MatchRecorder>();
        auto* commands = s.FindComponent<MatchCommands>();
        auto* control = s.FindComponent<GameControl>();
        EXPECT_TRUE(recorder && commands && control);
        if (!recorder || !commands || !control) return out;
        const auto before = RecordingShelf(m_Folder, nullptr).List();
        while (!recorder->Done() && m_Frame < kFrameLimit) {
            const float clock = control->MatchTime;
            m_Game->Engine().Frame(StepOf(m_Case, m_Frame));
            ++m_Frame;
            if (commands->FramesDone() > out.hashes.size())
                out.hashes.push_back(MatchStateHash::Of(*control));
            if (control->Pause && control->MatchTime == clock) ++out.pausedFrames;
        }
        EXPECT_TRUE(recorder->Done())
            << "the match did not end: state " << control->m_GameState << ", kicks "
            << control->m_Shootout.Kicks(0).size() << "/" << control->m_Shootout.Kicks(1).size()
            << ", goals " << control->m_Shootout.Goals()[0] << "-" << control->m_Shootout.Goals()[1]
            << ", score " << control->m_PlayersScore[0] << "-" << control->m_PlayersScore[1];
        const auto after = RecordingShelf(m_Folder, nullptr).List();
        EXPECT_EQ(after.size(), before.size() + 1) << "one file per match";
        if (!after.empty()) out.file = after.back();
        return out;
    }

private:
    void Pump(kl::Input& in) {
        auto* control = GameControl::m_Main.Get();
        if (!control || !MatchCommands::m_Main.Get()) return;
        if (m_Between) m_Between(m_Frame, *control, in);
        for (int side = 0; side < 2; ++side) {
            const int steering = side == 0 ? m_Case.side1Control : m_Case.side2Control;
            if (steering == 1)
                Press(in, m_Game->Settings(), side, Chase(*control, side, m_Frame), m_Case.device);
        }
    }

    PlayCase m_Case;
    std::filesystem::path m_Folder;
    std::unique_ptr<KicklineGame> m_Game;
    Between m_Between;
    int m_Frame = 0;
};

/// Plays `file` back in a game of its own, started differently from the recording one (another
/// seed, other menu frames), and hashes every frame.
std::vector<std::uint64_t> PlayBack(const std::filesystem::path& file, std::uint64_t& recorded) {
    KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    KicklineGame game(kl::Services::ForTests(4242), options);
    game.Start("MainMenu");
    for (int i = 0; i < 5; ++i)
        game.Engine().Frame(0.05);
    auto recording =
        RecordingReader::ReadFile(file, Brivo::Kickline::Gameplay::MatchRules::kVersion);
    recorded = recording.hash;
    Brivo::Kickline::App::MatchReplayer replayer(game, std::move(recording), file.string());
    std::vector<std::uint64_t> hashes;
    while (replayer.Step())
        hashes.push_back(replayer.StateHash());
    return hashes;
}

/// The first frame where two hash lists part, for a message that says where playback left.
std::string FirstDifference(const std::vector<std::uint64_t>& a,
                            const std::vector<std::uint64_t>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return "frame " + std::to_string(i);
    return a.size() == b.size()
               ? "none"
               : "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

void ExpectPlaysBack(const Recorded& r) {
    ASSERT_FALSE(r.file.empty());
    std::uint64_t recorded = 0;
    const auto hashes = PlayBack(r.file, recorded);
    ASSERT_FALSE(r.hashes.empty());
    EXPECT_EQ(recorded, r.hashes.back()) << "the file keeps the hash the match ended on";
    EXPECT_EQ(hashes, r.hashes) << "first difference: " << FirstDifference(hashes, r.hashes);
}

class RecordedMatch : public ::testing::TestWithParam<PlayCase> {
protected:
    kl::test::TempDir dir;
};

TEST_P(RecordedMatch, PlaysBackFrameForFrame) {
    const PlayCase& c = GetParam();
    Recorder recorder(c, dir / "recordings", 31);
    const Recorded r = recorder.Play(c.ownProfile ? "Gameplay" : "Scene1");
    const auto* control = GameControl::m_Main.Get();
    ASSERT_NE(control, nullptr);
    // The person really played: a script that steered nothing would replay trivially.
    for (int side = 0; side < 2; ++side)
        if ((side == 0 ? c.side1Control : c.side2Control) == 1) {
            const auto& shots = control->m_Players[static_cast<std::size_t>(side)]->ShotsByType;
            EXPECT_GT(shots[0] + shots[1], 0) << "side " << side + 1 << " never shot";
        }
    ExpectPlaysBack(r);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, RecordedMatch,
    ::testing::Values(PlayCase{"KeysAgainstTheComputer", 1, 0, Device::Keys, false, false},
                      PlayCase{"TwoPlayersOnKeys", 1, 1, Device::Keys, false, false},
                      PlayCase{"Controllers", 1, 1, Device::Controller, false, false},
                      PlayCase{"Touches", 1, 0, Device::Touch, false, false},
                      PlayCase{"UnevenWindowFrames", 1, 0, Device::Keys, true, false},
                      PlayCase{"OwnProfileNightPitch", 0, 1, Device::Keys, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class RecordedPlay : public ::testing::Test {
protected:
    kl::test::TempDir dir;
};

TEST_F(RecordedPlay, PausesAndAFocusLossPlayBack) {
    const PlayCase c{"Pauses", 1, 0, Device::Keys, false, false};
    Recorder recorder(c, dir / "recordings", 5);
    // The pause button between frames, resume from the pause screen; the window losing focus
    // (seen by the match display in its update) and resume again; Escape to pause and again to
    // resume (menu commands, taken by the screens in their updates).
    int escapes = 0;
    int pausedAt = 0;
    const Recorded r = recorder.Play("Scene1", [&](int frame, GameControl& gc, kl::Input& in) {
        if (frame == 300) gc.PauseGame();
        auto resume = [&gc] {
            gc.GetScene().FindComponent<Brivo::Kickline::UI::PauseMenuUI>()->BtnResume();
        };
        if (frame == 420) resume();
        if (frame == 900) in.LoseFocus();
        if (frame == 1000) resume();
        in.SetKey(SDLK_ESCAPE, false);
        if (frame < 1300 || escapes == 2 || gc.m_GameState != GameControl::kStatePlaying) return;
        if (escapes == 0 && !gc.Pause) {
            in.SetKey(SDLK_ESCAPE, true);
            ++escapes;
            pausedAt = frame;
        } else if (escapes == 1 && gc.Pause && frame > pausedAt + 100) {
            in.SetKey(SDLK_ESCAPE, true);
            ++escapes;
        }
    });
    EXPECT_EQ(escapes, 2);
    EXPECT_GT(r.pausedFrames, 250) << "every pause stopped the clock";
    auto recording =
        RecordingReader::ReadFile(r.file, Brivo::Kickline::Gameplay::MatchRules::kVersion);
    int pauses = 0;
    int resumes = 0;
    for (const auto& f : recording.frames) {
        pauses += (f.before == MatchCommands::kPause) + (f.after == MatchCommands::kPause);
        resumes += (f.before == MatchCommands::kResume) + (f.after == MatchCommands::kResume);
    }
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(resumes, 3);
    ExpectPlaysBack(r);
}

TEST_F(RecordedPlay, AKnockOutDecidedOnPenaltiesPlaysBack) {
    // Nobody touches anything until the shoot-out, so it comes to one; then side 1's kicker
    // shoots and side 2's lets its kicks run out.
    const PlayCase c{"Penalties", 1, 1, Device::Untouched, false, false};
    Recorder recorder(c, dir / "recordings", 13, true);
    const auto& keys = recorder.Settings();
    const Recorded r = recorder.Play("Scene1", [&keys](int frame, GameControl& gc, kl::Input& in) {
        const Player* side1 = gc.m_Players[0];
        const bool kicks = side1 && side1->m_Role == Player::Role::Kicker;
        Press(in, keys, 0, kicks ? Chase(gc, 0, frame) : Want{}, Device::Keys);
    });
    const auto* control = GameControl::m_Main.Get();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->m_Shootout.Decided()) << "the match went to penalties and ended there";
    EXPECT_EQ(control->m_PlayersScore, (std::array<std::int32_t, 2>{0, 0}));
    ExpectPlaysBack(r);
}

TEST_F(RecordedPlay, ARematchIsARecordingOfItsOwn) {
    const PlayCase c{"Rematch", 1, 1, Device::Keys, false, false};
    Recorder recorder(c, dir / "recordings", 9);
    const Recorded first = recorder.Play("Scene1");
    const Recorded second = recorder.Play("Scene1");
    ASSERT_NE(first.file, second.file);
    EXPECT_NE(first.hashes, second.hashes) << "the rematch went on from where the game stood";
    ExpectPlaysBack(first);
    ExpectPlaysBack(second);
}

TEST_F(RecordedPlay, TheReplayCommandPrintsTheRecordedHash) {
    const PlayCase c{"Command", 1, 0, Device::Keys, false, false};
    Recorder recorder(c, dir / "recordings", 3);
    const Recorded r = recorder.Play("Scene1");
    ASSERT_FALSE(r.file.empty());

    KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    KicklineGame game(kl::Services::ForTests(1), options);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Brivo::Kickline::App::RunReplay(game, r.file.string(), out, err), 0) << err.str();
    EXPECT_NE(
        out.str().find("state hash " + MatchStateHash::Hex(r.hashes.back()) + " (as recorded)"),
        std::string::npos)
        << out.str();
}

// A goal replay is no frame of the match: watched in full or skipped by a press, the match
// records the very frames it records with replays off and plays back to its hash; a pause that
// cuts one short is recorded like any other pause.
TEST_F(RecordedPlay, GoalReplaysLeaveTheRecordedMatchAsItWas) {
    using Brivo::Kickline::Gameplay::GoalReplay;
    const PlayCase c{"GoalReplays", 0, 0, Device::Untouched, false, false};
    const auto play = [&](const char* folder, bool replays, int pressAfter, bool pause) {
        Recorder recorder(c, dir / folder, 21);
        recorder.SetGoalReplays(replays);
        int shown = 0;
        int run = 0;
        const Recorded r = recorder.Play("Scene1", [&](int, GameControl& gc, kl::Input& in) {
            in.SetKey(SDLK_SPACE, false);
            const GoalReplay* replay = GoalReplay::m_Main.Get();
            run = replay && replay->Showing() ? run + 1 : 0;
            shown += run > 0;
            if (gc.Pause && run == 0 && pause)
                gc.GetScene().FindComponent<Brivo::Kickline::UI::PauseMenuUI>()->BtnResume();
            if (run != pressAfter) return;
            if (pause)
                in.LoseFocus();
            else
                in.SetKey(SDLK_SPACE, true);
        });
        const auto* control = GameControl::m_Main.Get();
        return std::tuple{r, shown, control ? control->m_PlayersScore : std::array{-1, -1}};
    };
    const auto [off, none, offScore] = play("off", false, -1, false);
    EXPECT_EQ(none, 0);
    ASSERT_GT(offScore[0] + offScore[1], 1) << "a match with goals to replay";
    const struct {
        const char* name;
        int pressAfter;  // frames into each replay; -1 never
        bool pause;      // the press is the window losing focus
    } cases[] = {{"watched", -1, false}, {"skipped", 45, false}, {"paused", 30, true}};
    for (const auto& k : cases) {
        const auto [on, shown, score] = play(k.name, true, k.pressAfter, k.pause);
        EXPECT_GE(shown, (offScore[0] + offScore[1]) * (k.pressAfter < 0 ? 300 : k.pressAfter))
            << k.name << ": every goal was replayed";
        EXPECT_EQ(score, offScore) << k.name;
        if (!k.pause) {
            EXPECT_EQ(on.hashes, off.hashes)
                << k.name << ": first difference: " << FirstDifference(on.hashes, off.hashes);
        }
        ExpectPlaysBack(on);
    }
}

}  // namespace
