#include "app/KicklineGame.h"

#include <memory>
#include <utility>

#include <stdexcept>

#include "catalog/CatalogLoader.h"
#include "catalog/CatalogNames.h"
#include "catalog/Content.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/GoalReplay.h"
#include "gameplay/Player.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/localization/LanguageList.h"
#include "platform/localization/Localization.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "presentation/AdSettings.h"
#include "presentation/LocalizedText.h"
#include "profile/CareerJson.h"
#include "profile/DataStorage.h"
#include "profile/GameSettings.h"
#include "profile/ProfileJson.h"
#include "replay/CareerRecorder.h"
#include "replay/MatchRecorder.h"
#include "replay/MatchRecording.h"
#include "replay/RecordingShelf.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneSounds.h"
#include "scenes/ScreenClasses.h"
#include "scenes/StartScenes.h"
#include "scenes/Templates.h"
#include "tournament/LeagueControl.h"
#include "tournament/LeagueJson.h"
#include "ui/StoreLinks.h"
#include "ui/UIControl.h"
#include "ui/kit/ScreenKit.h"

namespace Brivo::Kickline::App {

KicklineGame::KicklineGame(kl::Services services, Options options) : m_Options(std::move(options)) {
    m_Engine = std::make_unique<kl::Engine>(std::move(services));
    auto& ctx = m_Engine->Ctx();

    const auto& assets = m_Options.assetsDir;
    const auto catalogFile = assets / "catalog.json";
    m_Content = std::make_unique<Catalog::Content>(Catalog::LoadCatalog(catalogFile));
    // The languages offered, and the names each gives the catalogue's teams, pitches and balls.
    kl::LanguageList languages = kl::LanguageList::Load(assets);
    Catalog::LoadListedNames(*m_Content, assets, languages);
    Scenes::RegisterTemplates(m_Templates, *m_Content);
    if (auto missing = Catalog::ResolveTemplates(*m_Content, m_Templates); !missing.empty())
        throw Catalog::CatalogError(catalogFile.string() + ": " + missing.front());

    m_Profile = std::make_unique<Catalog::DataStorage>();
    m_Profile->m_Store = &ctx.store();
    m_Profile->m_Device = &ctx.device();
    m_Profile->m_Contents = m_Content.get();
    m_Profile->m_Log = &ctx.log();
    // The profile asset's own values for the transient match sides, so a match scene started
    // on its own shows a real pairing (the 2022 final); the menus overwrite them.
    m_Profile->Team1ID = 8;
    m_Profile->Team2ID = 12;
    m_League = std::make_unique<Catalog::LeagueControl>();
    m_League->m_Store = &ctx.store();
    m_League->m_Random = &ctx.random();
    m_League->m_Log = &ctx.log();
    m_League->m_DataStorage = m_Profile.get();
    m_League->m_Contents = m_Content.get();
    // The start-up load; the main menu's loader repeats it whenever that scene starts.
    m_Profile->LoadData();
    m_League->LoadData();
    m_Settings = std::make_unique<Catalog::GameSettings>();
    m_Settings->m_Store = &ctx.store();
    m_Settings->m_Log = &ctx.log();
    m_Settings->Load();
    if (ctx.audio())
        ctx.audio()->SetMixVolumes(m_Settings->MusicLevel(), m_Settings->EffectsLevel());

    // The language tables and per-language assets live beside the rest of the game's data;
    // the screens' texts follow the package's current language.
    ctx.localization().SetAssetsDir(assets);
    ctx.localization().SetLanguages(std::move(languages));
    m_Kit = std::make_unique<UI::ScreenKit>(UI::Theme::Load(assets / "ui" / "theme.json"),
                                            UI::TextTable(ctx.localization()),
                                            Scenes::ScreenClasses(), assets);

    // A bad links file costs only the store controls, so it is reported and the game goes on.
    m_Links =
        std::make_unique<UI::StoreLinks>(UI::StoreLinks::Load(UI::StoreLinks::FileOf(assets)));
    for (const auto& problem : m_Links->Problems())
        ctx.log().Write("links: " + problem);

    // Bad advertising settings cost only the phone's videos; the problems never quote the key.
    m_Ads = std::make_unique<AdSettings>(AdSettings::Load(AdSettings::FileOf(assets)));
    for (const auto& problem : m_Ads->Problems())
        ctx.log().Write("advertising: " + problem);

    m_Data = {m_Content.get(), m_Profile.get(), m_League.get(),   &m_Templates,
              m_Kit.get(),     m_Links.get(),   m_Settings.get(), m_Options.debugControls};
    m_Data.ads = m_Ads.get();
    m_Sounds = Scenes::SoundClips(assets);
    m_Data.sounds = &m_Sounds;
    RegisterScenes();
}

// Members are destroyed in reverse order of declaration, so m_Engine, declared last, would go
// first anyway. The explicit reset keeps that true if the members are ever reordered.
KicklineGame::~KicklineGame() {
    // Tear the scene down while the data it points to still exists.
    m_Engine.reset();
}

void KicklineGame::RegisterScenes() {
    auto& scenes = m_Engine->Scenes();
    scenes.Register("Scene1", [this](kl::Scene& s) {
        auto options = m_Options.match;
        options.look = Scenes::PitchLook::Day;
        BuildMatch(s, options);
    });
    scenes.Register("Scene2", [this](kl::Scene& s) {
        auto options = m_Options.match;
        options.look = Scenes::PitchLook::Night;
        BuildMatch(s, options);
    });
    scenes.Register("MainMenu", [this](kl::Scene& s) { Scenes::BuildMainMenuScene(s, m_Data); });
    // Start-up and loading: the splash opens the window's run; "Loading" holds the loading
    // screen over "Gameplay", a match on the profile's pitch.
    scenes.Register(Scenes::kSplashScene,
                    [this](kl::Scene& s) { Scenes::BuildSplashScene(s, m_Data); });
    scenes.Register(Scenes::kLoadingScene,
                    [this](kl::Scene& s) { Scenes::BuildLoadingScene(s, m_Data); });
    scenes.Register("Gameplay", [this](kl::Scene& s) {
        auto options = m_Options.match;
        options.look = m_Profile->Field == 1 ? Scenes::PitchLook::Night : Scenes::PitchLook::Day;
        BuildMatch(s, options);
    });
}

void KicklineGame::BuildMatch(kl::Scene& scene, Scenes::MatchSceneOptions options) {
    Scenes::BuildMatchScene(scene, m_Data, options);
    if (m_Options.recordings.empty()) return;
    auto* control = scene.FindComponent<Gameplay::GameControl>();
    if (!control) return;
    Replay::MatchRecording r;
    r.scene = scene.Name();
    for (std::size_t i = 0; i < 2; ++i) {
        const Gameplay::Player* p = control->m_Players[i];
        r.sides[i].control = p ? p->m_ControlType : 0;
        r.sides[i].difficulty = p ? p->m_Difficulty : 0;
    }
    r.sides[0].team = m_Profile->Team1ID;
    r.sides[1].team = m_Profile->Team2ID;
    r.sides[0].kit = m_Profile->Team1Kit;
    r.sides[1].kit = m_Profile->Team2Kit;
    r.ball = m_Profile->Ball;
    r.field = m_Profile->Field;
    r.level = m_Profile->DifficultyLevel;
    r.matchType = m_Profile->MatchType;
    r.knockOut = control->m_KnockOut;
    auto& recorder = scene.CreateObject("MatchRecorder").AddComponent<Replay::MatchRecorder>();
    recorder.Begin(std::move(r));
    recorder.m_Keep = [shelf = std::make_shared<Replay::RecordingShelf>(m_Options.recordings,
                                                                        &m_Engine->Ctx().log())](
                          const Replay::MatchRecording& rec) { return shelf->Keep(rec); };
    // A match kept on the shelf counts in the career too (a playback or a simulation keeps none).
    auto& career = scene.CreateObject("CareerRecorder").AddComponent<Replay::CareerRecorder>();
    career.m_DataStorage = m_Data.profile;
    career.m_Contents = m_Data.content;
}

void KicklineGame::Start(const std::string& scene) {
    m_Engine->Scenes().LoadNow(scene);
}

// The target is looked up before anything is hidden, so an unknown name returns false and leaves
// the screens as they were.
bool KicklineGame::ShowOnly(const std::string& screen) {
    UI::UIControl* ui = UI::UIControl::Current();
    if (!ui || !m_Engine->ActiveScene()) return false;
    kl::Object* target = nullptr;
    // The loop does not stop at a match: if two screens share the name, the later one is taken.
    // Empty slots in the list are skipped.
    for (kl::Object* s : ui->Screens())
        if (s && s->Name() == screen) target = s;
    if (!target) return false;
    // Screens that are already off are passed over, so Hide is called just for those being
    // replaced. The target goes through Show even if it was active before.
    for (kl::Object* s : ui->Screens())
        if (s && s != target && s->ActiveSelf()) UI::UIControl::Hide(s);
    UI::UIControl::Show(target);
    return true;
}

namespace {

// Drops z, as the dump describes positions on the pitch plane as [x, y].
nlohmann::json Xy(kl::Vec3 p) {
    return nlohmann::json::array({p.x, p.y});
}

// An object without a body gives JSON null, which a reader can tell from [0, 0], a body at rest.
nlohmann::json Velocity(const kl::Object& o) {
    const auto* body = o.GetComponent<kl::Rigidbody2D>();
    if (!body) return nullptr;
    const kl::Vec2 v = body->Velocity();
    return nlohmann::json::array({v.x, v.y});
}

// Uses ActiveInHierarchy, so a marker that is on under a switched-off parent counts as not shown;
// a null marker gives false.
bool Shown(const kl::Object* marker) {
    return marker && marker->ActiveInHierarchy();
}

nlohmann::json CharacterState(const Gameplay::Player& p) {
    nlohmann::json c;
    c["position"] = Xy(p.GetObject().Position());
    c["velocity"] = Velocity(p.GetObject());
    // The x scale of the animator's object, whose sign tells a mirrored figure from an unmirrored
    // one; 1 when the player has no animator.
    c["facing"] = p.m_PlayerAnimator ? p.m_PlayerAnimator->GetObject().LocalScale().x : 1.0f;
    c["marker"] = Shown(p.m_BallInRangInd);
    c["m_IsShooting"] = p.m_IsShooting;
    c["m_ShotType"] = p.m_ShotType;
    c["m_ControlEnabled"] = p.m_ControlEnabled;
    c["m_ControlType"] = p.m_ControlType;
    c["difficulty"] = p.m_Difficulty;
    return c;
}

nlohmann::json Box(const kl::Rect& r) {
    return nlohmann::json::array({r.x, r.y, r.width, r.height});
}

// The texts shown now and what the last drawn frame made of each: a label that did not come
// out is drawn at a size of zero; one never drawn (a run that draws nothing) has no "drawn".
// "picture" is the rendered string it drew and "shows" that string's text while the renderer
// keeps it (null once it went: the frame named a freed picture); "box" is its rect and "ink"
// where its letters landed, pixels from the top-left as in a screenshot.
nlohmann::json ShownTexts(const kl::Scene& scene, const kl::Renderer* renderer) {
    nlohmann::json texts = nlohmann::json::array();
    for (const kl::Text* t : scene.FindComponents<kl::Text>(false)) {
        const kl::Object& o = t->GetObject();
        nlohmann::json entry{{"path", o.Path()}, {"text", t->text}};
        if (const auto* localized = o.GetComponent<UI::LocalizedText>();
            localized && localized->text)
            entry["key"] = localized->textId;
        if (!t->row.empty()) entry["row"] = t->row;
        if (t->drawn.frame >= 0)
            entry["drawn"] = {{"frame", t->drawn.frame},
                              {"pixelSize", t->drawn.pixelSize},
                              {"size", {t->drawn.width, t->drawn.height}},
                              {"alpha", t->drawn.alpha},
                              {"box", Box(t->drawn.box)},
                              {"ink", Box(t->drawn.ink)}};
        if (t->drawn.picture != 0) {
            const auto shows = renderer ? renderer->TextPicture(t->drawn.picture) : std::nullopt;
            entry["drawn"]["picture"] = t->drawn.picture;
            entry["drawn"]["shows"] = shows ? nlohmann::json(*shows) : nlohmann::json();
        }
        texts.push_back(std::move(entry));
    }
    return texts;
}

// The pictures shown now and the sprite each draws ("" for a plain colour, or a picture never
// filled in).
nlohmann::json ShownImages(const kl::Scene& scene) {
    nlohmann::json images = nlohmann::json::array();
    for (const kl::Image* i : scene.FindComponents<kl::Image>(false))
        images.push_back({{"path", i->GetObject().Path()}, {"sprite", i->sprite}});
    return images;
}

}  // namespace

nlohmann::json KicklineGame::Dump() const {
    const auto& ctx = m_Engine->Ctx();
    nlohmann::json d;
    kl::Scene* scene = m_Engine->ActiveScene();
    d["scene"] = scene ? scene->Name() : "";
    d["frame"] = ctx.time().frameCount;
    d["time"] = ctx.time().time;
    d["timeScale"] = ctx.time().timeScale;
    nlohmann::json shown = nlohmann::json::array();
    if (scene)
        if (auto* ui = UI::UIControl::Current())
            for (auto* screen : ui->Screens())
                if (screen && screen->ActiveInHierarchy()) shown.push_back(screen->Name());
    d["shown"] = shown;
    d["language"] = ctx.localization().CurrentLanguageName();
    d["texts"] = scene ? ShownTexts(*scene, ctx.renderer()) : nlohmann::json::array();
    d["images"] = scene ? ShownImages(*scene) : nlohmann::json::array();
    d["volume"] = ctx.audio() ? ctx.audio()->MasterVolume() : 1.0f;
    // Saves asked for and files actually written: the store writes once a frame at most.
    const kl::SettingsStore& store = ctx.store();
    d["store"] = {{"requests", store.SaveCount()},
                  {"writes", store.WriteCount()},
                  {"readOnly", store.ReadOnly()}};
    d["profile"] = Catalog::ToJson(*m_Profile);
    d["career"] = Catalog::CareerJson::Write(m_Profile->Career);
    d["league"] = Catalog::ToJson(*m_League);
    if (scene)
        if (auto* gc = scene->FindComponent<Gameplay::GameControl>()) {
            nlohmann::json m;
            m["state"] = gc->m_GameState;
            m["time"] = gc->MatchTime;
            m["limit"] = gc->MatchLimitTime;
            m["score"] = {gc->m_PlayersScore[0], gc->m_PlayersScore[1]};
            using Phase = Gameplay::GameControl::Phase;
            m["phase"] = gc->m_Phase == Phase::GoldenGoal ? "goldenGoal"
                         : gc->m_Phase == Phase::Shootout ? "shootout"
                                                          : "regular";
            m["knockOut"] = gc->m_KnockOut;
            m["goldenGoalTime"] = gc->GoldenGoalTime;
            const auto pens = gc->m_Shootout.Goals();
            m["penalties"] = {{"score", {pens[0], pens[1]}},
                              {"kicks", {gc->m_Shootout.Kicks(0), gc->m_Shootout.Kicks(1)}}};
            m["winner"] = gc->Winner() + 1;
            auto* ball = scene->FindComponent<Gameplay::Ball>();
            m["ball"] = ball ? Xy(ball->GetObject().Position()) : nlohmann::json();
            nlohmann::json players = nlohmann::json::array();
            for (auto* p : gc->m_Players)
                players.push_back(p ? Xy(p->GetObject().Position()) : nlohmann::json());
            m["players"] = players;
            // What a test of the match looks at beyond the positions above.
            if (ball) {
                m["ballVelocity"] = Velocity(ball->GetObject());
                m["ballMarker"] = Shown(ball->m_BallInRangInd);
            }
            nlohmann::json characters = nlohmann::json::array();
            for (auto* p : gc->m_Players)
                characters.push_back(p ? CharacterState(*p) : nlohmann::json());
            m["characters"] = characters;
            if (auto* camera = scene->FindComponent<kl::Camera>())
                m["camera"] = {{"position", Xy(camera->GetObject().Position())},
                               {"size", camera->orthographicSize}};
            m["paused"] = gc->Pause;
            m["slowMotion"] = gc->SlowMoActive;
            const auto* replay = Gameplay::GoalReplay::m_Main.Get();
            m["goalReplay"] = replay && replay->Showing();
            m["difficulty"] = m_Profile->DifficultyLevel;
            d["match"] = m;
        }
    return d;
}

}  // namespace Brivo::Kickline::App
