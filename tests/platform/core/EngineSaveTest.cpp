// When the engine writes the saves the game asks for: once at the end of the frame, before a
// scene switch destroys the old scene, and at once when the app loses focus.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

/// Asks for saves in its first Update (and maybe a scene switch); notes how many writes the
/// store had made at each point that matters.
class Saver : public kl::Component {
public:
    struct Seen {
        int atUpdate = -1;
        int atLateUpdate = -1;
        int atDisabled = -1;
    };
    Saver(Seen& seen, int saves, bool switchScene)
        : m_Seen(seen), m_Saves(saves), m_Switch(switchScene) {}
    void Update() override {
        if (m_Seen.atUpdate >= 0) return;
        m_Seen.atUpdate = Ctx().store().WriteCount();
        for (int i = 0; i < m_Saves; ++i) {
            Ctx().store().SetInt("Coin", i);
            Ctx().store().RequestSave();
        }
        if (m_Switch) Ctx().scenes().LoadScene("Other");
    }
    void LateUpdate() override {
        if (m_Seen.atLateUpdate < 0) m_Seen.atLateUpdate = Ctx().store().WriteCount();
    }
    void OnDisabled() override { m_Seen.atDisabled = Ctx().store().WriteCount(); }

private:
    Saver::Seen& m_Seen;
    int m_Saves;
    bool m_Switch;
};

class EngineSaveTest : public ::testing::Test {
protected:
    Saver::Seen seen;  // outlives the engine: its scene is disabled while unloading
    kl::Engine engine{kl::Services::ForTests()};
    kl::SettingsStore& Store() { return engine.Ctx().store(); }

    void Load(int saves, bool switchScene) {
        engine.Scenes().Register("Other", [](kl::Scene&) {});
        engine.Scenes().Register("T", [&, saves, switchScene](kl::Scene& s) {
            s.CreateObject("S").AddComponent<Saver>(seen, saves, switchScene);
        });
        engine.Scenes().LoadNow("T");
    }
};

// Before: one press of Next after a lost cup match wrote the file four times.
TEST_F(EngineSaveTest, SavesAskedInAFrameAreWrittenOnceAtItsEnd) {
    Load(4, false);
    engine.Frame(kStep);
    EXPECT_EQ(seen.atLateUpdate, 0) << "nothing is written while the frame runs";
    EXPECT_EQ(Store().SaveCount(), 4);
    EXPECT_EQ(Store().WriteCount(), 1);
    EXPECT_FALSE(Store().SavePending());
    engine.Frame(kStep);
    EXPECT_EQ(Store().WriteCount(), 1) << "a frame that asks nothing writes nothing";
}

TEST_F(EngineSaveTest, ASceneSwitchWritesBeforeTheOldSceneGoes) {
    Load(2, true);
    engine.Frame(kStep);
    ASSERT_EQ(engine.ActiveScene()->Name(), "Other");
    EXPECT_EQ(seen.atDisabled, 1) << "written before the old scene was taken down";
    EXPECT_EQ(Store().WriteCount(), 1);
}

TEST(EngineSave, LosingFocusWritesWhatWasAskedBeforeTheFrameGoesOn) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "focus lost" : "focus kept");
        Saver::Seen seen;
        kl::Engine engine{kl::Services::ForTests()};
        engine.Scenes().Register(
            "T", [&](kl::Scene& s) { s.CreateObject("S").AddComponent<Saver>(seen, 0, false); });
        engine.Scenes().LoadNow("T");
        engine.SetEventPump([lost](kl::Input& in) {
            if (lost) in.LoseFocus();
        });
        // Asked between frames: the app may be stopped before the frame reaches its end.
        engine.Ctx().store().RequestSave();
        engine.Frame(kStep);
        EXPECT_EQ(seen.atUpdate, lost ? 1 : 0);
        EXPECT_EQ(engine.Ctx().store().WriteCount(), 1);
    }
}

}  // namespace
