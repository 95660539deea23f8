#pragma once

#include <vector>

#include "catalog/Ball.h"
#include "catalog/DailyMatch.h"
#include "catalog/Field.h"
#include "catalog/Team.h"
#include "platform/core/Template.h"

namespace Brivo::Kickline::Catalog {

/// The catalogue: everything a match can be played with, addressed only by index. Static data
/// loaded once from `assets/catalog.json` (see CatalogLoader.h); never changed at run time.
struct Content {
    std::vector<Ball> m_Balls;                ///< index = `DataStorage::Ball`
    std::vector<Field> m_Fields;              ///< index = `DataStorage::Field`
    std::vector<DailyMatch> m_DailyMatches;   ///< index = `DataStorage::DailyMatch`
    std::vector<kl::TemplateRef> m_MenuList;  ///< not read by any operation
    std::vector<Team> m_Teams;                ///< index = team id
    // Effect templates: not read by any operation (the match takes its effects from the scene).
    kl::TemplateRef BallKickParticle;
    kl::TemplateRef BallGoalParticle;
    kl::TemplateRef BallPoleParticle;
    kl::TemplateRef PlayerIndPrefab;
    kl::TemplateRef PlayerTargetIndPrefab;
    kl::TemplateRef PlayerIndArrowPrefab;
    kl::TemplateRef DustParticlePrefab1;
    kl::TemplateRef SlideDustParticlePrefab1;
    kl::TemplateRef SprintParticle;
    kl::TemplateRef m_AIControllerPrefab;
};

}  // namespace Brivo::Kickline::Catalog
