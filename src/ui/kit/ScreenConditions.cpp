/*
 * Evaluates each rule and passes the result to its object's visibility or its button.
 */
#include "ui/kit/ScreenConditions.h"

#include "platform/core/Object.h"
#include "platform/widgets/Button.h"

namespace Brivo::Kickline::UI {

void ScreenConditions::Apply() const {
    for (const Rule& rule : m_Rules) {
        // A rule without an owner reads its state as false, so a negated one holds.
        const bool holds = rule.condition.Holds(rule.owner && rule.state(*rule.owner));
        if (rule.effect == Effect::Shown) {
            if (rule.target->ActiveSelf() != holds) rule.target->SetActive(holds);
        } else {
            rule.button->interactable = holds;
        }
    }
}

}  // namespace Brivo::Kickline::UI
