#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace kl {

/// Callbacks posted from any thread, run later on the main thread in the order posted. An
/// advertising service posts its answers here and runs them from `AdService::Deliver`.
class AdCallbackQueue {
public:
    void Post(std::function<void()> callback);
    /// Runs what was posted before this call; callbacks posted while running wait for the next.
    void RunAll();
    bool Empty() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Pending;
    // Set with m_Pending non-empty, under the mutex: a frame with nothing posted (nearly every
    // one) runs nothing without taking the lock.
    std::atomic<bool> m_Posted = false;
};

}  // namespace kl
