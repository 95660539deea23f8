#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/CameraControl.h"
#include "gameplay/MatchFixture.h"
#include "gameplay/PitchGeometry.h"
#include "platform/localization/Localization.h"
#include "platform/render/Camera.h"
#include "platform/widgets/CanvasWalker.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/UIAnim_Start.h"
#include "ui/MatchSetupFixture.h"

namespace {

using Brivo::Kickline::Gameplay::PitchGeometry;
using kl::LanguageCode;

struct Size {
    float w, h;
};
constexpr Size kWide{1280.0f, 720.0f};
constexpr Size kNarrow{1024.0f, 768.0f};

kl::Rect RectOf(kl::Object* o, Size size) {
    EXPECT_NE(o, nullptr);
    if (!o) return {};
    return kl::CanvasWalker::Locate(*o, {size.w, size.h}).value().screenRect;
}

/// The menus as the game builds them, in English and in Persian.
class MirroredMenus : public MatchSetupFixture {};

TEST_F(MirroredMenus, EachBackControlTakesTheOtherSideInPersian) {
    struct Case {
        const char* screen;  // registry field
        const char* path;
        bool rightInPersian;
    };
    // The settings' Back leads the bottom row, bottom-left in English, so bottom-right in
    // Persian; the main menu's Exit ends its bottom bar, so it moves to the bar's left end.
    for (const Case c :
         {Case{"m_SettingsMenuUI", "BtnBack", true}, Case{"m_FriendlyTeamMenuUI", "BtnBack", true},
          Case{"m_MatchItemsMenuUI", "BtnBack", true},
          Case{"m_MainMenuUI", "BottomBar/BtnExit", false}}) {
        kl::Object* screen = Screens().Screen(c.screen);
        ASSERT_NE(screen, nullptr) << c.screen;
        screen->SetActive(true);
        for (const LanguageCode language : {LanguageCode::EN, LanguageCode::FA, LanguageCode::EN}) {
            ASSERT_TRUE(Ctx().localization().SwitchLanguage(language));
            const kl::Rect back = RectOf(Part(screen, c.path), kWide);
            const bool right = back.Center().x > kWide.w / 2.0f;
            const bool persian = language == LanguageCode::FA;
            EXPECT_EQ(right, persian ? c.rightInPersian : !c.rightInPersian)
                << c.screen << "/" << c.path << " in " << kl::LanguageName(language) << " at x "
                << back.Center().x;
        }
        screen->SetActive(false);
    }
}

TEST_F(MirroredMenus, TheTeamsOfASetUpKeepTheirSides) {
    kl::Object* setup = Screens().m_MatchItemsMenuUI;
    kl::Object* friendly = Screens().m_FriendlyTeamMenuUI;
    setup->SetActive(true);
    friendly->SetActive(true);
    const std::vector<std::pair<kl::Object*, const char*>> parts = {{setup, "Teams/Team1"},
                                                                    {setup, "Teams/Team2"},
                                                                    {setup, "Teams/Kit1/Kit1Left"},
                                                                    {friendly, "Team1Panel"},
                                                                    {friendly, "Team2Panel"}};
    std::vector<kl::Rect> english;
    for (const auto& [screen, path] : parts)
        english.push_back(RectOf(Part(screen, path), kWide));
    ASSERT_TRUE(Ctx().localization().SwitchLanguage(LanguageCode::FA));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const kl::Rect persian = RectOf(Part(parts[i].first, parts[i].second), kWide);
        EXPECT_FLOAT_EQ(persian.x, english[i].x) << parts[i].second;
    }
    // A team's picker stays on its team's side but reads from the right: its back arrow on
    // the right of the panel, as on the World Cup's team choice.
    const kl::Rect panel = RectOf(Part(friendly, "Team1Panel"), kWide);
    const kl::Rect back = RectOf(Part(friendly, "Team1Panel/Arrows/BtnLeft"), kWide);
    EXPECT_GT(back.Center().x, panel.Center().x);
    // ...and the rows beneath read from the right.
    const kl::Rect label = RectOf(Part(setup, "BallRow/Label"), kWide);
    EXPECT_GT(label.Center().x, kWide.w / 2.0f);
}

