/*
 * Maintains the object tree with its activity and transforms, and owns the components. Position,
 * rotation and scale are stored relative to the parent, and world values are worked out by walking
 * up the parents on each call, so nothing has to be refreshed when a parent moves. Changes of
 * activity go through Activate, which hands waking components to the scene and disables the others
 * on the spot.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace kl {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns x towards y and leaves z alone: (1, 0) by 90 degrees gives (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A parent scaled to 0 on an axis has no inverse there, so the local coordinate becomes 0 instead
// of infinity or NaN.
float SafeDiv(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

Object::Object(Scene& scene, std::string name) : m_Scene(scene), m_Name(std::move(name)) {}

Object::~Object() {
    // Components go first: their destructors still talk to this object.
    while (!m_Components.empty()) {
        // Out of the list (and of the look-ups) before it goes.
        std::unique_ptr<Component> last = std::move(m_Components.back());
        m_Components.pop_back();
        m_Lookups.clear();
        last.reset();
    }
}

Context& Object::Ctx() const {
    return m_Scene.Ctx();
}

std::string Object::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->m_Parent)
        if (!o->m_ActiveSelf) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    const bool parentActive = !m_Parent || m_Parent->ActiveInHierarchy();
    m_ActiveSelf = active;
    // Under an inactive parent only the flag changes, since the object's state in the hierarchy
    // stays inactive either way.
    if (parentActive) Activate(active);
}

void Object::Activate(bool becameActive) {
    // Collect the components whose object changes state with this one: descendants that are
    // inactive themselves stay as they are.
    std::vector<Component*> affected;
    std::vector<const Object*> stack{this};
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->m_Components)
            affected.push_back(c.get());
        // Children are pushed in reverse so that the first is popped first: parents come before
        // children, and siblings keep their order.
        for (auto it = o->m_Children.rbegin(); it != o->m_Children.rend(); ++it)
            if ((*it)->m_ActiveSelf) stack.push_back(*it);
    }
    if (becameActive) {
        if (m_Scene.IsBuilding()) {
            for (auto* c : affected)
                m_Scene.m_PendingWake.push_back(c);
            return;
        }
        m_Scene.Wake(affected);
    } else {
        for (auto* c : affected)
            if (c->m_Enabled) {
                // Cleared before the hook runs, so a nested deactivation from OnDisabled does not
                // disable the component twice.
                c->m_Enabled = false;
                m_Scene.ReadyChanged();
                c->StopAllRoutines();
                c->OnDisabled();
            }
    }
}

// The new parent must not be a descendant of this object, or the walks up the parents would never
// end.
void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == m_Parent || parent == this) return;
    const bool wasActive = ActiveInHierarchy();
    // World values are read before relinking because they depend on the old parent.
    const Vec3 world = Position();
    const float worldRotation = Rotation();
    if (m_Parent) {
        auto& siblings = m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    if (keepWorld) {
        // A world rotation of 90 under a parent at 30 becomes a local 60. Rotation is set before
        // SetPosition notifies, so listeners see both new values. The local scale is kept, so the
        // world scale may change.
        m_LocalRotation = worldRotation - (parent ? parent->Rotation() : 0.0f);
        SetPosition(world);
    }
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive) Activate(isActive);
}

// Searches all children with a matching name, inactive ones too: if two are called "A" and only
// the second holds "B", "A/B" is still found.
Object* Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    for (auto* child : m_Children) {
        if (child->m_Name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Object::SetTag(std::string tag) {
    if (tag == m_Tag) return;
    m_Tag = std::move(tag);
    m_Scene.Physics().ShapesChanged();
}

// Scales, then rotates, then moves: local (1, 0) under a parent at (10, 0) with scale 2 and
// rotation 90 becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Object::Position() const {
    if (!m_Parent) return m_LocalPosition;
    const Vec3 s = m_Parent->LossyScale();
    const Vec3 scaled{m_LocalPosition.x * s.x, m_LocalPosition.y * s.y, m_LocalPosition.z * s.z};
    return m_Parent->Position() + Rotate(scaled, m_Parent->Rotation());
}

void Object::SetPositionSilently(Vec3 position) {
    if (!m_Parent) {
        m_LocalPosition = position;
        return;
    }
    // Undoes Position in the opposite order: (10, 2) becomes (0, 2), then (2, 0), then (1, 0) for
    // that same parent.
    const Vec3 d = Rotate(position - m_Parent->Position(), -m_Parent->Rotation());
    const Vec3 s = m_Parent->LossyScale();
    m_LocalPosition = {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

void Object::SetPosition(Vec3 position) {
    SetPositionSilently(position);
    NotifyTransformSet();
}

void Object::SetLocalPosition(Vec3 position) {
    m_LocalPosition = position;
    NotifyTransformSet();
}

void Object::SetLocalRotation(float degrees) {
    m_LocalRotation = degrees;
    NotifyTransformSet();
}

void Object::SetRotationSilently(float degrees) {
    m_LocalRotation = degrees - (m_Parent ? m_Parent->Rotation() : 0.0f);
}

float Object::Rotation() const {
    return m_LocalRotation + (m_Parent ? m_Parent->Rotation() : 0.0f);
}

Vec3 Object::LossyScale() const {
    if (!m_Parent) return m_LocalScale;
    const Vec3 p = m_Parent->LossyScale();
    return {p.x * m_LocalScale.x, p.y * m_LocalScale.y, p.z * m_LocalScale.z};
}

void Object::AddTransformListener(TransformListener* listener) {
    m_Listeners.push_back(listener);
}

void Object::RemoveTransformListener(TransformListener* listener) {
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener),
                      m_Listeners.end());
}

// Calls only this object's own listeners, not those of its children. A callback must not add or
// remove listeners here, as that would invalidate the loop.
void Object::NotifyTransformSet() {
    for (auto* l : m_Listeners)
        l->OnTransformSet();
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before Register, so GetScene and Ctx already work when the scene receives the component.
    c.m_Object = this;
    m_Components.push_back(std::move(component));
    m_Lookups.clear();
    m_Scene.Register(c);
}

void Object::Destroy(double delaySeconds) {
    m_Scene.ScheduleDestroy(*this, delaySeconds);
}

}  // namespace kl
