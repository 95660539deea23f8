#include "platform/ads/AdCallbackQueue.h"

#include <utility>

namespace kl {

void AdCallbackQueue::Post(std::function<void()> callback) {
    const std::lock_guard lock(m_Mutex);
    m_Pending.push_back(std::move(callback));
    m_Posted.store(true, std::memory_order_release);
}

void AdCallbackQueue::RunAll() {
    // One still being posted as this looks arrives at the next run, as if posted after it.
    if (!m_Posted.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_Mutex);
        due.swap(m_Pending);
        m_Posted.store(false, std::memory_order_relaxed);
    }
    for (auto& callback : due)
        if (callback) callback();
}

bool AdCallbackQueue::Empty() const {
    const std::lock_guard lock(m_Mutex);
    return m_Pending.empty();
}

}  // namespace kl
