/*
 * Builds the match's widget tree and wires it up on the way. BuildMatchScreens creates the
 * registry's root object and passes it to one builder per screen; each builder attaches the
 * screen's UI component and, where that component has images and texts to update, gives it
 * pointers to them. Small helpers create the objects, with Widget doing the placing for labels,
 * panels and buttons alike. The match display starts shown, while the pause and match-end screens
 * start hidden with a higher sort order. Offsets are measured from the anchor with y upwards, so
 * widgets anchored at the top have negative y.
 */
#include "scenes/MatchScreens.h"

#include <string>

#include "gameplay/Joystick.h"
#include "gameplay/JoystickButton.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/MatchEndMenuUI.h"
#include "ui/MatchUI.h"
#include "ui/PauseMenuUI.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::Scenes {
namespace {

constexpr kl::Color kPanel{0.06f, 0.1f, 0.22f, 0.82f};
constexpr kl::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr kl::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr kl::Color kGold{1.0f, 0.85f, 0.25f, 1.0f};

/// A child laid out against its parent: anchored at `anchor`, centred `at` from it.
kl::Object& Widget(kl::Scene& scene, kl::Object& parent, const std::string& name, kl::Vec2 anchor,
                   kl::Vec2 at, kl::Vec2 size) {
    kl::Object& o = scene.CreateObject(name, &parent);
    auto& rt = o.AddComponent<kl::RectTransform>();
    // Both anchors share one point, so the widget is placed from that point and keeps its own size
    // instead of stretching with the parent.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
}

// Makes a stretched layer with its own canvas under the root. A screen that starts hidden is still
// built in full, so the registry and the UI components can hold pointers into it from the
// beginning.
kl::Object& Screen(kl::Scene& scene, kl::Object& root, const char* name, bool shown, int order) {
    kl::Object& o = scene.CreateObject(name, &root);
    o.AddComponent<kl::Canvas>().sortOrder = order;
    o.AddComponent<kl::RectTransform>().Stretch();
    o.SetActive(shown);
    return o;
}

kl::Image& Panel(kl::Object& o, kl::Color color) {
    auto& image = o.AddComponent<kl::Image>("panel", color);
    // Slicing keeps the sprite's corners in shape although the panels differ widely in size, from
    // 130 by 62 to 700 by 420.
    image.type = kl::ImageType::Sliced;
    return image;
}

// Places a text relative to the parent's centre. The returned reference lets a caller keep the
// address of a text that changes during the match; fixed captions ignore it.
kl::Text& Label(kl::Scene& scene, kl::Object& parent, const std::string& name, kl::Vec2 at,
                kl::Vec2 size, const std::string& text, float fontSize, kl::Color color = kWhite) {
    kl::Object& o = Widget(scene, parent, name, {0.5f, 0.5f}, at, size);
    auto& t = o.AddComponent<kl::Text>(text, fontSize);
    t.color = color;
    return t;
}

/// The five pad buttons: move left and right at the bottom left, the two shots and the jump at
/// the bottom right, within thumb reach on a phone held sideways.
void BuildPad(kl::Scene& scene, kl::Object& matchUI) {
    kl::Object& padObject = scene.CreateObject("Joystick", &matchUI);
    padObject.AddComponent<kl::RectTransform>().Stretch();
    auto& pad = padObject.AddComponent<UI::Joystick>();
    // Each button is two objects of equal size: the outer one carries the JoystickButton, the
    // inner one the picture. The returned address is what the pad keeps to tell its buttons apart.
    auto button = [&](const char* name, const char* sprite, kl::Vec2 anchor, kl::Vec2 at) {
        kl::Object& o = Widget(scene, padObject, name, anchor, at, {180.0f, 180.0f});
        o.SetLayer("UI");
        kl::Object& shape = Widget(scene, o, "Shape", {0.5f, 0.5f}, {}, {180.0f, 180.0f});
        // The picture is only for show and must not take touches itself.
        shape.AddComponent<kl::Image>(sprite).raycastTarget = false;
        auto& b = o.AddComponent<UI::JoystickButton>();
        b.ButtonShape = &shape;
        return &b;
    };
    // The centres are 200 apart and the buttons 180 wide, which leaves a gap of 20 between them
    // and 40 to the screen's edge.
    pad.Button_Left = button("Button_Left", "pad_left", {0.0f, 0.0f}, {130.0f, 130.0f});
    pad.Button_Right = button("Button_Right", "pad_right", {0.0f, 0.0f}, {330.0f, 130.0f});
    pad.ButtonA = button("ButtonA", "pad_jump", {1.0f, 0.0f}, {-130.0f, 130.0f});
    pad.ButtonB = button("ButtonB", "pad_shot_low", {1.0f, 0.0f}, {-330.0f, 130.0f});
    // Midway between the other two and one button higher: its lower edge, 310 - 90 = 220, meets
    // their upper edge, 130 + 90 = 220.
    pad.ButtonC = button("ButtonC", "pad_shot_high", {1.0f, 0.0f}, {-230.0f, 310.0f});
}

kl::Object& BuildMatchUI(kl::Scene& scene, kl::Object& root, const GameData& data) {
    kl::Object& screen = Screen(scene, root, "MatchUI", true, 0);
    auto& ui = screen.AddComponent<UI::MatchUI>();
    ui.m_Contents = data.content;
    ui.m_DataStorage = data.profile;

    // The board spans 20 to 130 below the top edge and the clock 134 to 196, so the two stay clear
    // of each other.
    kl::Object& board =
        Widget(scene, screen, "Scoreboard", {0.5f, 1.0f}, {0.0f, -75.0f}, {560.0f, 110.0f});
    Panel(board, kPanel);
    kl::Object& flag1 =
        Widget(scene, board, "TeamLogo1", {0.5f, 0.5f}, {-205.0f, 0.0f}, {120.0f, 90.0f});
    ui.TeamLogo1 = &flag1.AddComponent<kl::Image>();
    kl::Object& flag2 =
        Widget(scene, board, "TeamLogo2", {0.5f, 0.5f}, {205.0f, 0.0f}, {120.0f, 90.0f});
    ui.TeamLogo2 = &flag2.AddComponent<kl::Image>();
    ui.TeamScores[0] = &Label(scene, board, "Score1", {-75.0f, 0.0f}, {100.0f, 100.0f}, "0", 72.0f);
    ui.TeamScores[1] = &Label(scene, board, "Score2", {75.0f, 0.0f}, {100.0f, 100.0f}, "0", 72.0f);
    Label(scene, board, "Dash", {0.0f, 0.0f}, {50.0f, 100.0f}, "-", 64.0f);

    kl::Object& clock =
        Widget(scene, screen, "Clock", {0.5f, 1.0f}, {0.0f, -165.0f}, {130.0f, 62.0f});
    Panel(clock, kPanel);
    ui.MatchTime =
        &Label(scene, clock, "MatchTime", {0.0f, 0.0f}, {130.0f, 62.0f}, "40", 46.0f, kGold);

    kl::Object& pause =
        Widget(scene, screen, "BtnPause", {1.0f, 1.0f}, {-85.0f, -85.0f}, {110.0f, 110.0f});
    pause.AddComponent<kl::Image>("pause");
    // The handler holds a reference to the component on this screen, so that component must stay
    // in place for as long as the button can be pressed.
    pause.AddComponent<kl::Button>([&ui] { ui.BtnPause(); });

    BuildPad(scene, screen);
    return screen;
}

kl::Object& BuildPause(kl::Scene& scene, kl::Object& root) {
    // Order 10 against the match display's 0 puts this screen in front of it.
    kl::Object& screen = Screen(scene, root, "PauseMenuUI", false, 10);
    auto& menu = screen.AddComponent<UI::PauseMenuUI>();
    // Sits on the stretched screen object itself, so the dimming covers the whole view rather than
    // just the panel; its 0.55 alpha lets the match show through.
    screen.AddComponent<kl::Image>("", kDim);
    kl::Object& panel = Widget(scene, screen, "Panel", {0.5f, 0.5f}, {}, {520.0f, 360.0f});
    Panel(panel, kPanel);
    Label(scene, panel, "Title", {0.0f, 90.0f}, {480.0f, 100.0f}, "Paused", 72.0f, kGold);
    kl::Object& resume =
        Widget(scene, panel, "BtnResume", {0.5f, 0.5f}, {0.0f, -70.0f}, {320.0f, 110.0f});
    auto& face = resume.AddComponent<kl::Image>("button", kl::Color{0.2f, 0.7f, 0.3f, 1.0f});
    // Panel always uses the "panel" sprite, so this face has to set its slicing itself.
    face.type = kl::ImageType::Sliced;
    resume.AddComponent<kl::Button>([&menu] { menu.BtnResume(); });
    Label(scene, resume, "Label", {}, {320.0f, 110.0f}, "Resume", 52.0f);
    return screen;
}

kl::Object& BuildMatchEnd(kl::Scene& scene, kl::Object& root, const GameData& data) {
    kl::Object& screen = Screen(scene, root, "MatchEndMenuUI", false, 10);
    auto& end = screen.AddComponent<UI::MatchEndMenuUI>();
    end.m_Contents = data.content;
    end.m_DataStorage = data.profile;
    screen.AddComponent<kl::Image>("", kDim);
    kl::Object& panel = Widget(scene, screen, "Panel", {0.5f, 0.5f}, {}, {700.0f, 420.0f});
    Panel(panel, kPanel);
    Label(scene, panel, "Title", {0.0f, 140.0f}, {640.0f, 90.0f}, "Full time", 64.0f, kGold);
    // The row is mirrored about the panel's centre without overlaps: the dash reaches 25 to either
    // side, a score spans 25 to 135 and a flag 150 to 310.
    kl::Object& flag1 =
        Widget(scene, panel, "TeamLogo1", {0.5f, 0.5f}, {-230.0f, 10.0f}, {160.0f, 120.0f});
    end.TeamLogo1 = &flag1.AddComponent<kl::Image>();
    kl::Object& flag2 =
        Widget(scene, panel, "TeamLogo2", {0.5f, 0.5f}, {230.0f, 10.0f}, {160.0f, 120.0f});
    end.TeamLogo2 = &flag2.AddComponent<kl::Image>();
    end.TeamScores[0] =
        &Label(scene, panel, "Score1", {-80.0f, 10.0f}, {110.0f, 120.0f}, "0", 96.0f);
    end.TeamScores[1] =
        &Label(scene, panel, "Score2", {80.0f, 10.0f}, {110.0f, 120.0f}, "0", 96.0f);
    Label(scene, panel, "Dash", {0.0f, 10.0f}, {50.0f, 120.0f}, "-", 80.0f);
    end.ResultText = &Label(scene, panel, "Result", {0.0f, -135.0f}, {640.0f, 80.0f}, "", 52.0f);
    return screen;
}

}  // namespace

UI::UIControl& BuildMatchScreens(kl::Scene& scene, const GameData& data, kl::Camera& eventCamera) {
    kl::Object& root = scene.CreateObject("UIControl");
    auto& registry = root.AddComponent<UI::UIControl>();
    // Only the address is kept, so the camera must outlive the registry.
    registry.m_EventCamera = &eventCamera;
    registry.m_DataStorage = data.profile;
    // The screens are children of the registry's own object and belong to the scene; the registry
    // merely refers to them.
    registry.m_MatchUI = &BuildMatchUI(scene, root, data);
    registry.m_PauseMenuUI = &BuildPause(scene, root);
    registry.m_MatchEndMenuUI = &BuildMatchEnd(scene, root, data);
    return registry;
}

}  // namespace Brivo::Kickline::Scenes
