#include "scenes/MatchScene.h"

#include <vector>

#include "scenes/SceneScreens.h"

#include "catalog/Content.h"
#include "gameplay/CameraControl.h"
#include "gameplay/GameControl.h"
#include "gameplay/Goal.h"
#include "gameplay/GoalReplay.h"
#include "gameplay/MatchCommands.h"
#include "gameplay/MatchVibration.h"
#include "gameplay/PitchGeometry.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerPhysics.h"
#include "gameplay/Shadow.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/TextMesh.h"
#include "presentation/LocalizedText.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "scenes/PhysicsTuning.h"
#include "scenes/SceneSounds.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::Scenes {
namespace {

using Gameplay::GameControl;
using Pitch = Gameplay::PitchGeometry;
using Gameplay::Player;

kl::Object& StaticBox(kl::Scene& scene, kl::Object& parent, const char* name, kl::Vec2 centre,
                      kl::Vec2 size, float restitution) {
    kl::Object& o = scene.CreateObject(name, &parent);
    o.SetLocalPosition({centre.x, centre.y, 0.0f});
    auto& box = o.AddComponent<kl::BoxCollider2D>(size);
    box.restitution = restitution;
    box.friction = PhysicsTuning::kWallFriction;
    return o;
}

void BuildPitch(kl::Scene& scene, PitchLook look) {
    kl::Object& pitch = scene.CreateObject("Pitch");
    kl::Object& backdrop = scene.CreateObject("Backdrop", &pitch);
    backdrop.AddComponent<kl::SpriteRenderer>(look == PitchLook::Day ? "pitch_day" : "pitch_night",
                                              -100);

    kl::Object& ground = scene.CreateObject("Ground", &pitch);
    ground.SetTag("Ground");
    ground.SetLocalPosition({0.0f, -10.0f, 0.0f});
    // Only the grass line is ever touched: an edge along it plays exactly as the top of a box
    // 20 deep did (same matches), and the characters standing on it cost an edge's collision
    // and sweep rather than a box's.
    auto& floor = ground.AddComponent<kl::EdgeCollider2D>(
        std::vector<kl::Vec2>{{-200.0f, 10.0f}, {200.0f, 10.0f}});
    floor.friction = PhysicsTuning::kGroundFriction;
    floor.restitution = PhysicsTuning::kGroundRestitution;

    StaticBox(scene, pitch, "WallLeft", {-Pitch::kWall - 5.0f, 40.0f}, {10.0f, 120.0f},
              PhysicsTuning::kWallRestitution);
    StaticBox(scene, pitch, "WallRight", {Pitch::kWall + 5.0f, 40.0f}, {10.0f, 120.0f},
              PhysicsTuning::kWallRestitution);
    StaticBox(scene, pitch, "Ceiling", {0.0f, Pitch::kCeiling + 5.0f},
              {2.0f * Pitch::kWall + 20.0f, 10.0f}, PhysicsTuning::kWallRestitution);

    for (int number = 0; number < 2; ++number) {
        const float side = number == 0 ? -1.0f : 1.0f;
        kl::Object& frame =
            scene.CreateObject(number == 0 ? "GoalFrameLeft" : "GoalFrameRight", &pitch);
        // The picture's pivot is the foot of the goal mouth.
        kl::Object& picture = scene.CreateObject("Picture", &frame);
        picture.SetLocalPosition({side * Pitch::kGoalLine, 0.0f, 0.0f});
        picture.AddComponent<kl::SpriteRenderer>(number == 0 ? "goal_left" : "goal_right", 20);
        const float mid = side * 0.5f * (Pitch::kGoalLine + Pitch::kGoalBack);
        const float depth = Pitch::kGoalBack - Pitch::kGoalLine;
        // The bar from the mouth to the back of the net, and the net behind it.
        StaticBox(scene, frame, "Crossbar", {mid, Pitch::kCrossbar + 0.5f}, {depth + 1.0f, 1.0f},
                  PhysicsTuning::kPostRestitution);
        // The net is solid back to the wall: no gap behind it where the ball could lie.
        const float behind = Pitch::kWall - Pitch::kGoalBack;
        StaticBox(scene, frame, "Net",
                  {side * (Pitch::kGoalBack + 0.5f * behind), 0.5f * Pitch::kCrossbar},
                  {behind, Pitch::kCrossbar}, PhysicsTuning::kNetRestitution);
        // The roof falls from the wall to the front of the bar, so a ball on it rolls back
        // into play.
        kl::Object& roof = scene.CreateObject("Roof", &frame);
        auto& slope = roof.AddComponent<kl::EdgeCollider2D>(std::vector<kl::Vec2>{
            {side * (Pitch::kGoalLine - 0.5f), Pitch::kCrossbar + 1.0f},
            {side * Pitch::kWall, Pitch::kCrossbar + 1.0f + Pitch::kRoofRise}});
        slope.restitution = PhysicsTuning::kPostRestitution;
        slope.friction = PhysicsTuning::kWallFriction;

        kl::Object& area = scene.CreateObject(number == 0 ? "GoalLeft" : "GoalRight", &pitch);
        // The ball counts once it is wholly past the mouth.
        area.SetLocalPosition(
            {side * (Pitch::kGoalLine + 0.5f * depth + 2.5f), 0.5f * Pitch::kCrossbar, 0.0f});
        auto& trigger =
            area.AddComponent<kl::BoxCollider2D>(kl::Vec2{depth - 5.0f, Pitch::kCrossbar});
        trigger.isTrigger = true;
        area.AddComponent<Gameplay::Goal>().m_GoalNumber = number;
    }
}

Player& BuildCharacter(kl::Scene& scene, const GameData& data, int number, int control) {
    kl::Object& o = scene.CreateObject(number == 1 ? "Player1" : "Player2");
    o.SetTag("Player");
    o.SetLocalPosition({number == 1 ? -Pitch::kRestartX : Pitch::kRestartX, 0.0f, 0.0f});
    auto& body = o.AddComponent<kl::Rigidbody2D>();
    body.fixedRotation = true;
    body.mass = PhysicsTuning::kPlayerMass;
    body.gravityScale = PhysicsTuning::kPlayerGravityScale;
    auto& torso = o.AddComponent<kl::BoxCollider2D>(PhysicsTuning::kPlayerBodySize);
    torso.offset = {0.0f, 0.5f * PhysicsTuning::kPlayerBodySize.y};
    torso.friction = PhysicsTuning::kPlayerFriction;
    auto& head = o.AddComponent<kl::CircleCollider2D>(PhysicsTuning::kPlayerHeadRadius);
    head.offset = {0.0f, PhysicsTuning::kPlayerHeadHeight};
    head.friction = PhysicsTuning::kPlayerFriction;

    // Its ground test runs before the character's steering reads it whatever the order here
    // (UpdateOrder).
    o.AddComponent<Gameplay::PlayerPhysics>();

    kl::Object& marker = scene.CreateObject("InRangeMarker", &o);
    marker.SetLocalPosition({0.0f, 16.0f, 0.0f});
    marker.AddComponent<kl::SpriteRenderer>("marker", 30);
    marker.SetActive(false);

    kl::Object& shadow = scene.CreateObject("Shadow", &o);
    shadow.AddComponent<kl::SpriteRenderer>("shadow", -10);
    shadow.AddComponent<Gameplay::Shadow>();

    auto& player = o.AddComponent<Player>();
    player.m_BallInRangInd = &marker;
    player.m_PlayerNumber = number;
    player.m_AttackDir = number == 1 ? 1 : -1;
    player.m_ControlType = control;
    player.m_Content = data.content;
    player.m_DataStorage = data.profile;
    player.m_Settings = data.settings;
    return player;
}

/// Over a character in a two-player match: its side's number ("1", "2", in the interface
/// language's digits) on a small dark badge, so each person finds the figure they steer. It
/// sits above the in-reach marker and does not turn with the figure.
void AddSideMark(kl::Scene& scene, Player& player) {
    constexpr float kHeight = 21.0f;      // the in-reach marker takes 16 to 19
    constexpr float kBadge = 3.6f;        // units across
    constexpr float kPanelUnits = 1.28f;  // panel_dark's own size
    kl::Object& mark = scene.CreateObject("SideMark", &player.GetObject());
    mark.SetLocalPosition({0.0f, kHeight, 0.0f});
    kl::Object& badge = scene.CreateObject("Badge", &mark);
    badge.SetLocalScale({kBadge / kPanelUnits, kBadge / kPanelUnits, 1.0f});
    badge.AddComponent<kl::SpriteRenderer>("panel_dark", 31);
    kl::Object& digit = scene.CreateObject("Number", &mark);
    auto& text = digit.AddComponent<kl::TextMesh>("", 3.0f);
    text.sortOrder = 32;
    auto& localized = digit.AddComponent<UI::LocalizedText>();
    localized.textId = player.m_PlayerNumber == 1 ? "match.side_1" : "match.side_2";
    localized.alignment = false;
}

}  // namespace

