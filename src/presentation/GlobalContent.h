#pragma once

#include "platform/core/Component.h"
#include "platform/core/Current.h"

namespace kl {
struct Template;
}

/// Scene-wide effect templates and two small services; nothing of the game relies on it.
class GlobalContent : public kl::Component {
public:
    static constexpr double kBannerSeconds = 5.0;
    static inline kl::Current<GlobalContent> MainGlobalContent;

    const kl::Template* DustEffect = nullptr;
    const kl::Template* SlideDustEffect = nullptr;
    const kl::Template* PlayerIndicator = nullptr;
    const kl::Template* IndicatorStar = nullptr;
    const kl::Template* IndicatorArrow = nullptr;
    const kl::Template* GoalGUIEffect1 = nullptr;
    const kl::Template* BallKickEffect = nullptr;
    const kl::Template* BallHitEffect = nullptr;
    const kl::Template* BallGoalEffect = nullptr;
    const kl::Template* SprintEffect = nullptr;

    void OnCreated() override;
    /// 0: a goal banner that removes itself after 5 seconds; any other number does nothing.
    void CreateGUIEffect(int num);
    /// The internet is reachable through carrier data or a local network.
    bool CheckInternet() const;

private:
    kl::Current<GlobalContent>::Token m_Published;
};
