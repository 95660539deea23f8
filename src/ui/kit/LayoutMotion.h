#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace kl {
class Object;
}

namespace Brivo::Kickline::UI {

/// The `motion` list of a layout node: the motion components its object carries, each an
/// object with `type` and that type's settings (docs/data-formats.md, "Screen layouts").
/// An unknown type or setting, or a bad value, is reported through `problem` and that entry is
/// left out.
class LayoutMotion {
public:
    using Problem = std::function<void(const std::string&)>;
    static void Add(const nlohmann::json& node, kl::Object& object, const Problem& problem);
};

}  // namespace Brivo::Kickline::UI
