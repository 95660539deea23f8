#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Object;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
class LeagueControl;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class StoreLinks;
class TextTable;

/// The main menu, hub of every menu and match. Its start-up mirrors the sound state (muted when
/// the profile says so), forwards to the World Cup bracket after a cup match, handles the first
/// run and works out today's daily fixture; its controls start a friendly, the daily match or
/// the World Cup, step through the languages, and open the tutorial, the coin menu, the leave
/// prompt and the store pages.
class MainMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    /// The language control's flag: the flag the language list gives the current language.
    kl::Image* m_Flag = nullptr;
    kl::Image* m_SoundOff = nullptr;
    kl::Image* m_SoundOn = nullptr;
    kl::Object* m_DailyMatchPanel = nullptr;
    /// Shown in the daily panel's place once today's match has been played.
    kl::Object* m_DailyDonePanel = nullptr;
    /// Today's fixture in the daily panel: both flags, both names and the reward.
    std::array<kl::Image*, 2> m_DailyTeamLogos{};
    std::array<kl::Text*, 2> m_DailyTeamNames{};
    kl::Text* m_DailyReward = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    Catalog::LeagueControl* m_LeagueControl = nullptr;
    const TextTable* m_Texts = nullptr;
    const StoreLinks* m_Links = nullptr;

    void BtnFriendlyMatch();
    void BtnDailyMatch();
    void BtnWorldCup2022();
    /// Opens the settings screen (volumes, vibration, keys).
    void BtnCareer();
    void BtnSettings();
    void BtnTutorial();
    void BtnAddCoin();
    void BtnFreeCoin();
    void BtnExit();
    /// The next language of the language list (the first after the last).
    void BtnChangeLanguage();
    void BtnMuteMusic();
    void BtnRate();
    void BtnProducts();
    /// Shows the leagues and their unlocks.
    void BtnLeagues();

    /// Today's fixture: the day of the month (1 to 31) modulo 30, so the 30th is fixture 0 and
    /// the 31st fixture 1, the same in every month.
    static int DailyMatchIndex(int dayOfMonth);

    /// The start-up, once per scene, after the profile loader has run.
    void Start() override;
    /// Redraws today's fixture from the profile and the catalogue.
    void LateUpdate() override;
    /// The language's flag, after a switch made anywhere (a script, another control) and each
    /// time the menu is shown again.
    void ChangedLanguage(kl::LanguageCode selectedLanguageCode) override;
    void OnEnabled() override;

private:
    bool Muted() const;
    void SetVolume(float volume);
    void ShowSoundState();
    void ShowDailyPanel();
    kl::LanguageCode CurrentLanguage() const;
    /// False, with a log line, when the language has no texts.
    bool SwitchLanguage(kl::LanguageCode code);
    void ShowFlag();
    void OpenLink(const char* key);
    /// Hides the menu and shows the registry's screen `field`; stays when the scene has none.
    void GoTo(std::string_view field);
};

}  // namespace Brivo::Kickline::UI
