/*
 * Keeps suspended coroutines between frames and resumes each one when its wait is due. A wait
 * writes its ready frame, and for timed waits a wake time, into the coroutine's promise, and
 * ResumeDue compares these with the clock. Stopping only marks an entry; Sweep destroys marked
 * coroutines once no routine is on the call stack.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace kl {

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::NextFrame;
    p.readyFrame = p.scheduler->GetTime().frameCount + 1;
}

// At time 1.25 a wait of 0.5 gives wake time 1.75. For 0 or negative seconds the wake time has
// already passed, so the ready frame alone holds the routine until the next frame.
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Seconds;
    p.readyFrame = p.scheduler->GetTime().frameCount + 1;
    p.wakeTime = p.scheduler->GetTime().time + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_Entries)
        if (e.handle) e.handle.destroy();
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return;
    // Must be set before the first resume, because the waits read the clock through it.
    handle.promise().scheduler = this;
    m_Entries.push_back(Entry{&owner, handle, false});
    // The vector may grow while the routine runs (it can start others), so resume by index.
    const auto index = m_Entries.size() - 1;
    Resume(m_Entries[index]);
    if (m_Depth == 0) Sweep();
}

void RoutineScheduler::Resume(Entry& entry) {
    // Copied because `entry` may dangle after the resume: a routine that starts another can make
    // the vector reallocate.
    auto handle = entry.handle;
    auto previous = m_Running;
    m_Running = handle;
    ++m_Depth;
    handle.resume();
    --m_Depth;
    m_Running = previous;
    if (auto error = handle.promise().error) {
        // The entry is marked stopped before the exception reaches the caller of Start or
        // ResumeDue, so a failed routine is not resumed again.
        handle.promise().error = nullptr;
        // Find the entry again: the vector may have moved.
        for (auto& e : m_Entries)
            if (e.handle == handle) e.stopped = true;
        std::rethrow_exception(error);
    }
    if (handle.done())
        for (auto& e : m_Entries)
            if (e.handle == handle) e.stopped = true;
}

void RoutineScheduler::ResumeDue() {
    const double eps = 1e-7;
    const auto count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_Entries[i].stopped) continue;
        const auto& p = m_Entries[i].handle.promise();
        bool due = m_Time.frameCount >= p.readyFrame;
        // The tolerance keeps rounding in the summed time from costing an extra frame.
        if (due && p.wait == Routine::Wait::Seconds) due = m_Time.time + eps >= p.wakeTime;
        if (due) Resume(m_Entries[i]);
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : m_Entries)
        if (e.owner == &owner) e.stopped = true;
    if (m_Depth == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine that is running now (it stopped its own object) is destroyed once it suspends.
    auto it = std::remove_if(m_Entries.begin(), m_Entries.end(), [this](Entry& e) {
        if (!e.stopped) return false;
        if (m_Depth > 0) return false;
        e.handle.destroy();
        return true;
    });
    m_Entries.erase(it, m_Entries.end());
}

int RoutineScheduler::CountFor(const Component& owner) const {
    return static_cast<int>(std::count_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) {
        return e.owner == &owner && !e.stopped;
    }));
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(),
                                                  [](const Entry& e) { return !e.stopped; }));
}

}  // namespace kl
