/*
 * Start brings the volume, the first-run language and the daily fixture into line with the
 * profile, and the buttons then lead on from there. Buttons that begin a match write MatchType
 * into the profile, the daily one both team ids as well, before GoTo changes the screen. Prompts
 * such as the coin menu are shown without hiding this one. The profile is the state shared with
 * the match: the end of a cup match sets PlayedCupMatch there, and Start reads it when the menu
 * scene loads again.
 */
#include "ui/MainMenuUI.h"

#include <string>

#include "catalog/Content.h"
#include "platform/audio/Audio.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "tournament/LeagueControl.h"
#include "ui/LinkNoticeMenuUI.h"
#include "ui/MenuSound.h"
#include "ui/StoreLinks.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

namespace {

// Switches the whole object that carries the image; a null image is ignored, so a layout may leave
// the icon out.
void SetShown(kl::Image* image, bool shown) {
    if (image) image->GetObject().SetActive(shown);
}

}  // namespace

// For days 1 to 31 the result lies between 0 and 29, which fits a list of 30 fixtures; day 29
// gives 29, the highest.
int MainMenuUI::DailyMatchIndex(int dayOfMonth) {
    return dayOfMonth % 30;
}

// --- sound ---

bool MainMenuUI::Muted() const {
    // Without an audio device the profile's setting is all there is.
    if (const kl::Audio* audio = Ctx().audio()) return audio->MasterVolume() == 0.0f;
    return m_DataStorage && m_DataStorage->MuteMusic;
}

void MainMenuUI::SetVolume(float volume) {
    // Does nothing without an audio device; Muted() then answers from the profile instead.
    if (kl::Audio* audio = Ctx().audio()) audio->SetMasterVolume(volume);
}

void MainMenuUI::ShowSoundState() {
    const bool muted = Muted();
    SetShown(m_SoundOff, muted);
    SetShown(m_SoundOn, !muted);
}

void MainMenuUI::BtnMuteMusic() {
    // Worked out once, before the volume changes: Muted() reads the master volume, so asking again
    // after SetVolume() would give the opposite answer.
    const bool mute = !Muted();
    SetVolume(mute ? 0.0f : 1.0f);
    // Kept in the profile at once, so the next run starts as the player left it.
    if (m_DataStorage) {
        m_DataStorage->MuteMusic = mute;
        m_DataStorage->SaveData();
    }
    // Drawn from the local value, because with neither an audio device nor a profile Muted() would
    // still say false and the icons would not follow the press.
    SetShown(m_SoundOff, mute);
    SetShown(m_SoundOn, !mute);
}

// --- language ---

kl::LanguageCode MainMenuUI::CurrentLanguage() const {
    return Ctx().localization().CurrentLanguage();
}

bool MainMenuUI::SwitchLanguage(kl::LanguageCode code) {
    // The package records the choice for the next start and tells every text.
    if (Ctx().localization().SwitchLanguage(code)) return true;
    Ctx().log().Write("language: " + std::string(kl::LanguageName(code)) +
                      " has no texts; the language control passes it by");
    return false;
}

void MainMenuUI::ShowFlag() {
    const kl::LanguageEntry* shown = Ctx().localization().Languages().Find(CurrentLanguage());
    // A language missing from the list leaves the previous flag in place.
    if (m_Flag && shown) m_Flag->sprite = shown->flag;
}

void MainMenuUI::BtnChangeLanguage() {
    const kl::LanguageList& languages = Ctx().localization().Languages();
    if (languages.Empty()) return;
    const kl::LanguageCode current = CurrentLanguage();
    // A language the list does not offer steps to the default; one that cannot be switched to
    // is passed by, so a broken language never holds the control on itself.
    const kl::LanguageEntry* next = languages.After(current);
    if (!next) next = languages.Find(languages.Default());
    // At most one pass round the list. With languages A, B and C, A current and neither of the
    // others able to switch, it tries B, then C, then reaches A, where the first half of the test
    // ends the loop without a switch. The count ends it when the current language is not in the
    // list and is never met.
    for (std::size_t tries = 0; next && tries < languages.Entries().size(); ++tries) {
        if (next->code == current || SwitchLanguage(next->code)) break;
        next = languages.After(next->code);
    }
    ShowFlag();
}

