/*
 * Turns the `motion` list of a layout node into components on one object. Add sorts the entries,
 * then passes them one at a time through Check and AddOne. Check throws on the first fault it
 * finds, and Add hands that text to the caller's problem callback, so a callback that returns lets
 * the remaining entries go on. AddOne relies on Check having run: it reads the same JSON again and
 * does no checking of type names or setting names itself.
 */
#include "ui/kit/LayoutMotion.h"

#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Object.h"
#include "platform/widgets/CanvasGroup.h"
#include "presentation/AlphaAnim.h"
#include "presentation/RotationCurve.h"
#include "presentation/Spin.h"
#include "presentation/Swing_A.h"
#include "presentation/UIAnim_Start.h"
#include "presentation/UIAnimation.h"
#include "presentation/UIAnimationLoop.h"

namespace Brivo::Kickline::UI {
namespace {

using nlohmann::json;

// An absent key gives the fallback, while a present key of another type, null included, throws.
float Num(const json& e, const char* key, float fallback) {
    if (!e.contains(key)) return fallback;
    if (!e.at(key).is_number())
        throw std::runtime_error(std::string("'") + key + "' must be a number");
    return e.at(key).get<float>();
}

// Accepts two or three numbers and sets z to 0 when it is left out, so [5, 2] becomes (5, 2, 0).
// The fallback is used for an absent key, not for a malformed one.
kl::Vec3 Vec(const json& e, const char* key, kl::Vec3 fallback) {
    if (!e.contains(key)) return fallback;
    const json& v = e.at(key);
    if (!v.is_array() || (v.size() != 2 && v.size() != 3))
        throw std::runtime_error(std::string("'") + key + "' must be [x, y] or [x, y, z]");
    for (const json& c : v)
        if (!c.is_number())
            throw std::runtime_error(std::string("'") + key + "' must hold numbers");
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
}

kl::AnimationCurve Curve(const json& e, const kl::AnimationCurve& fallback) {
    if (!e.contains("curve")) return fallback;
    return kl::AnimationCurve::FromJson(e.at("curve"));
}

// Without `anim` the result is SlideIn. Names are matched exactly, so "slidein" throws.
AnimationTypes AnimType(const json& e) {
    static const std::map<std::string, AnimationTypes> kNames{
        {"SlideIn", AnimationTypes::SlideIn},
        {"SlideOut", AnimationTypes::SlideOut},
        {"Grow", AnimationTypes::Grow},
        {"Shrink", AnimationTypes::Shrink},
        {"Spin", AnimationTypes::Spin}};
    const std::string name = e.value("anim", std::string("SlideIn"));
    const auto it = kNames.find(name);
    if (it == kNames.end())
        throw std::runtime_error("no animation '" + name +
                                 "' (SlideIn, SlideOut, Grow, Shrink, Spin)");
    return it->second;
}

// The one list of types and the settings they take, with `type` itself allowed separately in
// Check. A new type needs an entry here and a branch in AddOne: with the entry alone it would pass
// the check and add nothing.
const std::map<std::string, std::set<std::string>>& Settings() {
    static const std::map<std::string, std::set<std::string>> kSettings{
        {"UIAnimation", {"anim", "delay", "curve", "autoPlay"}},
        {"UIAnimationLoop", {"speed", "radius"}},
        {"UIAnim_Start", {"offset", "speed", "delay"}},
        {"AlphaAnim", {}},
        {"RotationCurve", {"curve", "axis", "speed"}},
        {"Swing_A", {"axis", "radius", "speed"}},
        {"Spin", {"axis", "speed"}}};
    return kSettings;
}

/// Checks the whole entry before anything is added, so a bad one leaves the object untouched.
void Check(const json& e) {
    if (!e.is_object() || !e.contains("type") || !e.at("type").is_string())
        throw std::runtime_error("a motion entry is an object with a 'type'");
    const std::string type = e.at("type").get<std::string>();
    const auto it = Settings().find(type);
    if (it == Settings().end()) throw std::runtime_error("no motion component '" + type + "'");
    for (const auto& [key, value] : e.items())
        if (key != "type" && !it->second.count(key))
            throw std::runtime_error(type + " has no setting '" + key + "'");
    if (e.contains("autoPlay") && !e.at("autoPlay").is_boolean())
        throw std::runtime_error("'autoPlay' must be true or false");
    // Parsed here just to let a bad curve throw before a component exists; AddOne parses it again
    // for use.
    if (e.contains("curve")) (void)kl::AnimationCurve::FromJson(e.at("curve"));
    if (type == "UIAnimation") (void)AnimType(e);
    // These loops can run over names the type does not take, because the key test above has
    // already refused those, and an absent key simply returns its fallback.
    for (const char* key : {"delay", "speed", "radius"})
        (void)Num(e, key, 0.0f);
    for (const char* key : {"offset", "axis"})
        (void)Vec(e, key, {});
    if (Num(e, "delay", 0.0f) < 0.0f) throw std::runtime_error("'delay' must not be negative");
}

// The fallbacks written here are the defaults a layout author gets. They replace whatever the
// component was constructed with, apart from the UIAnimation curve, which keeps the component's
// own when none is given.
void AddOne(const json& e, kl::Object& o) {
    const std::string type = e.at("type").get<std::string>();
    if (type == "UIAnimation") {
        auto& a = o.AddComponent<UIAnimation>();
        a.AnimType = AnimType(e);
        a.Delay = Num(e, "delay", 0.0f);
        a.AnimCurve = Curve(e, a.AnimCurve);
        a.AutoPlay = e.value("autoPlay", true);
    } else if (type == "UIAnimationLoop") {
        auto& l = o.AddComponent<UIAnimationLoop>();
        l.Speed = Num(e, "speed", 1.0f);
        l.m_Radius = Num(e, "radius", 0.1f);
    } else if (type == "UIAnim_Start") {
        auto& m = o.AddComponent<UIAnim_Start>();
        m.m_StartOffset = Vec(e, "offset", {});
        m.m_Speed = Num(e, "speed", 10.0f);
        m.m_Delay = Num(e, "delay", 0.0f);
    } else if (type == "AlphaAnim") {
        // A CanvasGroup already on the object is reused, so the fade works on the same group as
        // other code that holds it.
        auto* group = o.GetComponent<kl::CanvasGroup>();
        if (!group) group = &o.AddComponent<kl::CanvasGroup>();
        o.AddComponent<AlphaAnim>().m_CanvasGroup = group;
    } else if (type == "RotationCurve") {
        auto& r = o.AddComponent<RotationCurve>();
        r.m_Curve = Curve(e, kl::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 360.0f));
        r.Axis = Vec(e, "axis", {0.0f, 0.0f, 1.0f});
        r.Speed = Num(e, "speed", 1.0f);
    } else if (type == "Swing_A") {
        auto& s = o.AddComponent<Swing_A>();
        s.Axis = Vec(e, "axis", {1.0f, 0.0f, 0.0f});
        s.Radius = Num(e, "radius", 1.0f);
        s.Speed = Num(e, "speed", 1.0f);
    } else if (type == "Spin") {
        auto& s = o.AddComponent<Spin>();
        s.Axis = Vec(e, "axis", {});
        s.Speed = Num(e, "speed", 0.0f);
    }
}

}  // namespace

void LayoutMotion::Add(const json& node, kl::Object& object, const Problem& problem) {
    if (!node.contains("motion")) return;
    const json& list = node.at("motion");
    if (!list.is_array()) return problem("'motion' must be a list of motion entries");
    // A pulse reads its scale when it starts: it goes before an entry that shrinks it to nothing.
    std::vector<const json*> order;
    // Two passes keep the written order within both groups: [Spin, UIAnimationLoop, Swing_A] is
    // added as UIAnimationLoop, Spin, Swing_A. The pointers refer into the node's own list, so
    // nothing is copied.
    for (const json& e : list)
        if (e.is_object() && e.value("type", std::string()) == "UIAnimationLoop")
            order.push_back(&e);
    for (const json& e : list)
        if (!(e.is_object() && e.value("type", std::string()) == "UIAnimationLoop"))
            order.push_back(&e);
    for (const json* e : order) {
        try {
            Check(*e);
            AddOne(*e, object);
        } catch (const std::exception& ex) {
            // Called from inside the handler, so if the callback throws, the exception leaves Add
            // and the entries after this one are not added.
            problem("motion: " + std::string(ex.what()));
        }
    }
}

}  // namespace Brivo::Kickline::UI
