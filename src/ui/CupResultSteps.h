#pragma once

namespace kl {
class SceneManager;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct CupMatchOutcome;
class DataStorage;
class LeagueControl;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

/// Takes the screen steps and the saves a handled World Cup result leaves to its caller, in the
/// cup's order: out, the elimination screen replaces the match end, then the saves; on to the
/// next stage, the saves, then the main menu is asked for; the title, the saves, then the cup's
/// end screen shows it. The match end's Next and the bracket's debug control both call it.
void TakeCupResultSteps(const Catalog::CupMatchOutcome& outcome, Catalog::LeagueControl& league,
                        Catalog::DataStorage& profile, kl::SceneManager& scenes);

}  // namespace Brivo::Kickline::UI
