#include "app/Presenter.h"

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/UiRaycast.h"
#include "platform/render/SdlRenderer.h"

namespace Brivo::Kickline::App {
namespace {

bool IsWithin(const kl::Object* o, const kl::Object& ancestor) {
    for (; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// A path from the root, else a name that is unique among the shown objects.
kl::Object* Resolve(kl::Scene& scene, const std::string& path, std::string& error) {
    if (kl::Object* o = scene.Find(path)) return o;
    std::vector<kl::Object*> found;
    std::function<void(kl::Object&)> walk = [&](kl::Object& o) {
        if (!o.ActiveInHierarchy()) return;
        if (o.Name() == path || o.Path().ends_with("/" + path)) found.push_back(&o);
        for (auto* child : o.Children())
            walk(*child);
    };
    for (auto* root : scene.Roots())
        walk(*root);
    if (found.size() == 1) return found.front();
    error = found.empty() ? "no object '" + path + "'"
                          : "'" + path + "' names " + std::to_string(found.size()) + " objects";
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
    if (kl::Scene* scene = m_Engine.ActiveScene()) m_Renderer.DrawFrame(*scene);
    if (!m_Renderer.Screenshot(file)) return "cannot write " + file.string();
    return {};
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
    point = rect->Center();
    kl::Object* top = kl::TopmostAt(*scene, point);
    if (!top || !(IsWithin(top, *target) || IsWithin(target, *top)))
        return "'" + path + "' is covered by '" + (top ? top->Path() : std::string("nothing")) +
               "'";
    return {};
}

}  // namespace Brivo::Kickline::App
