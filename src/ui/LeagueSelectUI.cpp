#include "ui/LeagueSelectUI.h"

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/widgets/Button.h"
#include "profile/DataStorage.h"
#include "ui/MenuSound.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {
namespace {

using Catalog::DataStorage;

struct League {
    std::int32_t DataStorage::*coinFlag;
    std::int32_t DataStorage::*videoFlag;
    kl::Object* UIControl::*screen;
};

constexpr std::array<League, LeagueSelectUI::kLeagues> kTerms{{
    {&DataStorage::PersianLeagueEnable, &DataStorage::PersianLeagueEnableByVideo,
     &UIControl::m_PersianLeagueUnlockMenuUI},
    {&DataStorage::PremierLeagueEnable, &DataStorage::PremierLeagueEnableByVideo,
     &UIControl::m_PremierLeagueUnlockMenuUI},
    {&DataStorage::LaLigaEnable, &DataStorage::LaLigaEnableByVideo,
     &UIControl::m_LaLigaUnlockMenuUI},
    {&DataStorage::ChampionsLeagueEnable, &DataStorage::ChampionsLeagueEnableByVideo,
     &UIControl::m_ChampionsUnlockMenuUI},
}};

}  // namespace

bool LeagueSelectUI::Unlocked(const DataStorage& profile, int league) {
    if (league < 0 || league >= static_cast<int>(kTerms.size())) return false;
    const League& l = kTerms[static_cast<std::size_t>(league)];
    return profile.*l.coinFlag == 1 || profile.*l.videoFlag == 1;
}

void LeagueSelectUI::BtnLeague(int league) {
    PlayMenuSound("Click");
    if (league < 0 || league >= static_cast<int>(kTerms.size())) return;
    if (m_DataStorage && Unlocked(*m_DataStorage, league)) return;
    if (UIControl* ui = UIControl::Current())
        UIControl::Show(ui->*kTerms[static_cast<std::size_t>(league)].screen);
}

void LeagueSelectUI::BtnBack() {
    PlayMenuSound("Click");
    if (UIControl* ui = UIControl::Current()) UIControl::Go(ui->m_LeagueSelectUI, ui->m_MainMenuUI);
}

void LeagueSelectUI::LateUpdate() {
    if (!m_DataStorage) return;
    for (std::size_t i = 0; i < kTerms.size(); ++i) {
        const bool open = Unlocked(*m_DataStorage, static_cast<int>(i));
        if (m_LeagueButtons[i]) m_LeagueButtons[i]->interactable = !open;
        if (m_LockedMarks[i]) m_LockedMarks[i]->SetActive(!open);
        if (m_UnlockedMarks[i]) m_UnlockedMarks[i]->SetActive(open);
    }
}

ScreenType LeagueSelectUI::Type() {
    return ScreenTypeOf<LeagueSelectUI>("LeagueSelectUI")
        .Handler("BtnLeague", &LeagueSelectUI::BtnLeague)
        .Handler("BtnBack", &LeagueSelectUI::BtnBack)
        .Field("m_LeagueButtons", &LeagueSelectUI::m_LeagueButtons)
        .Field("m_LockedMarks", &LeagueSelectUI::m_LockedMarks)
        .Field("m_UnlockedMarks", &LeagueSelectUI::m_UnlockedMarks)
        .Build();
}

}  // namespace Brivo::Kickline::UI
