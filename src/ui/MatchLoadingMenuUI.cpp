/*
 * Fills in both teams and the chosen pitch's backdrop once, starts loading that pitch's scene in
 * the background, then reports progress frame by frame until the switch. OnCreated leaves the load
 * in AsOp with activation held back and notes the game time in StartTime; LateUpdate works from
 * those two, and releases the hold when the minimum time has passed.
 */
#include "ui/MatchLoadingMenuUI.h"

#include <array>
#include <string>

#include "catalog/Content.h"
#include "platform/core/Context.h"
#include "platform/core/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "ui/CatalogEntry.h"
#include "ui/SideDisplay.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {
namespace {

/// The match scene of each pitch, by pitch index.
constexpr std::array<const char*, 2> kMatchScenes{"Scene1", "Scene2"};

}  // namespace

void MatchLoadingMenuUI::OnCreated() {
    if (!m_Contents || !m_DataStorage) return;
    const Catalog::DataStorage& profile = *m_DataStorage;
    const auto* team1 = EntryAt(m_Contents->m_Teams, profile.Team1ID);
    const auto* team2 = EntryAt(m_Contents->m_Teams, profile.Team2ID);
    if (team1 && TeamLogos[0]) TeamLogos[0]->sprite = team1->FlagImage;
    if (team2 && TeamLogos[1]) TeamLogos[1]->sprite = team2->FlagImage;
    if (team1 && PlayerTeamTitle) PlayerTeamTitle->text = TeamName(*team1, m_Texts);
    if (team2 && OpponentTeamTitle) OpponentTeamTitle->text = TeamName(*team2, m_Texts);
    // Field picks the backdrop here and the scene below, so both lists must keep the same pitch
    // order: Field 1 goes with Scene2.
    if (const auto* backdrop = EntryAt(m_PitchBackdrops, profile.Field); backdrop && m_Background)
        m_Background->sprite = *backdrop;

    // Set-up keeps the pitch at 0 or 1; any other value starts no load and the screen stays.
    if (profile.Field >= 0 && static_cast<std::size_t>(profile.Field) < kMatchScenes.size()) {
        AsOp = Ctx().scenes().LoadSceneAsync(kMatchScenes[static_cast<std::size_t>(profile.Field)]);
        // Held in the same call that starts the load, so a quick load can't switch scenes before
        // LateUpdate has timed the wait.
        AsOp->allowSceneActivation = false;
    }
    StartTime = static_cast<float>(Ctx().time().time);
}

void MatchLoadingMenuUI::LateUpdate() {
    // AsOp stays null when OnCreated had no catalogue or profile, or the pitch was out of range;
    // the text and bar are then left untouched.
    if (!AsOp) return;
    // Strictly later: with StartTime 12, a frame at exactly 16 still holds and the next one after
    // it releases.
    if (Ctx().time().time > static_cast<double>(StartTime + kMinimumSeconds))
        AsOp->allowSceneActivation = true;
    const float progress = AsOp->Progress();
    // In float, as the load reports it, so a progress of 0.9 reads 90 and not 89.
    const int percent = static_cast<int>(progress * 100.0f);
    if (LoadingText && m_Texts)
        LoadingText->text =
            m_Texts->Format("match_loading.progress", {{"percent", m_Texts->Number(percent)}});
    if (m_ProgressBar) {
        m_ProgressBar->anchorMin.x = 0.0f;
        // Anchors are fractions of the track's width, so a progress of 0.25 ends the fill a
        // quarter of the way along.
        m_ProgressBar->anchorMax.x = progress;
    }
}

ScreenType MatchLoadingMenuUI::Type() {
    using T = MatchLoadingMenuUI;
    return ScreenTypeOf<T>("MatchLoadingMenuUI")
        .Field("LoadingText", &T::LoadingText)
        .Field("TeamLogos", &T::TeamLogos)
        .Field("PlayerTeamTitle", &T::PlayerTeamTitle)
        .Field("OpponentTeamTitle", &T::OpponentTeamTitle)
        .Field("m_ProgressBar", &T::m_ProgressBar)
        .Field("m_Background", &T::m_Background)
        .Sprites("m_PitchBackdrops", &T::m_PitchBackdrops, 2)
        .Build();
}

}  // namespace Brivo::Kickline::UI
