#include "ui/MatchItemsMenuUI.h"

#include <string>

#include "catalog/Content.h"
#include "platform/core/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "profile/MatchSides.h"
#include "profile/MatchTypes.h"
#include "ui/CatalogEntry.h"
#include "ui/MenuSound.h"
#include "ui/SideDisplay.h"
#include "ui/UIControl.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {
namespace {

using Catalog::Team;

// Switches the widget's whole object, not just the component. A null widget is skipped, so a
// layout may leave one out.
void SetShown(const kl::Component* widget, bool shown) {
    if (widget) widget->GetObject().SetActive(shown);
}

/// A kit swatch is its button's picture, tinted with the kit's colour.
void TintKit(const kl::Button* swatch, const Team* team, std::int32_t kit) {
    // The negative test has to come before the cast to an unsigned index. A kit without a colour
    // leaves the swatch as it was.
    if (!swatch || !team || kit < 0 || static_cast<std::size_t>(kit) >= team->KitColor.size())
        return;
    if (auto* image = swatch->GetObject().GetComponent<kl::Image>())
        image->color = team->KitColor[static_cast<std::size_t>(kit)];
}

/// Kit 0 and 1 swap; any other kit number is left alone.
void ToggleKit(std::int32_t& kit, const kl::Button* swatch, const Team* team) {
    if (kit != 0 && kit != 1) return;
    kit = 1 - kit;
    // Tinted after the flip, so the swatch takes the new kit's colour. The kit number changes even
    // when the swatch or the team is null.
    TintKit(swatch, team, kit);
}

/// The match length as the set-up shows it, from the language's table ("4 Mins").
std::string MinutesText(std::int32_t minutes, const TextTable& texts) {
    return texts.Format("match_items.minutes", {{"minutes", texts.Number(minutes)}});
}

// The levels in the order the arrows walk them; the stored values are `Gameplay::Difficulty`'s.
constexpr std::int32_t kLevelOrder[] = {1, 0, 2};
// Indexed by rank, not by stored value: stored 1 is rank 0 and reads easy, stored 0 is rank 1 and
// reads normal, stored 2 is rank 2 and reads hard. Keep it in step with the order above.
constexpr const char* kLevelText[] = {"match_items.level_easy", "match_items.level_normal",
                                      "match_items.level_hard"};

// Turns a stored level into its position in the arrow order, always 0 to 2, so the result can
// index both tables.
int LevelRank(std::int32_t stored) {
    for (int i = 0; i < 3; ++i)
        if (kLevelOrder[i] == stored) return i;
    // A stored 7, for example, gets rank 1; the profile keeps the 7 until an arrow replaces it
    // with 1 or 2.
    return 1;  // anything unknown plays normal
}

/// Whether the screen's profile holds `value` in `choice` now; false without a profile.
bool Chose(const MatchItemsMenuUI& screen, std::int32_t Catalog::DataStorage::*choice,
           std::int32_t value) {
    return screen.m_DataStorage && screen.m_DataStorage->*choice == value;
}

bool LevelRankIs(const MatchItemsMenuUI& screen, int rank) {
    return screen.m_DataStorage && LevelRank(screen.m_DataStorage->DifficultyLevel) == rank;
}

// An index past the end of the list keeps the picture already shown.
void ShowSprite(kl::Image* image, const std::vector<std::string>& sprites, std::size_t index) {
    if (image && index < sprites.size()) image->sprite = sprites[index];
}

}  // namespace

