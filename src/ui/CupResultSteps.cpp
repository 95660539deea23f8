/*
 * Carries out what a cup result has already decided: outcome.step picks the screen change and
 * outcome.saves lists what to write. The order of the two differs by step.
 */
#include "ui/CupResultSteps.h"

#include "platform/core/SceneManager.h"
#include "profile/DataStorage.h"
#include "tournament/CupMatchOutcome.h"
#include "tournament/LeagueControl.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {
namespace {

void Save(const Catalog::CupMatchOutcome& outcome, Catalog::LeagueControl& league,
          Catalog::DataStorage& profile) {
    // The saves run in the order the outcome lists them; an empty list writes nothing.
    for (const Catalog::CupSave save : outcome.saves) {
        if (save == Catalog::CupSave::League)
            league.SaveData();
        else
            profile.SaveData();
    }
}

}  // namespace

void TakeCupResultSteps(const Catalog::CupMatchOutcome& outcome, Catalog::LeagueControl& league,
                        Catalog::DataStorage& profile, kl::SceneManager& scenes) {
    // May be null: the menu screens are then skipped, but the saves and the scene load still
    // happen.
    UIControl* ui = UIControl::Current();
    switch (outcome.step) {
        case Catalog::CupStep::Eliminated:
            if (ui) UIControl::Go(ui->m_MatchEndMenuUI, ui->m_WorldCup2022EliminateMenuUI);
            Save(outcome, league, profile);
            break;
        case Catalog::CupStep::NextStage:
            // Saving first means the state is written before the scene change is asked for.
            Save(outcome, league, profile);
            scenes.LoadScene("MainMenu");
            break;
        case Catalog::CupStep::Champion:
            // The end screen reads the title from the profile when it is shown.
            Save(outcome, league, profile);
            if (ui) UIControl::Show(ui->m_WorldCup2022EliminateMenuUI);
            break;
    }
}

}  // namespace Brivo::Kickline::UI
