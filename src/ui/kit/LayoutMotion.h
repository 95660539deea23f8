#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace kl {
class Object;
}

namespace Brivo::Kickline::UI {

/// The `motion` list of a layout node: the motion components its object carries, each an
/// object with `type` and that type's settings (times in seconds, offsets in canvas units):
///
/// - `UIAnimation`: `anim` (SlideIn, SlideOut, Grow, Shrink, Spin), `delay`, `curve`,
///   `autoPlay` (default true);
/// - `UIAnimationLoop`: `speed` (default 1), `radius` (default 0.1);
/// - `UIAnim_Start`: `offset` [x, y], `speed` (default 10), `delay`;
/// - `AlphaAnim` (adds the group it fades);
/// - `RotationCurve`: `curve`, `axis` [x, y, z] (default z), `speed` (default 1);
/// - `Swing_A`: `axis` [x, y, z], `radius` (default 1), `speed` (default 1);
/// - `Spin`: `axis` [x, y, z], `speed`.
///
/// A curve is a preset name or a list of keys (see kl::AnimationCurve::FromJson). An unknown
/// type or setting, or a bad value, is reported through `problem` and that entry is left out.
class LayoutMotion {
public:
    using Problem = std::function<void(const std::string&)>;
    static void Add(const nlohmann::json& node, kl::Object& object, const Problem& problem);
};

}  // namespace Brivo::Kickline::UI