void MatchItemsMenuUI::OnCreated() {
    // Without the catalogue or the profile nothing is set up, and the arrows stay unwired.
    if (!m_Contents || !m_DataStorage) return;
    // This tint comes before the load. Refresh paints over it when the loaded kit is 0 or 1; with
    // another kit number the kit 0 colour stays.
    TintKit(m_FirstTeamKit, EntryAt(m_Contents->m_Teams, m_DataStorage->Team1ID), 0);
    TintKit(m_SecondTeamKit, EntryAt(m_Contents->m_Teams, m_DataStorage->Team2ID), 0);
    // The kits come back as last saved; the sides and the match type stay as the previous
    // screen set them (they are not stored).
    m_DataStorage->LoadData();
    // Ball, pitch and length are set after the load, so nothing it brings back can replace these
    // starting values.
    m_DataStorage->Ball = 0;
    if (const auto* ball = EntryAt(m_Contents->m_Balls, 0); ball && m_Ball)
        m_Ball->sprite = ball->m_Icon;
    m_DataStorage->Field = 0;
    if (const auto* field = EntryAt(m_Contents->m_Fields, 0); field && m_Field)
        m_Field->sprite = field->Icon;
    // The buttons live in this screen's own subtree, so they never outlive it.
    const auto attach = [this](kl::Button* button, void (MatchItemsMenuUI::*handler)()) {
        // The member pointer is captured by value, since the parameter is gone by the time the
        // button is clicked.
        if (button) button->onClick = [this, handler] { (this->*handler)(); };
    };
    attach(m_NextBall, &MatchItemsMenuUI::NextBall);
    attach(m_PreBall, &MatchItemsMenuUI::PreBall);
    attach(m_NextField, &MatchItemsMenuUI::NextField);
    attach(m_PreField, &MatchItemsMenuUI::PreField);
    attach(m_IncTime, &MatchItemsMenuUI::IncTime);
    attach(m_DecTime, &MatchItemsMenuUI::DecTime);
    attach(m_PreLevel, &MatchItemsMenuUI::PreLevel);
    attach(m_NextLevel, &MatchItemsMenuUI::NextLevel);
    // Puts the length at the low end of its range, where Refresh hides the shorter arrow.
    m_DataStorage->MatchMaxTime = kShortestMatch;
}

// The arrow at an end of its range is hidden; a call at that end changes nothing either, so no
// caller can take the profile out of range.
void MatchItemsMenuUI::NextBall() {
    // The sound plays before the range test, so a call at the end of the range still clicks. From
    // ball 0 one call gives 1, and a second leaves it at 1.
    PlayMenuSound("Click");
    if (m_DataStorage && m_DataStorage->Ball < kLastBall) ++m_DataStorage->Ball;
}

void MatchItemsMenuUI::PreBall() {
    PlayMenuSound("Click");
    if (m_DataStorage && m_DataStorage->Ball > 0) --m_DataStorage->Ball;
}

void MatchItemsMenuUI::NextField() {
    PlayMenuSound("Click");
    if (m_DataStorage && m_DataStorage->Field < kLastField) ++m_DataStorage->Field;
}

void MatchItemsMenuUI::PreField() {
    PlayMenuSound("Click");
    if (m_DataStorage && m_DataStorage->Field > 0) --m_DataStorage->Field;
}

// Three calls take the length from 3 to 6, and a fourth changes nothing.
void MatchItemsMenuUI::IncTime() {
    PlayMenuSound("Click1");
    if (m_DataStorage && m_DataStorage->MatchMaxTime < kLongestMatch) ++m_DataStorage->MatchMaxTime;
}

void MatchItemsMenuUI::DecTime() {
    PlayMenuSound("Click1");
    if (m_DataStorage && m_DataStorage->MatchMaxTime > kShortestMatch)
        --m_DataStorage->MatchMaxTime;
}

// Steps through ranks, because the stored numbers are not in order of difficulty. From stored 0,
// rank 1, it stores kLevelOrder[0], which is 1. At rank 0 it returns without saving.
void MatchItemsMenuUI::PreLevel() {
    PlayMenuSound("Click");
    if (!m_DataStorage) return;
    const int rank = LevelRank(m_DataStorage->DifficultyLevel);
    if (rank == 0) return;
    m_DataStorage->DifficultyLevel = kLevelOrder[rank - 1];
    m_DataStorage->SaveData();
}

// From stored 1, rank 0, the first call stores 0 and the next stores 2. At rank 2 it returns,
// which keeps rank + 1 inside the table.
void MatchItemsMenuUI::NextLevel() {
    PlayMenuSound("Click");
    if (!m_DataStorage) return;
    const int rank = LevelRank(m_DataStorage->DifficultyLevel);
    if (rank == 2) return;
    m_DataStorage->DifficultyLevel = kLevelOrder[rank + 1];
    m_DataStorage->SaveData();
}

void MatchItemsMenuUI::BtnPlayers() {
    PlayMenuSound("Click");
    if (!m_DataStorage) return;
    // Anything other than 1 counts as one player, here and in Refresh, so an odd value becomes 1
    // on the first press.
    m_DataStorage->Team2Control = m_DataStorage->Team2Control == 1 ? 0 : 1;
    m_DataStorage->SaveData();
}

// Changes the kit in memory without saving, unlike the level and player buttons. Side 2's button
// works the same way on its own kit and swatch.
void MatchItemsMenuUI::BtnFirstTeamKit() {
    if (!m_Contents || !m_DataStorage) return;
    ToggleKit(m_DataStorage->Team1Kit, m_FirstTeamKit,
              EntryAt(m_Contents->m_Teams, m_DataStorage->Team1ID));
}

