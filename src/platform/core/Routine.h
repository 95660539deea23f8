#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace kl {

class RoutineScheduler;

/// A routine that continues over several frames: a C++20 coroutine owned by a component.
///
///     kl::Routine Co_Blink() {
///         co_await kl::WaitSeconds{0.5};   // game time: stands still while paused
///         co_await kl::NextFrame{};
///     }
///     StartRoutine(Co_Blink());           // runs at once up to the first wait
///
/// It stops when its component's object leaves the active hierarchy or is destroyed.
class Routine {
public:
    enum class Wait { None, NextFrame, Seconds };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        Wait wait = Wait::None;
        std::int64_t readyFrame = 0;
        double wakeTime = 0.0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine over to its scheduler.
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

/// Wait until the next frame's routine pass (also while paused).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Wait `seconds` of scaled game time; at time scale 0 it never becomes due. Always at least
/// until the next frame.
struct WaitSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace kl