void BuildMatchScene(kl::Scene& scene, const GameData& data, const MatchSceneOptions& options) {
    scene.Physics().SetGravity({0.0f, PhysicsTuning::kGravity});

    kl::Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetLocalPosition(Pitch::kCameraSpot);
    auto& camera = cameraObject.AddComponent<kl::Camera>();
    camera.orthographicSize = Pitch::kCameraSize;
    // On screens narrower than 16:9 the view grows taller so both goals keep the margin they
    // have at 16:9 (7 units past the back of each net at rest; 16:9 itself, 71 units each side,
    // is unchanged); below the grass is more grass.
    camera.minAspect = (Pitch::kGoalBack + 7.0f) / Pitch::kCameraSize;
    camera.background = {0.18f, 0.52f, 0.2f, 1.0f};
    cameraObject.AddComponent<Gameplay::CameraControl>();
    BuildSceneSound(scene, MatchSounds(data.sounds ? *data.sounds : std::vector<std::string>{}));

    BuildPitch(scene, options.look);
    // The pad in the screens is read by the characters in the frame it changes whatever the
    // order here (UpdateOrder).
    UI::UIControl& screens = BuildSceneScreens(scene, data, camera);

    const int side2Control = options.side2FromProfile && data.profile
                                 ? (data.profile->Team2Control == 1 ? 1 : 0)
                                 : options.side2Control;
    Player& side1 = BuildCharacter(scene, data, 1, options.side1Control);
    Player& side2 = BuildCharacter(scene, data, 2, side2Control);
    const int level = data.profile ? data.profile->DifficultyLevel : 0;
    side1.m_Difficulty = options.side1Difficulty.value_or(level);
    side2.m_Difficulty = options.side2Difficulty.value_or(level);
    if (side1.m_ControlType == 1 && side2.m_ControlType == 1) {
        AddSideMark(scene, side1);
        AddSideMark(scene, side2);
    }

    kl::Object& controller = scene.CreateObject("GameControl");
    auto& control = controller.AddComponent<GameControl>();
    control.m_Players = {&side1, &side2};
    control.m_Content = data.content;
    control.m_DataStorage = data.profile;
    control.m_Screens = &screens;
    control.m_KnockOut = options.knockOut.value_or(
        data.profile && Catalog::MatchTypes::IsKnockOut(data.profile->MatchType));
    // What the people playing tell the match goes through here (recorded, or played back).
    controller.AddComponent<Gameplay::MatchCommands>();
    auto& replay = controller.AddComponent<Gameplay::GoalReplay>();
    replay.m_Control = &control;
    replay.m_Settings = data.settings;
    auto& vibration = controller.AddComponent<Gameplay::MatchVibration>();
    vibration.m_GameControl = &control;
    vibration.m_Settings = data.settings;
}

}  // namespace Brivo::Kickline::Scenes