void MatchItemsMenuUI::BtnSecondTeamKit() {
    if (!m_Contents || !m_DataStorage) return;
    ToggleKit(m_DataStorage->Team2Kit, m_SecondTeamKit,
              EntryAt(m_Contents->m_Teams, m_DataStorage->Team2ID));
}

void MatchItemsMenuUI::BtnBack() {
    PlayMenuSound("Click");
    UIControl* ui = UIControl::Current();
    if (!ui || !m_DataStorage) return;
    kl::Object* target = nullptr;
    switch (m_DataStorage->MatchType) {
        case Catalog::MatchTypes::Friendly:
            target = ui->m_FriendlyTeamMenuUI;
            break;
        case Catalog::MatchTypes::WorldCup2022:
            target = ui->m_WorldCup2022GraphMenuUI;
            break;
        case Catalog::MatchTypes::PersianLeague:
            target = ui->m_PersianLeagueTableMenuUI;
            break;
        case Catalog::MatchTypes::DailyMatch:
            target = ui->m_MainMenuUI;
            break;
        case Catalog::MatchTypes::PremierLeague:
            target = ui->m_PremierLeagueTableMenuUI;
            break;
        case Catalog::MatchTypes::LaLiga:
            target = ui->m_LaLigaTableMenuUI;
            break;
        default:
            return;  // no screen led here: stay
    }
    // A league table this scene does not hold would leave nothing shown: stay instead.
    if (!target) return;
    UIControl::Go(ui->m_MatchItemsMenuUI, target);
}

// Does not save the profile on the way. The loading screen takes its teams and pitch from the
// profile.
void MatchItemsMenuUI::BtnNext() {
    PlayMenuSound("Click");
    if (UIControl* ui = UIControl::Current())
        UIControl::Go(ui->m_MatchItemsMenuUI, ui->m_MatchLoadingMenuUI);
}

// Opens the coin menu without hiding this screen, so it needs no way back of its own here.
void MatchItemsMenuUI::BtnAddCoin() {
    if (UIControl* ui = UIControl::Current()) UIControl::Show(ui->m_CoinMenuUI);
}

// What these three show is no state of the moment: a background a league hid stays hidden, and
// a match type no menu sets leaves all three as they were. So they stay here, not in the layout.
void MatchItemsMenuUI::ShowBackgrounds(std::int32_t matchType) {
    switch (matchType) {
        case Catalog::MatchTypes::Friendly:
        case Catalog::MatchTypes::WorldCup2022:
        case Catalog::MatchTypes::PersianLeague:
        case Catalog::MatchTypes::DailyMatch: {
            // Only the picture changes here: a background hidden by a league stays hidden.
            const auto type = static_cast<std::size_t>(matchType);
            ShowSprite(m_TeamLogosBackground, m_Backgrounds, type);
            ShowSprite(m_BackgroundField, m_FieldBackgrounds,
                       matchType == Catalog::MatchTypes::DailyMatch ? 0 : type);
            SetShown(m_Cup, matchType == Catalog::MatchTypes::PersianLeague);
            break;
        }
        case Catalog::MatchTypes::PremierLeague:
        case Catalog::MatchTypes::LaLiga:
            SetShown(m_TeamLogosBackground, false);
            ShowSprite(m_BackgroundField, m_FieldBackgrounds,
                       matchType == Catalog::MatchTypes::PremierLeague ? 3 : 4);
            SetShown(m_Cup, false);
            break;
        default:
            break;
    }
}

void MatchItemsMenuUI::LateUpdate() {
    if (m_Contents && m_DataStorage) Refresh();
}