TEST_F(MirroredMenus, TheLogoKeepsClearOfTheCornersAt4To3And16To9) {
    kl::Object* menu = Screens().m_MainMenuUI;
    Frames(90);  // the logo has slid down into its place
    ASSERT_FALSE(Part(menu, "Logo")->GetComponent<Brivo::Kickline::UI::UIAnim_Start>()->IsMoving());
    for (const LanguageCode language : {LanguageCode::EN, LanguageCode::FA}) {
        ASSERT_TRUE(Ctx().localization().SwitchLanguage(language));
        for (const Size size : {kWide, kNarrow}) {
            const kl::Rect logo = RectOf(Part(menu, "Logo"), size);
            for (const char* corner :
                 {"CoinPanel", "BtnLeagues", "BtnSettings", "BtnMuteMusic", "BtnChangeLanguage"}) {
                const kl::Rect r = RectOf(Part(menu, corner), size);
                const float gap = std::max(r.x - (logo.x + logo.width), logo.x - (r.x + r.width));
                const bool apartVertically =
                    r.y >= logo.y + logo.height || r.y + r.height <= logo.y;
                EXPECT_TRUE(apartVertically || gap >= 16.0f)
                    << corner << " is " << gap << " px from the logo at " << size.w << "x" << size.h
                    << " in " << kl::LanguageName(language);
            }
        }
    }
}

/// A match of the game: what it shows in every language and on every screen.
class MatchView : public MatchFixture {};

TEST_F(MatchView, TheMatchDisplayIsNotMirroredInPersian) {
    StartMatch();
    kl::Object* display = Screens().m_MatchUI;
    ASSERT_NE(display, nullptr);
    const auto all = display->GetComponentsInChildren<kl::RectTransform>(true);
    std::vector<kl::Rect> english;
    for (const auto* rt : all)
        english.push_back(RectOf(&rt->GetObject(), kWide));
    ASSERT_TRUE(game->Engine().Ctx().localization().SwitchLanguage(LanguageCode::FA));
    Frames(1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const kl::Rect persian = RectOf(&all[i]->GetObject(), kWide);
        EXPECT_FLOAT_EQ(persian.x, english[i].x) << all[i]->GetObject().Path();
        EXPECT_GT(all[i]->GetObject().LocalScale().x, 0.0f) << all[i]->GetObject().Path();
    }
}

TEST_F(MatchView, BothGoalsKeepAMarginAt4To3And16To9AndTheGoalZoomStillShows) {
    StartMatch();
    Frames(10);  // the camera has glided to its spot
    kl::Camera* camera = kl::Camera::Main(*game->Engine().ActiveScene());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->HalfHeight({kWide.w, kWide.h}), PitchGeometry::kCameraSize)
        << "16:9 is framed as it always was";
    for (const Size size : {kWide, kNarrow}) {
        const kl::Vec2 screen{size.w, size.h};
        const float left = camera->WorldToScreen({-PitchGeometry::kGoalBack, 0.0f}, screen).x;
        const float right = camera->WorldToScreen({PitchGeometry::kGoalBack, 0.0f}, screen).x;
        // At least 4% of the width between the back of each net and the screen's edge.
        EXPECT_GE(left, 0.04f * size.w) << size.w << "x" << size.h;
        EXPECT_LE(right, 0.96f * size.w) << size.w << "x" << size.h;
    }
    // A goal's zoom pulses the view on a 4:3 screen as on a wide one.
    const kl::Vec2 narrow{kNarrow.w, kNarrow.h};
    const float rest = camera->HalfHeight(narrow);
    auto* control = Brivo::Kickline::Gameplay::CameraControl::m_Main.Get();
    ASSERT_NE(control, nullptr);
    control->StartZoomShake();
    float furthest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        furthest = std::max(furthest, std::abs(camera->HalfHeight(narrow) - rest));
    }
    EXPECT_GT(furthest, 0.5f) << "the view does not pulse at 4:3";
}

}  // namespace