// --- start-up ---

void MainMenuUI::Start() {
    // Without a profile the whole start-up is skipped, the sound icons and the daily panels
    // included.
    if (!m_DataStorage) return;
    auto& profile = *m_DataStorage;
    kl::Log& log = Ctx().log();

    // A muted game starts muted: the saved setting decides the volume before it is mirrored.
    if (profile.MuteMusic)
        SetVolume(0.0f);
    else if (Muted())
        SetVolume(1.0f);
    // Has to follow the volume change, since the icons are chosen by reading the volume back.
    ShowSoundState();

    // Back from a World Cup match that keeps the cup going: straight on to the bracket.
    if (profile.PlayedCupMatch) {
        // Cleared and saved before moving on, so one cup match opens the bracket once and not at
        // each later start of the menu. It is cleared even when MatchType is no longer the World
        // Cup.
        profile.PlayedCupMatch = false;
        profile.SaveData();
        if (profile.MatchType == Catalog::MatchTypes::WorldCup2022)
            GoTo("m_WorldCup2022GraphMenuUI");
    }

    // Also reached after the forward to the bracket, since GoTo() only swaps screens; the flag and
    // the daily fixture are therefore ready when the player comes back to the menu.
    if (profile.m_FirstTimeInGame == 0) {
        const kl::LanguageList& languages = Ctx().localization().Languages();
        SwitchLanguage(languages.Empty() ? kl::LanguageCode::EN : languages.Default());
        // Set whether or not the default language could be switched to, so the first-run steps are
        // not repeated at the next start.
        profile.m_FirstTimeInGame = 1;
        profile.TutModeEnabled = true;
        profile.SaveData();
    } else {
        // The tutorial mode set by the first run ends at the next start of this menu.
        profile.TutModeEnabled = false;
    }
    ShowFlag();

    // One reading of the clock serves both the fixture index and the stored date, so they cannot
    // fall on different sides of midnight.
    const kl::LocalDateTime now = Ctx().device().Now();
    profile.DailyMatch = DailyMatchIndex(now.day);
    profile.SetDailyDate(now.year, now.dayOfYear);
    log.Write("now.day =  " + std::to_string(now.dayOfYear));
    log.Write("matchDay =  " + std::to_string(profile.DailyMatch));
    // Today's fixture counts once: after it has been played its panel stays away until tomorrow.
    const bool playedToday = profile.DailyMatchPlayedToday();
    if (m_DailyMatchPanel) m_DailyMatchPanel->SetActive(!playedToday);
    if (m_DailyDonePanel) m_DailyDonePanel->SetActive(playedToday);
    if (!playedToday)
        log.Write("m_DataStorage.DailyMatch =  " + std::to_string(profile.DailyMatch));
    ShowDailyPanel();
}

void MainMenuUI::LateUpdate() {
    // Redrawing here lets the team names follow a language switch, although ChangedLanguage()
    // itself refreshes only the flag.
    ShowDailyPanel();
}

void MainMenuUI::ChangedLanguage(kl::LanguageCode /*selectedLanguageCode*/) {
    ShowFlag();
}

void MainMenuUI::OnEnabled() {
    ShowFlag();
}