void MatchItemsMenuUI::Refresh() {
    const Catalog::DataStorage& profile = *m_DataStorage;
    const Team* team1 = EntryAt(m_Contents->m_Teams, profile.Team1ID);
    const Team* team2 = EntryAt(m_Contents->m_Teams, profile.Team2ID);

    // The kits the match plays in: side 2 in its other kit where the chosen ones clash.
    TintKit(m_FirstTeamKit, team1, Catalog::SideKitNumber(*m_Contents, profile, 1));
    TintKit(m_SecondTeamKit, team2, Catalog::SideKitNumber(*m_Contents, profile, 2));

    ShowBackgrounds(profile.MatchType);

    if (team1 && PlayerTeamTitle) PlayerTeamTitle->text = TeamName(*team1, m_Texts);
    if (team2 && OpponentTeamTitle) OpponentTeamTitle->text = TeamName(*team2, m_Texts);
    if (team1 && TeamLogos[0]) TeamLogos[0]->sprite = team1->FlagImage;
    if (team2 && TeamLogos[1]) TeamLogos[1]->sprite = team2->FlagImage;

    if (m_MatchTime && m_Texts) m_MatchTime->text = MinutesText(profile.MatchMaxTime, *m_Texts);

    if (const auto* ball = EntryAt(m_Contents->m_Balls, profile.Ball); ball && m_Ball)
        m_Ball->sprite = ball->m_Icon;
    if (const auto* field = EntryAt(m_Contents->m_Fields, profile.Field); field && m_Field)
        m_Field->sprite = field->Icon;

    // The arrows at the ends of their ranges and the daily title follow the states below,
    // through the layout's conditions.
    if (m_Level && m_Texts)
        m_Level->text = m_Texts->Get(kLevelText[LevelRank(profile.DifficultyLevel)]);
    if (m_Players && m_Texts)
        m_Players->text = m_Texts->Get(profile.Team2Control == 1 ? "match_items.two_players"
                                                                 : "match_items.one_player");
}

ScreenType MatchItemsMenuUI::Type() {
    using T = MatchItemsMenuUI;
    using Catalog::DataStorage;
    return ScreenTypeOf<T>("MatchItemsMenuUI")
        .Handler("BtnFirstTeamKit", &T::BtnFirstTeamKit)
        .Handler("BtnSecondTeamKit", &T::BtnSecondTeamKit)
        .Handler("BtnBack", &T::BtnBack)
        .Handler("BtnNext", &T::BtnNext)
        .Handler("BtnAddCoin", &T::BtnAddCoin)
        .Handler("BtnPlayers", &T::BtnPlayers)
        .Field("m_Level", &T::m_Level)
        .AttachedButton("m_PreLevel", &T::m_PreLevel, "PreLevel")
        .AttachedButton("m_NextLevel", &T::m_NextLevel, "NextLevel")
        .Field("m_Players", &T::m_Players)
        .Field("TeamLogos", &T::TeamLogos)
        .Field("m_Ball", &T::m_Ball)
        .Field("m_Field", &T::m_Field)
        .AttachedButton("m_DecTime", &T::m_DecTime, "DecTime")
        .AttachedButton("m_IncTime", &T::m_IncTime, "IncTime")
        .Field("m_MatchTime", &T::m_MatchTime)
        .AttachedButton("m_PreBall", &T::m_PreBall, "PreBall")
        .AttachedButton("m_NextBall", &T::m_NextBall, "NextBall")
        .AttachedButton("m_PreField", &T::m_PreField, "PreField")
        .AttachedButton("m_NextField", &T::m_NextField, "NextField")
        .Field("PlayerTeamTitle", &T::PlayerTeamTitle)
        .Field("OpponentTeamTitle", &T::OpponentTeamTitle)
        .Field("m_DailyMatchTitle", &T::m_DailyMatchTitle)
        .Field("m_FirstTeamKit", &T::m_FirstTeamKit)
        .Field("m_SecondTeamKit", &T::m_SecondTeamKit)
        .Field("m_TeamLogosBackground", &T::m_TeamLogosBackground)
        .Field("m_BackgroundField", &T::m_BackgroundField)
        .Field("m_Cup", &T::m_Cup)
        .Sprites("m_Backgrounds", &T::m_Backgrounds, 4)
        .Sprites("m_FieldBackgrounds", &T::m_FieldBackgrounds, 5)
        // Each choice at an end of its range (its arrow that way hides), and the daily match.
        .State("firstBall", [](const T& s) { return Chose(s, &DataStorage::Ball, 0); })
        .State("lastBall", [](const T& s) { return Chose(s, &DataStorage::Ball, kLastBall); })
        .State("firstField", [](const T& s) { return Chose(s, &DataStorage::Field, 0); })
        .State("lastField", [](const T& s) { return Chose(s, &DataStorage::Field, kLastField); })
        .State("shortestMatch",
               [](const T& s) { return Chose(s, &DataStorage::MatchMaxTime, kShortestMatch); })
        .State("longestMatch",
               [](const T& s) { return Chose(s, &DataStorage::MatchMaxTime, kLongestMatch); })
        .State("easiest", [](const T& s) { return LevelRankIs(s, 0); })
        .State("hardest", [](const T& s) { return LevelRankIs(s, 2); })
        .State("dailyMatch",
               [](const T& s) {
                   return Chose(s, &DataStorage::MatchType, Catalog::MatchTypes::DailyMatch);
               })
        .Build();
}

}  // namespace Brivo::Kickline::UI
