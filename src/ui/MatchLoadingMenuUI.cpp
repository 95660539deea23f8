#include "ui/MatchLoadingMenuUI.h"

#include <array>
#include <string>

#include "catalog/Content.h"
#include "catalog/DataStorage.h"
#include "platform/core/Context.h"
#include "platform/core/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/SideDisplay.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {
namespace {

/// The match scene of each pitch, by pitch index.
constexpr std::array<const char*, 2> kMatchScenes{"Scene1", "Scene2"};

}  // namespace

void MatchLoadingMenuUI::OnCreated() {
    if (!m_Contents || !m_DataStorage) return;
    const auto& teams = m_Contents->m_Teams;
    const auto side1 = static_cast<std::size_t>(m_DataStorage->Team1ID);
    const auto side2 = static_cast<std::size_t>(m_DataStorage->Team2ID);
    if (side1 < teams.size() && side2 < teams.size()) {
        ShowSides(TeamLogos[0], TeamLogos[1], {}, *m_Contents, *m_DataStorage, nullptr);
        if (PlayerTeamTitle) PlayerTeamTitle->text = TeamName(teams[side1], m_Texts);
        if (OpponentTeamTitle) OpponentTeamTitle->text = TeamName(teams[side2], m_Texts);
    }
    const auto field = static_cast<std::size_t>(m_DataStorage->Field);
    if (field < kMatchScenes.size()) {
        AsOp = Ctx().scenes().LoadSceneAsync(kMatchScenes[field]);
        AsOp->allowSceneActivation = false;
    }
    StartTime = static_cast<float>(Ctx().time().time);
}

void MatchLoadingMenuUI::LateUpdate() {
    if (!AsOp) return;
    if (Ctx().time().time > StartTime + kMinimumSeconds) AsOp->allowSceneActivation = true;
    const float progress = AsOp->Progress();
    // In float, so a progress of 0.9 reads 90 and not 89.
    const int percent = static_cast<int>(progress * 100.0f);
    if (LoadingText && m_Texts)
        LoadingText->text =
            m_Texts->Format("match_loading.progress", {{"percent", std::to_string(percent)}});
    if (m_ProgressBar) {
        m_ProgressBar->anchorMin.x = 0.0f;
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
        .Build();
}

}  // namespace Brivo::Kickline::UI
