#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "ui/kit/Condition.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Button;
class Object;
}  // namespace kl

namespace Brivo::Kickline::UI {

/// The layout's `shownIf` and `activeIf` of one screen, applied every frame the screen is shown:
/// after the frame's updates, as the screens' own refreshes are, so a control shows what this
/// frame's handlers made of the state it reads. The kit puts one on a screen that has any.
class ScreenConditions : public kl::Component {
public:
    enum class Effect {
        Shown,   ///< the node's object is shown while the condition holds
        Active,  ///< the node's button takes presses while it holds
    };
    struct Rule {
        /// In the screen's own subtree, so neither outlives the screen.
        kl::Object* target = nullptr;
        kl::Button* button = nullptr;
        /// The class that publishes the state (the screen, or a piece component around the
        /// node), and its state.
        const kl::Component* owner = nullptr;
        ScreenType::State state;
        Condition condition;
        Effect effect = Effect::Shown;
    };

    void Add(Rule rule) { m_Rules.push_back(std::move(rule)); }
    const std::vector<Rule>& Rules() const { return m_Rules; }

    /// Every rule, now.
    void Apply() const;
    void LateUpdate() override { Apply(); }

private:
    std::vector<Rule> m_Rules;
};

}  // namespace Brivo::Kickline::UI
