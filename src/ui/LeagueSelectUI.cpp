/*
 * Ties each league index to two profile flags and an unlock screen through one table, which the
 * press handler, the unlock test and the layout states all read. No unlock state is stored in the
 * screen itself.
 */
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

// Pointers to members let one constant row name the fields to read in whichever profile and
// registry a call is given.
struct League {
    std::int32_t DataStorage::*coinFlag;
    std::int32_t DataStorage::*videoFlag;
    kl::Object* UIControl::*screen;
};

// The row order is the league index that Unlocked() and BtnLeague() take, and kOpen must keep the
// same order, or a card would show another league's state.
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

// The states a card's layout reads: whether that league is unlocked, in kTerms' order.
constexpr std::array<const char*, LeagueSelectUI::kLeagues> kOpen{"persianOpen", "premierOpen",
                                                                  "laLigaOpen", "championsOpen"};

}  // namespace

bool LeagueSelectUI::Unlocked(const DataStorage& profile, int league) {
    // Tested before the cast, so -1 is refused instead of becoming a huge index.
    if (league < 0 || league >= static_cast<int>(kTerms.size())) return false;
    const League& l = kTerms[static_cast<std::size_t>(league)];
    // Either flag is enough, and only the value 1 counts: coinFlag 0 with videoFlag 1 is unlocked.
    return profile.*l.coinFlag == 1 || profile.*l.videoFlag == 1;
}

void LeagueSelectUI::BtnLeague(int league) {
    PlayMenuSound("Click");
    if (league < 0 || league >= static_cast<int>(kTerms.size())) return;
    // Without a profile the league counts as locked, as in the layout states, so the press still
    // opens its unlock screen.
    if (m_DataStorage && Unlocked(*m_DataStorage, league)) return;
    if (UIControl* ui = UIControl::Current())
        UIControl::Show(ui->*kTerms[static_cast<std::size_t>(league)].screen);
}

void LeagueSelectUI::BtnBack() {
    PlayMenuSound("Click");
    if (UIControl* ui = UIControl::Current()) UIControl::Go(ui->m_LeagueSelectUI, ui->m_MainMenuUI);
}

ScreenType LeagueSelectUI::Type() {
    auto type = ScreenTypeOf<LeagueSelectUI>("LeagueSelectUI")
                    .Handler("BtnLeague", &LeagueSelectUI::BtnLeague)
                    .Handler("BtnBack", &LeagueSelectUI::BtnBack)
                    .Field("m_LeagueButtons", &LeagueSelectUI::m_LeagueButtons)
                    .Field("m_LockedMarks", &LeagueSelectUI::m_LockedMarks)
                    .Field("m_UnlockedMarks", &LeagueSelectUI::m_UnlockedMarks);
    // Each card's marks and whether it takes a press follow these, through the layout.
    for (int league = 0; league < static_cast<int>(kTerms.size()); ++league)
        type.State(kOpen[static_cast<std::size_t>(league)], [league](const LeagueSelectUI& s) {
            return s.m_DataStorage && Unlocked(*s.m_DataStorage, league);
        });
    return type.Build();
}

}  // namespace Brivo::Kickline::UI
