/*
 * Lets pointer input and scripts act on the scene as it is drawn. RoutePointer hands input to the
 * router with the current screen size. Settling and PressPoint turn a script's path into an object
 * through Resolve, which describes in its error text why a path did not lead to exactly one
 * object. Screenshot and PressPoint draw the active scene first, so the picture or layout they use
 * is current. Both return an error text, empty on success.
 */
#include "app/Presenter.h"

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/UiRaycast.h"
#include "platform/render/SdlRenderer.h"
#include "platform/widgets/Button.h"
#include "presentation/MotionState.h"

namespace Brivo::Kickline::App {
namespace {

// The object itself counts as within, since the walk starts at `o` and not at its parent.
bool IsWithin(const kl::Object* o, const kl::Object& ancestor) {
    for (; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// Compares whole segments: "Menu/Play" fits "UI/Menu/Play" but not "UI/BigMenu/Play".
bool EndsWithSegments(const std::string& path, const std::string& tail) {
    return path == tail || path.ends_with("/" + tail);
}

// Stops at an inactive object, which leaves out its whole subtree. A parent is listed before its
// children.
void CollectShown(kl::Object& o, std::vector<kl::Object*>& out) {
    if (!o.ActiveInHierarchy()) return;
    out.push_back(&o);
    for (auto* child : o.Children())
        CollectShown(*child, out);
}

void CollectAll(kl::Object& o, std::vector<kl::Object*>& out) {
    out.push_back(&o);
    for (auto* child : o.Children())
        CollectAll(*child, out);
}

// " (it is hidden: <path>)" when a hidden object answers to `path`, so a script's author
// knows the name is right and the screen is not showing.
std::string HiddenNote(kl::Scene& scene, const std::string& path) {
    std::vector<kl::Object*> all;
    for (auto* root : scene.Roots())
        CollectAll(*root, all);
    for (auto* o : all)
        if (!o->ActiveInHierarchy() && EndsWithSegments(o->Path(), path))
            return " (it is hidden: " + o->Path() + ")";
    return {};
}

std::string Candidates(const std::vector<kl::Object*>& objects) {
    std::string list;
    for (const auto* o : objects)
        list += (list.empty() ? "" : ", ") + o->Path();
    return list;
}

bool IsControl(const kl::Object& o) {
    return o.GetComponent<kl::Button>() != nullptr;
}

// A path from the root; else "Screen/.../Name": a shown object named Screen and, inside it, the
// one shown object whose path ends with the rest; else a name unique among the shown objects.
kl::Object* Resolve(kl::Scene& scene, const std::string& path, std::string& error) {
    // A direct hit is returned without checking that it is shown, so the callers test
    // ActiveInHierarchy themselves.
    if (kl::Object* o = scene.Find(path)) return o;
    std::vector<kl::Object*> shown;
    for (auto* root : scene.Roots())
        CollectShown(*root, shown);

    const auto slash = path.find('/');
    std::vector<kl::Object*> found;
    if (slash == std::string::npos) {
        for (auto* o : shown)
            if (o->Name() == path) found.push_back(o);
    } else {
        // "Shop/Items/Buy" splits at the first slash into screen "Shop" and rest "Items/Buy".
        const std::string screen = path.substr(0, slash);
        const std::string rest = path.substr(slash + 1);
        std::vector<kl::Object*> within;
        for (auto* o : shown)
            if (o->Name() == screen) CollectShown(*o, within);
        if (within.empty()) {
            error =
                "no shown screen '" + screen + "' for '" + path + "'" + HiddenNote(scene, screen);
            return nullptr;
        }
        for (auto* o : within)
            if (EndsWithSegments(o->Path(), rest)) found.push_back(o);
        // The error lists the buttons shown in that screen, so a script's author can pick the
        // right name.
        if (found.empty()) {
            std::vector<kl::Object*> controls;
            for (auto* o : within)
                if (IsControl(*o)) controls.push_back(o);
            error = "no '" + rest + "' in shown screen '" + screen +
                    "'; its controls: " + Candidates(controls);
            return nullptr;
        }
    }
    // Several matches are an error and not a choice of the first, so a script cannot press an
    // unintended object.
    if (found.size() == 1) return found.front();
    error = found.empty() ? "no shown object '" + path + "'" + HiddenNote(scene, path)
                          : "'" + path + "' is ambiguous: " + Candidates(found);
    return nullptr;
}

}  // namespace

Presenter::Presenter(kl::Engine& engine, kl::SdlRenderer& renderer)
    : m_Engine(engine), m_Renderer(renderer), m_Router(std::make_unique<kl::PointerRouter>()) {}

Presenter::~Presenter() = default;

void Presenter::RoutePointer(const kl::Input& input) {
    if (kl::Scene* scene = m_Engine.ActiveScene())
        m_Router->Process(*scene, input, m_Renderer.ScreenSize());
}

std::string Presenter::Screenshot(const std::filesystem::path& file) {
    // Without an active scene nothing is drawn here, and the file is written from what the
    // renderer already holds.
    if (kl::Scene* scene = m_Engine.ActiveScene()) m_Renderer.DrawFrame(*scene);
    if (!m_Renderer.Screenshot(file)) return "cannot write " + file.string();
    return {};
}

// A path that does not resolve, or that leads to a hidden object, counts as not settling; the
// error text is dropped.
bool Presenter::Settling(const std::string& path) {
    kl::Scene* scene = m_Engine.ActiveScene();
    if (!scene) return false;
    std::string error;
    const kl::Object* target = Resolve(*scene, path, error);
    return target && target->ActiveInHierarchy() && MotionState::Settling(*target);
}

std::string Presenter::PressPoint(const std::string& path, kl::Vec2& point) {
    kl::Scene* scene = m_Engine.ActiveScene();
    if (!scene) return "no scene";
    std::string error;
    kl::Object* target = Resolve(*scene, path, error);
    if (!target) return error;
    if (!target->ActiveInHierarchy()) return "'" + path + "' is hidden";
    m_Renderer.DrawFrame(*scene);  // hit tests read the layout of the last drawn frame
    const auto rect = kl::ScreenRect(*target);
    if (!rect) return "'" + path + "' has no rectangle on screen";
    // Set before the cover test, so `point` may have changed even when an error is returned;
    // callers must check the returned text.
    point = rect->Center();
    kl::Object* top = kl::TopmostAt(*scene, point);
    // Accepts a hit in either direction: a label inside the target button may be on top, or a
    // parent that takes the hit for the target.
    if (!top || !(IsWithin(top, *target) || IsWithin(target, *top)))
        return "'" + path + "' is covered by '" + (top ? top->Path() : std::string("nothing")) +
               "'";
    return {};
}

}  // namespace Brivo::Kickline::App
