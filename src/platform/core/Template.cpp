/*
 * Keeps templates in a map by name; pointers from Find stay valid while others are added, and
 * re-adding a name changes the template behind them.
 */
#include "platform/core/Template.h"

namespace kl {

void TemplateLibrary::Add(Template t) {
    // Copied, so the map key and the stored template each keep the name.
    auto name = t.name;
    m_Templates.insert_or_assign(std::move(name), std::move(t));
}

const Template* TemplateLibrary::Find(const std::string& name) const {
    auto it = m_Templates.find(name);
    return it == m_Templates.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, t] : m_Templates)
        names.push_back(name);
    return names;
}

}  // namespace kl
