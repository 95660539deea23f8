#include "platform/ads/AdCallbackQueue.h"

#include <utility>

namespace kl {

void AdCallbackQueue::Post(std::function<void()> callback) {
    const std::lock_guard lock(m_Mutex);
    m_Pending.push_back(std::move(callback));
}

void AdCallbackQueue::RunAll() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_Mutex);
        due.swap(m_Pending);
    }
    for (auto& callback : due)
        if (callback) callback();
}

bool AdCallbackQueue::Empty() const {
    const std::lock_guard lock(m_Mutex);
    return m_Pending.empty();
}

}  // namespace kl