void MainMenuUI::ShowDailyPanel() {
    if (!m_Contents || !m_DataStorage) return;
    const auto& fixtures = m_Contents->m_DailyMatches;
    const auto index = static_cast<std::size_t>(m_DataStorage->DailyMatch);
    // The sign is tested on the signed value and the upper end on the cast one. An index outside
    // the list leaves the panel as it was last drawn.
    if (m_DataStorage->DailyMatch < 0 || index >= fixtures.size()) return;
    const auto& fixture = fixtures[index];
    // The language's name is the key for a team's translated name, with team.Name given as the
    // fallback.
    const std::string code(kl::LanguageName(CurrentLanguage()));
    const std::array<std::int32_t, 2> ids{fixture.m_Team1, fixture.m_Team2};
    for (std::size_t side = 0; side < 2; ++side) {
        const auto id = static_cast<std::size_t>(ids[side]);
        // A bad team id skips only its own side; the other team and the reward are still drawn.
        if (ids[side] < 0 || id >= m_Contents->m_Teams.size()) continue;
        const auto& team = m_Contents->m_Teams[id];
        if (m_DailyTeamLogos[side]) m_DailyTeamLogos[side]->sprite = team.FlagImage;
        if (m_DailyTeamNames[side]) m_DailyTeamNames[side]->text = team.Names.Or(code, team.Name);
    }
    if (m_DailyReward) m_DailyReward->text = "+" + Ctx().localization().Number(fixture.m_Reward);
}

// --- navigation ---

void MainMenuUI::GoTo(std::string_view field) {
    UIControl* ui = UIControl::Current();
    kl::Object* target = ui ? ui->Screen(field) : nullptr;
    // Hiding the menu with nothing to show would leave the player on an empty screen.
    if (!target) {
        Ctx().log().Write("main menu: the scene has no screen " + std::string(field));
        return;
    }
    UIControl::Go(&GetObject(), target);
}

void MainMenuUI::BtnFriendlyMatch() {
    PlayMenuSound("Click");
    // MatchEndMenuUI branches on this value later: only a friendly offers to play again.
    if (m_DataStorage) m_DataStorage->MatchType = Catalog::MatchTypes::Friendly;
    GoTo("m_FriendlyTeamMenuUI");
}

void MainMenuUI::BtnDailyMatch() {
    PlayMenuSound("Click");
    if (!m_DataStorage || !m_Contents) return;
    const auto& fixtures = m_Contents->m_DailyMatches;
    const auto index = static_cast<std::size_t>(m_DataStorage->DailyMatch);
    // The catalogue check guarantees 30 fixtures; a shorter list must not start a wrong match.
    if (m_DataStorage->DailyMatch < 0 || index >= fixtures.size()) return;
    // Written only once the index has passed, so a refused press leaves the earlier match set-up
    // alone. The fixture fixes both teams, which is why this path goes past the team choice
    // straight to the match items.
    m_DataStorage->MatchType = Catalog::MatchTypes::DailyMatch;
    m_DataStorage->Team1ID = fixtures[index].m_Team1;
    m_DataStorage->Team2ID = fixtures[index].m_Team2;
    GoTo("m_MatchItemsMenuUI");
}

void MainMenuUI::BtnWorldCup2022() {
    PlayMenuSound("Click");
    if (m_DataStorage) m_DataStorage->MatchType = Catalog::MatchTypes::WorldCup2022;
    // A saved cup resumes, with its next match calculated before the bracket is shown. Without
    // one, or without a league control, the player goes to the team choice first.
    if (m_LeagueControl && m_LeagueControl->HaveSavedWorldCup2022) {
        m_LeagueControl->CalculateNextMatch_WorldCup2022();
        GoTo("m_WorldCup2022GraphMenuUI");
    } else {
        GoTo("m_WorldCup2022PlayerTeamMenuUI");
    }
}

void MainMenuUI::BtnTutorial() {
    PlayMenuSound("Click");
    GoTo("m_TutorialUI");
}

void MainMenuUI::BtnLeagues() {
    PlayMenuSound("Click");
    GoTo("m_LeagueSelectUI");
}

void MainMenuUI::BtnSettings() {
    PlayMenuSound("Click");
    GoTo("m_SettingsMenuUI");
}

void MainMenuUI::BtnCareer() {
    PlayMenuSound("Click");
    GoTo("m_CareerMenuUI");
}

void MainMenuUI::BtnAddCoin() {
    if (UIControl* ui = UIControl::Current()) UIControl::Show(ui->m_CoinMenuUI);
}

