#pragma once

#include <map>
#include <string>

#include "ui/kit/ScreenType.h"

namespace Brivo::Kickline::UI {

/// Every component class a layout may name, by class name.
class ScreenTypes {
public:
    void Add(ScreenType type) { m_Types[type.name] = std::move(type); }
    const ScreenType* Find(const std::string& name) const {
        const auto it = m_Types.find(name);
        return it == m_Types.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, ScreenType> m_Types;
};

}  // namespace Brivo::Kickline::UI
