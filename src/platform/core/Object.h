#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {

class Scene;
class Context;

/// Told when code sets an object's position, so a physics body can follow.
class TransformListener {
public:
    virtual ~TransformListener() = default;
    virtual void OnTransformSet() = 0;
};

/// A node of the scene: name, tag, layer, own active flag, parent and children, a transform and
/// components. Objects are made and owned by their scene (`Scene::CreateObject`,
/// `Scene::Instantiate`) and destroyed at the end of a frame (`Destroy`).
class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    /// Tells the scene's physics too (its tagged overlap test keeps the tagged shapes).
    void SetTag(std::string tag);
    const std::string& Layer() const { return m_Layer; }
    void SetLayer(std::string layer) { m_Layer = std::move(layer); }
    /// "Parent/Child/Name" from the root.
    std::string Path() const;

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const;
    /// Runs OnCreated/OnEnabled or OnDisabled of every component whose object enters or leaves
    /// the active hierarchy, before it returns.
    void SetActive(bool active);

    Object* Parent() const { return m_Parent; }
    const std::vector<Object*>& Children() const { return m_Children; }
    /// Re-parents; with `keepWorld` the world position stays, otherwise the local one.
    void SetParent(Object* parent, bool keepWorld = true);
    /// A descendant by relative path "Child/Grandchild", or null.
    Object* Find(std::string_view path) const;

    // Transform. Positions are 3D (z is ignored by the 2D physics); rotation is about z in
    // degrees; a negative x scale mirrors.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 scale) { m_LocalScale = scale; }
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees);
    float Rotation() const;
    Vec3 LossyScale() const;
    /// Used by physics to write a body's position without echoing it back.
    void SetPositionSilently(Vec3 position);
    void SetRotationSilently(float degrees);
    void AddTransformListener(TransformListener* listener);
    void RemoveTransformListener(TransformListener* listener);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Component& base = ref;
        base.m_Hooks = HooksOf<T>();
        base.m_DisplayOnly = IsDisplayOnly<T>();
        base.m_UpdateOrder = UpdateOrderOf<T>();
        Attach(std::move(owned));
        return ref;
    }
    /// The first component that is a T. Each type's answer is kept until a component is added
    /// or goes: per-frame look-ups cost no dynamic_cast over the whole list.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const auto& known : m_Lookups)
            if (known.type == type) return static_cast<T*>(known.found);
        T* found = nullptr;
        for (const auto& c : m_Components)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        m_Lookups.push_back({type, found});
        return found;
    }
    /// Depth-first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : m_Children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    Scene& GetScene() const { return m_Scene; }
    Context& Ctx() const;

    /// Destroys this object and its children at the end of the frame in which `delaySeconds` of
    /// game time have passed.
    void Destroy(double delaySeconds = 0.0);
    bool IsDestroyed() const { return m_Destroyed; }

private:
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : m_Children)
            child->CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void Activate(bool becameActive);
    void NotifyTransformSet();

    Scene& m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    std::string m_Layer = "Default";
    bool m_ActiveSelf = true;
    bool m_Destroyed = false;
    Object* m_Parent = nullptr;
    std::vector<Object*> m_Children;
    Vec3 m_LocalPosition;
    Vec3 m_LocalScale{1.0f, 1.0f, 1.0f};
    float m_LocalRotation = 0.0f;
    std::vector<std::unique_ptr<Component>> m_Components;
    // GetComponent's answers by type (null ones too); cleared whenever m_Components changes.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> m_Lookups;
    std::vector<TransformListener*> m_Listeners;
};

}  // namespace kl
