#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace kl {

class Component;
struct Time;

/// Runs the routines of one scene. Resumed once per frame, after the updates.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : m_Time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine synchronously up to its first wait and keeps it if it did not finish.
    void Start(Component& owner, Routine routine);
    /// Resumes every routine whose wait is due.
    void ResumeDue();
    /// Stops every routine of `owner` (it may be the one running now).
    void StopAll(const Component& owner);
    int CountFor(const Component& owner) const;
    std::size_t Count() const;

    const Time& GetTime() const { return m_Time; }

private:
    struct Entry {
        Component* owner = nullptr;
        Routine::Handle handle;
        bool stopped = false;
    };
    void Resume(Entry& entry);
    void Sweep();

    const Time& m_Time;
    std::vector<Entry> m_Entries;
    Routine::Handle m_Running;
    int m_Depth = 0;
};

}  // namespace kl
