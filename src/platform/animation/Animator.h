#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/core/Component.h"

namespace kl {

/// Named animation parameters (floats, bools, triggers) that a body's pose code reads.
/// A trigger stays set until the pose code consumes it.
class Animator : public Component {
public:
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    void SetBool(const std::string& name, bool value) { m_Bools[name] = value; }
    void SetTrigger(const std::string& name) { m_Triggers.insert(name); }
    void ResetTrigger(const std::string& name) { m_Triggers.erase(name); }

    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const { return m_Triggers.count(name) > 0; }
    /// True once per SetTrigger: reading consumes it.
    bool ConsumeTrigger(const std::string& name) { return m_Triggers.erase(name) > 0; }

private:
    std::map<std::string, float> m_Floats;
    std::map<std::string, bool> m_Bools;
    std::set<std::string> m_Triggers;
};

}  // namespace kl