void MainMenuUI::BtnFreeCoin() {
    if (!m_DataStorage || m_DataStorage->CheckInternet()) return;
    if (UIControl* ui = UIControl::Current()) UIControl::Show(ui->m_NoInternetConnectionMenuUI);
}

// Does not quit by itself; it shows the rate question over the menu.
void MainMenuUI::BtnExit() {
    PlayMenuSound("Click");
    if (UIControl* ui = UIControl::Current()) UIControl::Show(ui->m_RateQuestionMenuUI);
}

// --- store pages ---

void MainMenuUI::OpenLink(const char* key) {
    if (!m_Links) {
        Ctx().log().Write(std::string("links: no links file for \"") + key + "\"");
        return;
    }
    // A key without an entry opens nothing. Otherwise Open() tries the device and falls back to
    // showing the address as text.
    if (const auto url = m_Links->Get(key, Ctx().log())) LinkNoticeMenuUI::Open(Ctx(), *url);
}

void MainMenuUI::BtnRate() {
    // On the phone the store's own client takes the rating; where it is missing (or elsewhere)
    // the game's page opens in the browser.
    auto& device = Ctx().device();
    if (device.Platform() == kl::PlatformKind::Android && m_Links) {
        const auto link = m_Links->Get(StoreLinks::kStoreLink, Ctx().log());
        const auto client = m_Links->Get(StoreLinks::kStorePackage, Ctx().log());
        // Both entries are needed. If either is absent, the press ends up on the game's page just
        // as it does when the store's client cannot be opened.
        if (link && client && device.OpenStorePage(*link, *client)) return;
    }
    OpenLink(StoreLinks::kGamePage);
}

void MainMenuUI::BtnProducts() {
    OpenLink(StoreLinks::kDeveloperPage);
}

// Layouts bind by these strings, so renaming a handler or field here means changing the layouts
// that use it. Pointers such as m_DataStorage and m_Links are not offered to them.
ScreenType MainMenuUI::Type() {
    return ScreenTypeOf<MainMenuUI>("MainMenuUI")
        .Handler("BtnFriendlyMatch", &MainMenuUI::BtnFriendlyMatch)
        .Handler("BtnDailyMatch", &MainMenuUI::BtnDailyMatch)
        .Handler("BtnWorldCup2022", &MainMenuUI::BtnWorldCup2022)
        .Handler("BtnTutorial", &MainMenuUI::BtnTutorial)
        .Handler("BtnSettings", &MainMenuUI::BtnSettings)
        .Handler("BtnCareer", &MainMenuUI::BtnCareer)
        .Handler("BtnAddCoin", &MainMenuUI::BtnAddCoin)
        .Handler("BtnFreeCoin", &MainMenuUI::BtnFreeCoin)
        .Handler("BtnExit", &MainMenuUI::BtnExit)
        .Handler("BtnChangeLanguage", &MainMenuUI::BtnChangeLanguage)
        .Handler("BtnMuteMusic", &MainMenuUI::BtnMuteMusic)
        .Handler("BtnRate", &MainMenuUI::BtnRate)
        .Handler("BtnProducts", &MainMenuUI::BtnProducts)
        .Handler("BtnLeagues", &MainMenuUI::BtnLeagues)
        .Field("m_Flag", &MainMenuUI::m_Flag)
        .Field("m_SoundOff", &MainMenuUI::m_SoundOff)
        .Field("m_SoundOn", &MainMenuUI::m_SoundOn)
        .Field("m_DailyMatchPanel", &MainMenuUI::m_DailyMatchPanel)
        .Field("m_DailyDonePanel", &MainMenuUI::m_DailyDonePanel)
        .Field("m_DailyTeamLogos", &MainMenuUI::m_DailyTeamLogos)
        .Field("m_DailyTeamNames", &MainMenuUI::m_DailyTeamNames)
        .Field("m_DailyReward", &MainMenuUI::m_DailyReward)
        .Build();
}

}  // namespace Brivo::Kickline::UI
