/*
 * Looks parameters up without adding them: a name never set reads as 0 or false.
 */
#include "platform/animation/Animator.h"

namespace kl {

float Animator::GetFloat(const std::string& name) const {
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0.0f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = m_Bools.find(name);
    return it != m_Bools.end() && it->second;
}

}  // namespace kl
