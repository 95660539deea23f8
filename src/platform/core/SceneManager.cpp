#include "platform/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/SettingsStore.h"

namespace kl {

SceneManager::SceneManager(Context& ctx) : m_Ctx(ctx) {}

SceneManager::~SceneManager() = default;

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, SceneBuilder builder) {
    m_Builders.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::Has(const std::string& name) const {
    return m_Builders.count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        m_Ctx.log().Write("Scene '" + name + "' is not registered");
        return;
    }
    m_Pending = name;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->m_Name = name;
    if (!Has(name)) {
        m_Ctx.log().Write("Scene '" + name + "' is not registered");
        return op;  // never progresses
    }
    // Only one asynchronous load is tracked: a newer one takes the slot, and the earlier handle
    // stops progressing.
    m_Async = op;
    return op;
}

Scene& SceneManager::LoadNow(const std::string& name) {
    auto it = m_Builders.find(name);
    if (it == m_Builders.end()) throw std::runtime_error("unknown scene '" + name + "'");
    // What the old scene asked to save is on disk before it goes and the new one is built.
    m_Ctx.store().Flush();
    // The old scene goes first, so the new one's current-instance references win.
    if (m_Active) m_Active->Clear();
    m_Active.reset();
    m_Active = std::make_unique<Scene>(m_Ctx, name);
    {
        BuildScope scope(*m_Active);
        it->second(*m_Active);
    }
    ++m_LoadCount;
    return *m_Active;
}

// With the default step of 0.3 the third call reaches the cap, the same 0.9f that ApplyPending
// compares against.
void SceneManager::Tick() {
    if (!m_Async) return;
    // Preparing is cheap (assets are cached by the renderer), so the load reaches its hold
    // point within a few frames.
    m_Async->m_Progress = std::min(0.9f, m_Async->m_Progress + m_AsyncStep);
}

void SceneManager::ApplyPending() {
    if (m_Async && m_Async->m_Progress >= 0.9f && m_Async->allowSceneActivation) {
        // Both requests are cleared before LoadNow runs the builder, so a load the builder itself
        // asks for survives to the next call. A ready asynchronous load also discards a pending
        // synchronous one.
        auto op = std::move(m_Async);
        m_Async.reset();
        m_Pending.clear();
        LoadNow(op->m_Name);
        op->m_Progress = 1.0f;
        op->m_Done = true;
        return;
    }
    if (m_Pending.empty()) return;
    const auto name = std::move(m_Pending);
    m_Pending.clear();
    // A synchronous load drops an unfinished asynchronous one, whose handle then never reports
    // done.
    m_Async.reset();
    LoadNow(name);
}

}  // namespace kl
