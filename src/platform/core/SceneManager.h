#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kl {

class Context;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

/// An asynchronous scene load. Progress climbs to 0.9 while the scene is prepared and holds
/// there until `allowSceneActivation` is set; the scene is then built at the end of a frame and
/// progress becomes 1.
class AsyncLoad {
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    const std::string& SceneName() const { return m_Name; }
    bool allowSceneActivation = false;

private:
    friend class SceneManager;
    std::string m_Name;
    float m_Progress = 0.0f;
    bool m_Done = false;
};

/// Scenes by name. Loads take effect at the end of the frame: the saves asked for are written
/// (SettingsStore::Flush), the old scene's objects are disabled and destroyed, then the new scene
/// is built.
class SceneManager {
public:
    explicit SceneManager(Context& ctx);
    ~SceneManager();

    void Register(std::string name, SceneBuilder builder);
    bool Has(const std::string& name) const;

    /// Requests a synchronous load at the end of this frame. Unknown names are logged and
    /// ignored.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    /// How far an asynchronous load gets each frame on its way to 0.9 (default 0.3); tests and
    /// benchmarks lower it to stand for a scene that takes long to prepare.
    void SetAsyncStep(float progressPerFrame) { m_AsyncStep = progressPerFrame; }

    /// Builds `name` now (start-up and tests). Throws std::runtime_error for an unknown name.
    Scene& LoadNow(const std::string& name);

    Scene* Active() const { return m_Active.get(); }

    /// Engine hooks: advance asynchronous loads once per frame; apply a due change at the end
    /// of the frame.
    void Tick();
    void ApplyPending();
    int LoadCount() const { return m_LoadCount; }
    /// An asynchronous load is under way.
    bool Loading() const { return m_Async != nullptr; }

private:
    Context& m_Ctx;
    std::map<std::string, SceneBuilder> m_Builders;
    std::unique_ptr<Scene> m_Active;
    std::string m_Pending;
    std::shared_ptr<AsyncLoad> m_Async;
    float m_AsyncStep = 0.3f;
    int m_LoadCount = 0;
};

}  // namespace kl
